// A user preset file: listed, loaded, played, and saved again under the name that it gives.

#include "listen.h"
#include "presets/user_presets.h"
#include "seeds.h"
#include "util/data_dir.h"

namespace tavrin::fuzz {
namespace {

/// No name may lead the file out of its folder, or to anything but the same preset.
void save_again(const Preset& preset, const Shared& shared) {
    const Result<Preset> saved = save_user_preset(preset.name, shared, preset.sample_set);
    const std::vector<Path> files = list_folder(presets_dir());
    require(files.size() == (saved ? 1 : 0), "a save makes one file, and a failed one none");
    if (!saved) return;
    require(Preset::from_json(read_file(files[0]).value()) == *saved, "a preset reads back");
    std::filesystem::remove(files[0]);
}

} // namespace

void run(std::string_view input) {
    const Path file = sandbox().write("presets/input.json", input);
    const std::vector<Preset> presets = load_user_presets();
    std::filesystem::remove(file);

    for (const Preset& preset : presets) {
        std::vector<test::Setting> settings;
        for (const ParamInfo& info : PARAMS)
            settings.emplace_back(info.row, preset.values[info.row]);
        // The other fuzzers only ever meet the widest build that the processor can run.
        test::EngineRig rig(settings, rate_for(input), baseline::make_engine);
        rig.shared.banks.send(small_bank());
        perform(rig);
        save_again(preset, rig.shared);
    }
}

Texts seeds() {
    Texts files{R"({"name":"../Uşşak: \u0000 ","params":{},"sample_set":"Oud"})"};
    for (const std::string& params : params_members())
        files.push_back(R"({"name":"Σ",)" + params + '}');
    return files;
}

Texts dictionary() {
    return params_words();
}

} // namespace tavrin::fuzz
