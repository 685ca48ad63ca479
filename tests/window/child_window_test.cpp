/*
 * Opens the plug-in's window inside frames on an X server of the test's own and reads pixels back
 * from the frame, so that a match proves both the picture and its place. `Picture` plays the
 * toolkit: it takes the window's input, builds an ImGui frame of that size in one colour and hands
 * the result to the window to draw. Other tests hide, destroy or starve the window of OpenGL and
 * check what it reports. The screen is declared before the windows on it, so that it goes last.
 */
#include "window/child_window.h"

#include "support/virtual_screen.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <functional>

// Last, because Xlib's macros take names that GoogleTest uses.
#include "window/x11/gl_context.h"

namespace tavrin::window {
namespace {

using test::VirtualScreen;

constexpr PixelSize SIZE{200, 100};

/// A toolkit context that fills a window with one colour.
class Picture {
public:
    // ImGui keeps one current context for the process, and creating a second leaves the first
    // current, so the new one is selected before its settings are touched. Without a null
    // `IniFilename`, ImGui would write its settings to the working directory.
    Picture(ChildWindow& window, std::uint32_t rgb) : window_(window), rgb_(rgb) {
        ImGui::SetCurrentContext(toolkit_);
        ImGui::GetIO().IniFilename = nullptr;
        // Lets ImGui split a long list into commands with a vertex offset of their own, which the
        // window's drawing then has to honour.
        ImGui::GetIO().BackendFlags = ImGuiBackendFlags_RendererHasVtxOffset;
        window.load_fonts(*ImGui::GetIO().Fonts);
    }
    ~Picture() { ImGui::DestroyContext(toolkit_); }

    void draw() {
        // `value()` throws if the window has no input to give, as after its parent is destroyed,
        // so this needs a window that still exists.
        const FrameInput input = window_.take_input(1).value();
        // Another `Picture` may have been made or drawn since, which leaves its context current.
        ImGui::SetCurrentContext(toolkit_);
        ImGui::GetIO().DisplaySize = {input.width, input.height};
        ImGui::NewFrame();
        ImDrawList& list = *ImGui::GetForegroundDrawList();
        // So many vertices come first that 16-bit indices alone cannot reach the fill.
        for (int i = 0; i < 17000; ++i) list.AddRectFilled({0, 0}, {1, 1}, IM_COL32_WHITE);
        // The 17000 squares before this take 4 vertices each, 68000 in all, and 16-bit indices end
        // at 65535. A renderer that ignored the offset would miss the fill. For 0xFF9F43 the parts
        // are FF, 9F and 43; the top one is not masked, so `rgb_` must fit in 24 bits.
        list.AddRectFilled({0, 0}, {input.width, input.height},
                           IM_COL32(rgb_ >> 16, rgb_ >> 8 & 0xFF, rgb_ & 0xFF, 0xFF));
        ImGui::Render();
        window_.draw(*ImGui::GetDrawData());
    }

    bool appears_at(const VirtualScreen& screen, test::WindowId frame, int x, int y) {
        // Each try draws afresh before it looks, so a frame that was lost or came too early does
        // not fail the test.
        return test::eventually([&] { return draw(), screen.colour_at(frame, x, y) == rgb_; });
    }

private:
    ChildWindow& window_;
    std::uint32_t rgb_;
    // Made before the constructor's body runs, which already needs it.
    ImGuiContext* toolkit_ = ImGui::CreateContext();
};

class EitherRendering : public testing::TestWithParam<Rendering> {};

INSTANTIATE_TEST_SUITE_P(ChildWindow, EitherRendering,
                         testing::Values(Rendering::OpenGl, Rendering::Processor));

TEST_P(EitherRendering, DrawsResizesAndHidesBesideAnotherThatComesAndGoes) {
    VirtualScreen screen;
    const auto frame = screen.open_frame(400, 300);
    const auto window = open_child_window(frame, SIZE, GetParam()).value();
    Picture picture(*window, 0xFF9F43);
    EXPECT_TRUE(picture.appears_at(screen, frame, 199, 99));
    // A window of 200 by 100 ends at pixel 199, 99, so this is the first one outside it and shows
    // the bare frame.
    EXPECT_EQ(screen.colour_at(frame, 200, 100), 0U);
    {
        const auto other_frame = screen.open_frame(400, 300);
        const auto other = open_child_window(other_frame, SIZE, GetParam()).value();
        EXPECT_TRUE(Picture(*other, 0x22D3EE).appears_at(screen, other_frame, 50, 50));
    }
    // The other frame was opened on top and is still there, though its child is gone. X does not
    // promise the pixels of a covered window.
    screen.raise(frame);

    window->resize({400, 300});
    // The corner is in reach only if the new size also arrives through `take_input`, from which
    // the picture takes its own.
    EXPECT_TRUE(Picture(*window, 0x34D399).appears_at(screen, frame, 399, 299));
    window->set_visible(false);
    EXPECT_EQ(screen.colour_at(frame, 399, 299), 0U);
}

// Hosts hide their windows in many ways, and tell the plug-in of none of them.
TEST(ChildWindow, KnowsWhetherItCanBeSeen) {
    VirtualScreen screen;
    const auto frame = screen.open_frame(400, 300);
    const auto host = screen.open_inside(frame, 400, 300);
    const auto elsewhere = screen.open_inside(screen.open_frame(400, 300), 400, 300);
    const auto window = open_child_window(host, SIZE).value();
    EXPECT_FALSE(window->is_viewable()) << "opened before the host showed its window";
    screen.set_mapped(host, true);
    EXPECT_TRUE(window->is_viewable());

    struct Case {
        const char* host_does;
        std::function<void(bool)> show;
    };
    // Each case undoes what it did, because the next one starts from a window that can be seen.
    // The last puts the host's window back into `frame`, so that destroying the frame below takes
    // the child with it.
    const Case cases[] = {
        {"hide the plug-in's window", [&](bool shown) { window->set_visible(shown); }},
        {"hide its own", [&](bool shown) { screen.set_mapped(host, shown); }},
        {"withdraw the top-level", [&](bool shown) { screen.set_mapped(frame, shown); }},
        {"make the top-level an icon", [&](bool shown) { screen.set_iconic(frame, !shown); }},
        {"move its own into one hidden",
         [&](bool shown) { screen.reparent(host, shown ? frame : elsewhere); }},
    };
    for (const Case& c : cases) {
        c.show(false);
        EXPECT_FALSE(window->is_viewable()) << c.host_does;
        c.show(true);
        EXPECT_TRUE(window->is_viewable()) << c.host_does << " and undo it";
    }
    screen.destroy(frame);
    EXPECT_FALSE(window->is_viewable());
}

TEST(ChildWindow, LeavesTheHostsContextCurrentAndItsTexturesAlone) {
    VirtualScreen screen;
    const auto frame = screen.open_frame(400, 300);
    const x11::GlContext hosts(screen.display(), frame, x11::choose_pixel_format(screen.display()));
    const auto current = hosts.enter();
    // Without a current context the comparisons below would hold between nulls and prove nothing.
    ASSERT_TRUE(current);
    GLXContext context = glXGetCurrentContext();
    std::array<GLuint, 4> textures{}; // the same numbers as the window's own
    glGenTextures(textures.size(), textures.data());
    // A generated name becomes a texture when it is first bound; until then `glIsTexture` is
    // false.
    for (const GLuint texture : textures) glBindTexture(GL_TEXTURE_2D, texture);

    auto window = open_child_window(frame, SIZE, Rendering::OpenGl).value();
    Picture(*window, 0xFFFFFF).draw();
    EXPECT_EQ(glXGetCurrentContext(), context);
    // Texture names belong to a context. If the window deleted its own while the host's context
    // was current, it would delete the host's textures of the same numbers.
    window.reset();

    EXPECT_EQ(glXGetCurrentContext(), context);
    EXPECT_EQ(glXGetCurrentDrawable(), frame);
    for (const GLuint texture : textures) EXPECT_TRUE(glIsTexture(texture));
}

// Xlib's own error handler is in place here, and would end the process.
TEST(ChildWindow, OutlivesItsParent) {
    VirtualScreen screen;
    const auto frame = screen.open_frame(400, 300);
    const auto window = open_child_window(frame, SIZE).value();
    Picture(*window, 0xFFFFFF).draw();
    screen.destroy(frame);

    // The server destroyed the child along with its frame, so these requests name a window that is
    // gone, which Xlib reports as an error.
    window->resize({300, 200});
    window->set_visible(false);
    EXPECT_FALSE(window->take_input(1));
    EXPECT_EQ(open_child_window(frame, SIZE).error(), "the host's window does not exist");
}

TEST(ChildWindow, SaysWhyItCannotOpen) {
    {
        const test::ScopedVariable no_display("DISPLAY", std::nullopt);
        EXPECT_EQ(open_child_window(1, SIZE).error(), "cannot connect to the display");
    }
    {
        // Both ways to draw have to be ruled out: no GLX for OpenGL, and 16-bit colour for the
        // processor's pictures.
        VirtualScreen screen({"-extension", "GLX", "-screen", "0", "800x600x16"});
        EXPECT_EQ(open_child_window(screen.open_frame(400, 300), SIZE).error(),
                  "the display has neither OpenGL 3.2 nor 24-bit colour");
    }
    VirtualScreen screen;
    // Set once the server runs, so that it affects this process alone. Mesa looks here for its
    // drivers and finds none.
    const test::ScopedVariable no_driver("LIBGL_DRIVERS_PATH", "/nowhere");
    const auto frame = screen.open_frame(400, 300);
    EXPECT_EQ(open_child_window(frame, SIZE, Rendering::OpenGl).error(),
              "OpenGL 3.2 is not available");
    // A failed attempt must not leave a child in the host's frame. The server may take a moment to
    // remove it.
    EXPECT_TRUE(test::eventually([&] { return screen.child_of(frame) == 0; }));
}

// The virtual screen's OpenGL is Mesa's software one, which the window should not draw through.
TEST(ChildWindow, KnowsOpenGlThatTheProcessorDraws) {
    const VirtualScreen screen;
    EXPECT_TRUE(x11::renders_in_software(screen.display()));
}

// Without OpenGL, or with OpenGL that the processor draws anyway, the window draws its own
// pictures.
TEST(ChildWindow, DrawsWithoutOpenGl) {
    for (const bool server_has_it : {false, true}) {
        VirtualScreen screen(server_has_it ? std::vector<std::string>{}
                                           : std::vector<std::string>{"-extension", "GLX"});
        const auto frame = screen.open_frame(400, 300);
        const test::ScopedVariable no_driver("LIBGL_DRIVERS_PATH", "/nowhere");
        // With the same driver path, a request for `Rendering::OpenGl` fails in the test above.
        // Here no rendering is named, so the window falls back to the processor.
        const auto window = open_child_window(frame, SIZE).value();
        EXPECT_TRUE(Picture(*window, 0xFF9F43).appears_at(screen, frame, 199, 99));
    }
}

} // namespace
} // namespace tavrin::window
