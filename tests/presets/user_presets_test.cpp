/*
 * Saves, lists and damages preset files in a sandboxed data folder. Most tests give each save its
 * own cutoff and then read the folder back as a map from file name to cutoff, so one comparison
 * shows which file was written, which was left alone and which is unreadable. Files that the
 * plug-in would not write itself are put there directly.
 */
#include "presets/user_presets.h"

#include "shared/shared.h"
#include "support/sandbox.h"
#include "util/data_dir.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <map>

namespace tavrin {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

/// Makes writes fail part of the way through, as a disk that fills up does.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        // Lowers the soft limit alone. The hard limit stays, so the destructor may raise the soft
        // one again without privileges.
        const rlimit limit{bytes, previous_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        // Comes after the limit is lifted, so that no write can meet the default action while the
        // limit still holds.
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit previous_{};
    // By default this signal ends the process; ignored, it lets the write fail with an error
    // instead. As a member initialiser it runs before the constructor's body sets the limit.
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class UserPresets : public testing::Test {
protected:
    /// For each file, the cutoff of the preset in it, or 0 if it holds none.
    using Folder = std::map<std::string, float>;

    static Folder folder() {
        Folder files;
        for (const Path& file : list_folder(presets_dir())) {
            const std::optional<Preset> preset = Preset::from_json(read_file(file).value_or(""));
            files[file.filename()] = preset ? preset->values[param::cutoff] : 0;
        }
        return files;
    }

    Result<Preset> save(std::string_view name, float cutoff) {
        shared.set_plain(param::cutoff, cutoff);
        return save_user_preset(name, shared, std::nullopt);
    }

    // Writes the file directly, so its name need not agree with the preset name inside, as it
    // would after a save.
    void put(const std::string& file, const std::string& name) const {
        sandbox.write("presets/" + file, R"({"params": {}, "name": ")" + name + "\"}");
    }

    test::Sandbox sandbox;
    Shared shared;
};

TEST_F(UserPresets, ASavedPresetReadsBackExactly) {
    for (const ParamInfo& info : PARAMS)
        shared.set_norm(info.row, 1 / (1.1F + static_cast<float>(info.row % 7)));
    const Preset expected{" Ney:\t\"Hicaz\" ", shared.snapshot(), "Ney", "User", true};

    EXPECT_EQ(save_user_preset(expected.name, shared, "Ney"), expected);
    EXPECT_THAT(load_user_presets(), ElementsAre(expected));
}

TEST_F(UserPresets, AreListedByNameWhateverItsCaseAndOtherFilesAreSkipped) {
    EXPECT_THAT(load_user_presets(), testing::IsEmpty());
    // Listing must not create the folder.
    EXPECT_FALSE(path_exists(presets_dir()));

    put("1.json", "Şarkı b");
    put("2.json", "şarkı a");
    put("3.json", "PAD");
    put("4.json", "pad");
    put("5.json", "bass");
    put("upper.JSON", "skipped");
    put("other.txt", "skipped");
    put("folder.json/inner.json", "skipped");
    // The byte is Latin-1 and not valid UTF-8, so the file does not parse and is left out without
    // spoiling the list.
    put("latin1.json", "K\xFCrdi");

    std::vector<std::string> names;
    for (const Preset& preset : load_user_presets()) names.push_back(preset.name);
    EXPECT_THAT(names, ElementsAre("bass", "PAD", "pad", "şarkı a", "Şarkı b"));
}

TEST_F(UserPresets, FileNamesKeepOnlyLettersAndNumbers) {
    // Blanks at the ends are dropped and those inside stay. Each character that is not allowed
    // becomes one underscore, so "../" gives three. The quarter sign counts as a number, and the
    // vowel signs of the Hindi word stay with their letters.
    const std::pair<const char*, const char*> cases[] = {
        {"  Lead: 2 ", "Lead_ 2.json"},
        {"../up-and_out", "___up-and_out.json"},
        {"Uşşak ¼ · 琴 ♪", "Uşşak ¼ _ 琴 _.json"},
        {"सितार", "सितार.json"},
        {"bad\xFF", "bad_.json"},
    };
    for (const auto& [name, file] : cases) {
        EXPECT_TRUE(save(name, 100));
        EXPECT_TRUE(path_exists(presets_dir() / file)) << file;
    }
}

TEST_F(UserPresets, SavingReplacesOnlyTheFileOfTheSameName) {
    // Both names map to A_B. The first save takes A_B.json; the second finds that held by another
    // preset and number 2 by a file it cannot read, which it must not overwrite, so it goes to
    // number 3.
    sandbox.write("presets/A_B 2.json", "a preset spoilt by an edit");
    save("A/B", 100);
    save("A:B", 200);
    EXPECT_EQ(folder(), (Folder{{"A_B.json", 100}, {"A_B 2.json", 0}, {"A_B 3.json", 200}}));

    // Two files now hold the name A/B. The save updates the one whose file name fits, and the copy
    // keeps 100.
    fs::copy_file(presets_dir() / "A_B.json", presets_dir() / "A copy.json");
    save("A/B", 300);
    EXPECT_EQ(folder().at("A_B.json"), 300);

    fs::remove(presets_dir() / "A_B.json");
    // A_B.json is free again, yet the preset stays in number 3, where it was found; moving it
    // would leave two files of one name.
    save("A:B", 400);
    EXPECT_EQ(folder(), (Folder{{"A copy.json", 100}, {"A_B 2.json", 0}, {"A_B 3.json", 400}}));
}

TEST_F(UserPresets, AFailedSaveLeavesTheOldFileWhole) {
    save("Lead", 100);
    {
        // Less than a preset takes up, so the write breaks off midway while the old Lead.json has
        // to survive.
        const FileSizeLimit limit(1000);
        EXPECT_EQ(save("Lead", 200), Failure("File too large"));
    }
    // Linux file systems commonly allow 255 bytes in a file name.
    EXPECT_EQ(save(std::string(300, 'x'), 200), Failure("File name too long"));
    EXPECT_EQ(folder(), (Folder{{"Lead.json", 100}}));

    // Set last, because `folder()` looks in the same place. The path is worked out before the
    // variable changes, and from then on the data folder is a plain file in which nothing can be
    // created.
    const test::ScopedVariable not_a_folder("TAVRIN_HOME", presets_dir() / "Lead.json");
    EXPECT_EQ(save("Lead", 200), Failure("Not a directory"));
}

TEST_F(UserPresets, ALinkedFileIsReplacedWhereItLiesAndKeepsItsPermissions) {
    save("Lead", 100);
    const Path link = presets_dir() / "Lead.json";
    const Path synced = sandbox.path() / "synced.json";
    const fs::perms private_file = fs::perms::owner_read | fs::perms::owner_write;
    // Moves the real file away and puts a link in its place, as people do to keep presets in a
    // synced folder. A save that simply renamed a new file over the link would replace the link
    // and leave the synced file old.
    fs::rename(link, synced);
    fs::create_symlink(synced, link);
    fs::permissions(synced, private_file);

    save("Lead", 200);
    EXPECT_EQ(folder(), (Folder{{"Lead.json", 200}}));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::status(synced).permissions(), private_file);
}

} // namespace
} // namespace tavrin
