#include "window/file_dialog/file_picker.h"

#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace tavrin::window {
namespace {

class PickFile : public testing::Test {
protected:
    void install(const char* program, const std::string& script) const {
        std::filesystem::permissions(folder.write(program, "#!/bin/sh\n" + script),
                                     std::filesystem::perms::owner_all);
    }

    static std::string answer() {
        const auto path = pick_file({"$(MIDI)", {"mid", "midi"}});
        return path ? path->value_or("cancelled").native() : path.error();
    }

    test::Sandbox folder;
    // Must follow folder, whose path it takes. Scripts find no other programs here, so they keep
    // to shell built-ins.
    test::ScopedVariable search_path{"PATH", folder.path().native()};
    test::ScopedVariable desktop{"XDG_CURRENT_DESKTOP", "GNOME"};
};

TEST_F(PickFile, UsesWhicheverDialogIsInstalledWithItsArgumentsUntouched) {
    EXPECT_EQ(answer(), "Install zenity or kdialog to choose files");

    // Brackets each argument, so one that was split, or a $(MIDI) that a shell had expanded, would
    // show.
    const std::string echo_arguments = R"(printf '<%s>' "$@"; echo)";
    const std::string kdialog = "<--title><Open $(MIDI)><--getopenfilename><.>"
                                "<$(MIDI) (*.mid *.MID *.midi *.MIDI)>";
    install("kdialog", echo_arguments);
    EXPECT_EQ(answer(), kdialog);

    install("zenity", echo_arguments);
    EXPECT_EQ(answer(), "<--file-selection><--title=Open $(MIDI)>"
                        "<--file-filter=$(MIDI) | *.mid *.MID *.midi *.MIDI>");

    // Both programs are installed by now, so only the desktop decides.
    const test::ScopedVariable kde("XDG_CURRENT_DESKTOP", "KDE");
    EXPECT_EQ(answer(), kdialog);
}

TEST_F(PickFile, TellsAChoiceFromCancellingAndFromFailure) {
    const test::ScopedVariable hosts_libraries("LD_LIBRARY_PATH", "/opt/host/lib");
    // Only the final newline is dropped: the inner one, the trailing space and the non-UTF-8 byte
    // stay. Status 127 is a failure even after a path was printed.
    const std::pair<const char*, const char*> cases[] = {
        {R"(printf '/a \377\n.mid \n')", "/a \377\n.mid "},
        {"echo /a$LD_LIBRARY_PATH", "/a"},
        {"exit 1", "cancelled"},
        {"echo /a; exit 127", "The file dialog (zenity) failed"},
        {"kill -9 $$", "The file dialog (zenity) failed"},
    };
    for (const auto& [script, expected] : cases) {
        install("zenity", script);
        EXPECT_EQ(answer(), expected) << script;
    }
}

} // namespace
} // namespace tavrin::window
