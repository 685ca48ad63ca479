/*
 * Checks which files can be read, with the exact message for each refusal, and the order in which
 * the data folder is chosen.
 */
#include "util/files.h"

#include "support/sandbox.h"
#include "util/data_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace tavrin {
namespace {

TEST(Files, OnlyRegularFilesAreRead) {
    const test::Sandbox sandbox;
    const Path pipe = sandbox.path() / "pipe";
    // Nobody writes to this pipe, so a plain blocking open would hang the test: the refusal has to
    // come without waiting for a writer.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string large(100'000, 'x');

    EXPECT_EQ(read_file(sandbox.write("large", large)), large);
    EXPECT_EQ(read_file(pipe), Failure("not a regular file"));
    EXPECT_EQ(read_file("/dev/zero"), Failure("not a regular file"));
    EXPECT_EQ(read_file("/proc/self/status"), ""); // like /proc/self/pagemap, but finite
    EXPECT_EQ(read_file(sandbox.path()), Failure("Is a directory"));
    EXPECT_EQ(read_file(sandbox.path() / "missing"), Failure("No such file or directory"));
    // FC is a letter in Latin-1 but no valid byte in UTF-8, so the text reader refuses what
    // `read_file` would return.
    EXPECT_FALSE(read_text_file(sandbox.write("latin1", "K\xFCrdi")));
}

TEST(DataDir, PrefersTheVariableThenTheUsersFolderThenTheCurrentDirectory) {
    const test::Sandbox sandbox;
    const test::ScopedVariable home("HOME", sandbox.path());
    const test::ScopedVariable unset("TAVRIN_HOME", std::nullopt);
    // The sandbox is still empty, so HOME leads to no data folder and the current directory is
    // what remains.
    EXPECT_EQ(data_dir(), std::filesystem::current_path());

    const Path users = sandbox.path() / "Library/Application Support/Tavrin";
    std::filesystem::create_directories(users);
    EXPECT_EQ(data_dir(), users);

    // The variable wins even over a user's folder that exists, and its own folder need not exist.
    const test::ScopedVariable chosen("TAVRIN_HOME", "/does/not/exist");
    EXPECT_EQ(data_dir(), "/does/not/exist");
}

} // namespace
} // namespace tavrin
