#include "presets/user_presets.h"

#include "shared/shared.h"
#include "util/data_dir.h"
#include "util/text.h"

#include <fmt/format.h>

#include <algorithm>

namespace tavrin {
namespace {

constexpr std::string_view EXTENSION = ".json";

std::optional<Preset> read_preset(const Path& file) {
    if (file.extension() != EXTENSION) return std::nullopt;
    const Result<std::string> text = read_text_file(file);
    return text ? Preset::from_json(*text) : std::nullopt;
}

/// "Name.json", then "Name 2.json", "Name 3.json" and so on.
std::string file_name(std::string_view name, std::size_t attempt) {
    const std::string safe = keep_alphanumeric(name, " -_", '_');
    const std::string number = attempt > 1 ? fmt::format(" {}", attempt) : "";
    return fmt::format("{}{}{}", trim(safe), number, EXTENSION);
}

/// The file that holds the preset of this name, or else the first file name that is free.
Path file_for(const Path& folder, std::string_view name) {
    const auto is_own = [&](const Path& file) {
        const std::optional<Preset> preset = read_preset(file);
        return preset && preset->name == name;
    };

    // The file names that saving gives come first, so that a copy made by hand stays a copy.
    Path file = folder / file_name(name, 1);
    for (std::size_t attempt = 2; path_exists(file); ++attempt) {
        if (is_own(file)) return file;
        file = folder / file_name(name, attempt);
    }
    const std::vector<Path> files = list_folder(folder);
    const auto own = std::ranges::find_if(files, is_own);
    return own != files.end() ? *own : file;
}

} // namespace

std::vector<Preset> load_user_presets() {
    std::vector<Preset> presets;
    for (const Path& file : list_folder(presets_dir()))
        if (std::optional<Preset> preset = read_preset(file)) presets.push_back(std::move(*preset));
    std::ranges::stable_sort(presets, {}, [](const Preset& each) { return to_lower(each.name); });
    return presets;
}

Result<Preset> save_user_preset(std::string_view name, const Shared& shared,
                                std::optional<std::string> sample_set) {
    const Path folder = presets_dir();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return Failure(error.message());

    const Preset preset{to_valid_utf8(name), shared.snapshot(), std::move(sample_set),
                        USER_CATEGORY, /*user=*/true};
    const Result<void> written = write_file(file_for(folder, preset.name), preset.to_json());
    if (!written) return Failure(written.error());
    return preset;
}

} // namespace tavrin
