/*
 * Puts the editor's layers on toolkit windows that are invisible themselves. The root, floating
 * windows and popups follow one path: choose a place in points, hand it to the toolkit in pixels,
 * begin the window, make a `Ui` inside it and run the caller's content. A tooltip opens no window
 * and paints straight onto the foreground. Scroll offsets and the size at the start of a resize
 * live in the `Ui` memory under an `Id`, as these functions keep nothing between frames.
 */
#include "gui/toolkit/layers.h"

#include "gui/toolkit/pixels.h"
#include "util/text.h"

namespace tavrin::gui {
namespace {

/// The toolkit only stacks and moves its windows: all that is seen of them is painted here.
constexpr ImGuiWindowFlags BARE = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoScrollbar |
                                  ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoNav |
                                  ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoResize |
                                  ImGuiWindowFlags_NoSavedSettings;
constexpr ImGuiWindowFlags FIXED = BARE | ImGuiWindowFlags_NoMove;

constexpr float SCREEN_MARGIN = 6;

/// Ends a toolkit window even if its content throws: the toolkit aborts on one left open.
struct EndOfScope {
    // Declare one directly after a successful begin, before anything that can throw. `End` is due
    // after any `Begin`, but `EndPopup` only if `BeginPopupEx` returned true.
    ~EndOfScope() { end(); }
    void (*end)();
};

void place_next_window(Rect rect, float scale) {
    const ImRect pixels = to_pixels(rect, scale);
    ImGui::SetNextWindowPos(pixels.Min);
    // The toolkit takes a size of zero as a request to fit the window to its content, hence at
    // least one pixel.
    ImGui::SetNextWindowSize(
        {std::max(pixels.GetWidth(), 1.0F), std::max(pixels.GetHeight(), 1.0F)});
}

Rect rect_of(const ImGuiWindow& window, float scale) {
    const Point size = to_points(window.SizeFull, scale);
    return Rect::at(to_points(window.Pos, scale), {size.x, size.y});
}

/// Made no larger than the screen, then moved onto it as little as it takes.
Rect fitted_into(Rect rect, Rect screen) {
    const Size size{std::min(rect.width(), screen.width()),
                    std::min(rect.height(), screen.height())};
    // With a screen from 6 to 1000 and a width of 300, a start of 900 becomes 700 and one of -50
    // becomes 6. The lower bound is applied last, so it wins if rounding leaves `high` just below
    // `low`, where `std::clamp` would be undefined.
    const auto onto = [](float start, float low, float high) {
        return std::max(low, std::min(start, high));
    };
    return Rect::at({onto(rect.left, screen.left, screen.right - size.width),
                     onto(rect.top, screen.top, screen.bottom - size.height)},
                    size);
}

/// Where a floating window is in this frame: in the middle when it opens, or if the user cannot
/// move it; else where it was left. Either way wholly on the screen, which may have shrunk since,
/// and made smaller if it must be.
Rect floating_place(const WindowStyle& style, Rect screen, float scale) {
    // The title is the window's identity: windows with equal titles would share one place, and a
    // changed title starts afresh in the middle.
    const ImGuiWindow* const window = ImGui::FindWindowByName(style.title);
    // Asked before this frame's `Begin`, so it tells whether the window was shown in the previous
    // frame.
    const bool was_shown = window != nullptr && window->WasActive;
    const Rect wanted = style.min_size && was_shown ? rect_of(*window, scale)
                                                    : Rect::around(screen.center(), style.size);
    return fitted_into(wanted, screen.shrunk(SCREEN_MARGIN));
}

/// Below the button if there is room, else above it, else at its side.
Rect next_to(Rect button, Size size, Rect screen) {
    size = {std::min(size.width, screen.width()), std::min(size.height, screen.height())};
    const Rect clear = button.grown(2);
    Point corner{button.left, clear.bottom};
    // On a screen that ends at 954, a button from 900 to 924 and a height of 200 would reach 1126,
    // so the box goes above instead, from 698 to 898.
    if (corner.y + size.height > screen.bottom) corner.y = clear.top - size.height;
    if (corner.y < screen.top) corner = {clear.right, button.center().y - size.height / 2};
    return fitted_into(Rect::at(corner, size), screen);
}

void paint_raised_box(const Painter& painter, Rect rect, float radius, int shadow_reach) {
    // The layers overlap most near the box, so the shadow fades outwards. A reach of 8 paints
    // spreads of 1, 3, 5 and 7, and the radius grows along to keep the corners parallel.
    for (int step = 1; step <= shadow_reach; step += 2) {
        const auto spread = static_cast<float>(step);
        painter.fill(rect.grown(spread).moved(0, spread / 3), BLACK.at(18), radius + spread);
    }
    painter.box(rect, BODY, OUTLINE, radius);
}

/// For the current toolkit window, whose shadow falls outside it.
void paint_window_frame(const Ui& ui, Rect rect, float radius, int shadow_reach) {
    ImGui::GetWindowDrawList()->PushClipRectFullScreen();
    paint_raised_box(ui, rect, radius, shadow_reach);
    ImGui::GetWindowDrawList()->PopClipRect();
}

bool close_button(const Ui& ui, Rect rect) {
    const Response response = ui.interact({"close"}, rect);
    if (response.hovered) ui.fill(rect, HOVERED, CONTROL_RADIUS);
    const Rect cross = Rect::around(rect.center(), {8, 8});
    const Color color = response.hovered ? TEXT : TEXT_MUTED;
    ui.line({cross.left, cross.top}, {cross.right, cross.bottom}, color, 1.4F);
    ui.line({cross.left, cross.bottom}, {cross.right, cross.top}, color, 1.4F);
    return response.clicked;
}

} // namespace

void root_layer(const Fonts& fonts, MeshMemo& memo, const Content& content) {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    // Without the last flag, a click on the panels would raise the root above the floating
    // windows.
    ImGui::Begin("root", nullptr, FIXED | ImGuiWindowFlags_NoBringToFrontOnFocus);
    const EndOfScope scope{ImGui::End};
    const Ui ui(fonts, memo);
    content(ui, ui.screen());
}

bool floating_window(const Ui& ui, const WindowStyle& style, const Content& content) {
    const float scale = ui.scale();
    // Done in every frame. A move by the user is already in the window's position, so this keeps
    // it on the screen during the drag too.
    place_next_window(floating_place(style, ui.screen(), scale), scale);
    ImGui::Begin(style.title, nullptr, style.min_size ? BARE : FIXED);
    const EndOfScope scope{ImGui::End};

    const Ui inner(ui.fonts(), ui.mesh_memo());
    // Read back after `Begin`, so that the painting matches the place the toolkit settled on. A
    // size set by the handle below shows from the next frame.
    Rect area = rect_of(*ImGui::GetCurrentWindow(), scale);
    paint_window_frame(inner, area, style.radius, 24);
    if (style.min_size)
        if (const std::optional<Size> size = corner_handle(inner, area, *style.min_size, 3))
            ImGui::SetWindowSize(to_pixels(Point{size->width, size->height}, scale));

    const Rect title = area.cut_top(36);
    inner.horizontal(title.bottom, title.left, title.right, OUTLINE);
    inner.text_in(title.shrunk(14, 0), LEFT, style.title, {style.title_size});
    // The title band is 36 high, so shrinking it by 8 leaves 20, and the button is square. The cut
    // works on a temporary and leaves `title` whole.
    const bool closed = close_button(inner, title.shrunk(8).cut_right(20));
    content(inner, area.shrunk(14, 12));
    // The content has still run in the frame of the click. The window goes away when the caller
    // stops calling.
    return closed;
}

void open_popup(Id id) {
    ImGui::OpenPopupEx(id.hash());
}

bool is_popup_open(Id id) {
    // Without a flag for any level, the toolkit looks at the current popup depth, so ask from the
    // same nesting in which the popup was opened.
    return ImGui::IsPopupOpen(id.hash(), ImGuiPopupFlags_None);
}

void close_popup() {
    // Acts on the popup being drawn, so it must be called from within one.
    ImGui::CloseCurrentPopup();
}

void popup(const Ui& ui, Id id, Rect button, Size content_size, const Content& content) {
    constexpr float PADDING = 4;
    if (!is_popup_open(id)) return;

    // Content of 120 by 300 under a button 140 wide gives 140 by 308. If the screen is lower than
    // that, the scroll area below takes up the difference.
    const Size size{std::max(content_size.width + 2 * PADDING, button.width()),
                    content_size.height + 2 * PADDING};
    const Rect rect = next_to(button, size, ui.screen().shrunk(SCREEN_MARGIN));
    place_next_window(rect, ui.scale());
    if (!ImGui::BeginPopupEx(id.hash(), FIXED)) return;
    const EndOfScope scope{ImGui::EndPopup};
    const Ui inner(ui.fonts(), ui.mesh_memo());
    paint_window_frame(inner, rect, 6, 10);
    scroll_area(inner, id, rect.shrunk(PADDING), content_size.height, content);
    if (inner.escape_pressed()) close_popup();
}

void scroll_area(const Ui& ui, Id id, Rect view, float content_height, const Content& content) {
    const Clip clip = ui.clip(view);
    const float hidden = content_height - view.height();
    float offset = 0;
    Rect thumb;
    Response grab;
    // Content that fits skips the divisions, and the offset of 0 is remembered, which also forgets
    // an earlier scroll position.
    if (hidden > 0.5F && view.height() > 0) {
        // A view of 200 over content of 800 hides 600 and gets a thumb of 50 with 150 to travel,
        // so dragging it by 10 scrolls by 40. The lower limits keep the thumb large enough to grab
        // and `travel` above zero.
        const float length = std::max(view.height() * view.height() / content_height, 16.0F);
        const float travel = std::max(view.height() - length, 1.0F);
        const Rect lane{view.right - 6, view.top, view.right, view.bottom};
        grab = ui.interact(id, lane, Sense::Drag);
        offset = ui.recall(id, 0) - ui.scroll_over(view) + grab.drag.y * hidden / travel;
        // Also pulls a remembered offset back when the content has shrunk.
        offset = std::clamp(offset, 0.0F, hidden);
        thumb = Rect::at({lane.right - 3, view.top + travel * offset / hidden}, {3, length});
    }
    ui.remember(id, offset);
    content(ui, Rect::at({view.left, view.top - offset}, {view.width(), content_height}));
    // Painted after the content to lie above it. With nothing to scroll, the thumb is an empty
    // rectangle.
    ui.fill(thumb, grab.hot() ? TEXT_MUTED : PRESSED, 1.5F);
}

void tooltip(const Ui& ui, const Response& response, std::string_view text) {
    constexpr TextStyle STYLE{BODY_TEXT_SIZE};
    constexpr float LINE_HEIGHT = 16;
    constexpr Size PADDING{8, 5};
    if (!response.resting || text.empty()) return;

    const Rect screen = ui.screen().shrunk(SCREEN_MARGIN);
    const std::vector<std::string_view> lines = split_lines(text);
    Size size{0, 2 * PADDING.height};
    for (const std::string_view line : lines) {
        size.width = std::max(size.width, ui.text_width(line, STYLE) + 2 * PADDING.width);
        size.height += LINE_HEIGHT;
    }

    Rect rect = Rect::at(ui.pointer() + Point{12, 22}, size);
    // The 32 takes back the 22 below the pointer and adds a gap of 10. With the pointer at 940 and
    // the screen ending at 954, a single line, 26 high, moves from 962 up to 904 and ends at 930.
    if (rect.bottom > screen.bottom) rect = rect.moved(0, -size.height - 32);
    rect = fitted_into(rect, screen);

    const Painter painter = ui.foreground();
    paint_raised_box(painter, rect, 6, 8);
    Rect area = rect.shrunk(PADDING.width, PADDING.height);
    for (const std::string_view line : lines)
        painter.text_in(area.cut_top(LINE_HEIGHT), LEFT, line, STYLE);
}

std::optional<Size> corner_handle(const Ui& ui, Rect area, Size min_size, float inset) {
    constexpr Id WIDTH_AT_PRESS{"size at press", 0};
    constexpr Id HEIGHT_AT_PRESS{"size at press", 1};
    const Rect rect{area.right - inset - 15, area.bottom - inset - 15, area.right, area.bottom};
    const Response handle = ui.interact({"corner"}, rect, Sense::Drag);

    const Point corner{area.right - inset - 2, area.bottom - inset - 2};
    for (const float reach : {5.0F, 9.0F})
        ui.line(corner - Point{reach, 0}, corner - Point{0, reach}, handle.hot() ? TEXT : TEXT_DIM,
                1.2F);

    if (handle.drag_started) {
        ui.remember(WIDTH_AT_PRESS, area.width());
        ui.remember(HEIGHT_AT_PRESS, area.height());
    }
    // `drag` is the movement in this frame, so holding the handle still requests no size.
    if (handle.drag == Point{}) return std::nullopt;
    // Measured from the press, not added up by frame, so the edge stays with the pointer after
    // hitting the minimum. From 1300 with a minimum of 1240, pulling 100 inwards gives 1240, and
    // returning to 50 gives 1250.
    const Point way = ui.pointer() - ui.press_position();
    return Size{std::max(ui.recall(WIDTH_AT_PRESS, 0) + way.x, min_size.width),
                std::max(ui.recall(HEIGHT_AT_PRESS, 0) + way.y, min_size.height)};
}

} // namespace tavrin::gui
