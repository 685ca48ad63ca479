/*
 * Finds the instruments below a root folder. `list_sets` searches each entry for SFZ files with
 * `find_files`, and only if there are none does it test for a piano folder, so the WAV files that
 * belong to an SFZ instrument are not listed as a second set.
 */
#include "dsp/banks/sample_sets.h"

#include "dsp/banks/sample_names.h"
#include "util/text.h"

#include <algorithm>

namespace tavrin {
namespace {

constexpr int SFZ_DEPTH = 2;

bool is_piano_folder(const Path& folder) {
    std::vector<Path> files;
    find_files(folder, "wav", PIANO_FOLDER_DEPTH, files);
    // One file with a note and a layer in its name is enough.
    return std::ranges::any_of(
        files, [](const Path& file) { return parse_name(file.filename().native()).has_value(); });
}

} // namespace

std::vector<SampleSet> list_sets(const Path& root) {
    std::vector<SampleSet> sets;
    for (const Path& folder : list_folder(root)) {
        std::vector<Path> instruments;
        find_files(folder, "sfz", SFZ_DEPTH, instruments);
        for (const Path& file : instruments) sets.push_back({display_stem(file), file});
        if (instruments.empty() && is_piano_folder(folder))
            sets.push_back({to_valid_utf8(folder.filename().native()), folder});
    }
    return sets;
}

void find_files(const Path& folder, std::string_view extension, int depth,
                std::vector<Path>& found) {
    for (Path& entry : list_folder(folder)) {
        if (is_folder(entry)) {
            // At depth 0 only the folder's own files count. With a depth of 2, "a/b/x.sfz" is
            // found and "a/b/c/x.sfz" is not.
            if (depth > 0) find_files(entry, extension, depth - 1, found);
        } else if (has_extension(entry, extension)) {
            found.push_back(std::move(entry));
        }
    }
}

} // namespace tavrin
