/*
 * Checks that a URI list yields its local file paths in order, passing over comments, other
 * schemes and a host without a path.
 */
#include "window/uri_list.h"

#include <gmock/gmock.h>

namespace tavrin::window {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(UriList, GivesTheFilesWithTheirEscapesUndone) {
    // The bytes C5 9F are ş in UTF-8, with hex digits of either case; a percent sign without two
    // hex digits after it, as in %zz or the final %4, stays as written.
    EXPECT_THAT(paths_in_uri_list("# comment\r\nfile:///a%20b/%C5%9f.mid\r\nhttp://c/d.mid\r\n"
                                  "file://localhost/e\nfile:/100%/%zz%4\nfile://f"),
                ElementsAre("/a b/ş.mid", "/e", "/100%/%zz%4"));
    EXPECT_THAT(paths_in_uri_list(""), IsEmpty());
}

} // namespace
} // namespace tavrin::window
