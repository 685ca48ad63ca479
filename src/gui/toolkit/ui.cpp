/*
 * Turns Dear ImGui's mouse, keyboard and window state into answers in points about one control or
 * rectangle. Ids, hit tests and remembered numbers use the ImGui window that is current at the
 * call, and painting goes to the one current at construction. `interact` registers a control, then
 * lets `follow_drag` tell a drag from a click with a flag kept in the window's storage from frame
 * to frame.
 */
#include "gui/toolkit/ui.h"

#include "gui/toolkit/pixels.h"
#include "window/input.h"

namespace tavrin::gui {
namespace {

constexpr float DRAG_THRESHOLD = 3;
constexpr float POINTS_PER_NOTCH = 40;
constexpr float TOOLTIP_DELAY = 0.5F;
constexpr Point NOWHERE{-1e6F, -1e6F};

/// Fills in the drag of a control that is held or has just been released.
void follow_drag(Response& response, const Ui& ui) {
    // One flag serves a whole window, as only one control is held at a time. A new press ignores
    // what an earlier drag left in it.
    constexpr Id DRAG_UNDER_WAY{"drag under way"};
    const bool was_dragged = !ImGui::IsMouseClicked(0) && ui.recall(DRAG_UNDER_WAY, 0) != 0;
    // While the pointer has no valid position the way counts as zero, since NOWHERE would look
    // like a huge drag.
    const Point whole_way = ImGui::IsMousePosValid() ? ui.pointer() - ui.press_position() : Point{};

    response.dragged = response.held && (was_dragged || whole_way.length() >= DRAG_THRESHOLD);
    response.drag_started = response.dragged && !was_dragged;
    response.dropped = was_dragged && !response.held && ImGui::IsMousePosValid();
    response.clicked = response.clicked && !was_dragged;
    // The first dragged frame reports the whole way from the press, so the threshold costs no
    // travel: at 2 points nothing happens, at 5 the drag starts with all 5, and later frames add
    // only their own movement.
    if (response.dragged)
        response.drag = was_dragged ? to_points(ImGui::GetIO().MouseDelta, ui.scale()) : whole_way;
    ui.remember(DRAG_UNDER_WAY, response.dragged ? 1 : 0);
}

} // namespace

std::uint32_t Id::hash() const {
    const ImGuiID window = ImGui::GetCurrentWindowRead()->ID;
    return ImHashData(&index, sizeof index, ImHashData(name.data(), name.size(), window));
}

Clip::Clip(Rect rect, float scale) {
    const ImRect pixels = to_pixels(rect, scale);
    // `true` intersects with the clip already in force, so a nested clip can only narrow it.
    ImGui::PushClipRect(pixels.Min, pixels.Max, true);
}

Clip::~Clip() {
    ImGui::PopClipRect();
}

Ui::Ui(const Fonts& fonts, MeshMemo& memo) : Painter(*ImGui::GetWindowDrawList(), fonts, memo) {}

Response Ui::interact(Id id, Rect rect, Sense sense) const {
    const ImGuiID key = id.hash();
    const ImRect bounds = to_pixels(rect, scale());
    ImGui::KeepAliveID(key);
    if (!ImGui::ItemAdd(bounds, key, nullptr, ImGuiItemFlags_NoNav)) return {};

    Response response;
    // Read before `ButtonBehavior`, which gives up the active id on release. The frame of the
    // release still has to reach `follow_drag`, to report the drop and withhold the click.
    const bool was_held = ImGui::GetActiveID() == key;
    response.clicked = ImGui::ButtonBehavior(bounds, key, &response.hovered, &response.held);
    if (sense == Sense::Drag && (response.held || was_held)) follow_drag(response, *this);

    const ImGuiContext& context = *ImGui::GetCurrentContext();
    // A click comes at the release, when the count for the press frame is already back at zero;
    // the last count is still there.
    response.double_clicked = response.clicked && context.IO.MouseClickedLastCount[0] == 2;
    if (response.hovered) {
        response.scroll = context.IO.MouseWheel * POINTS_PER_NOTCH;
        response.resting = !response.held && context.HoveredIdNotActiveTimer > TOOLTIP_DELAY;
    }
    return response;
}

// The toolkit counts the rest up from frame to frame, and starts again from nothing.
void hold_tooltips() {
    ImGui::GetCurrentContext()->HoveredIdNotActiveTimer = 0;
}

Point Ui::pointer() const {
    return ImGui::IsMousePosValid() ? to_points(ImGui::GetMousePos(), scale()) : NOWHERE;
}

Point Ui::press_position() const {
    return to_points(ImGui::GetIO().MouseClickedPos[0], scale());
}

float Ui::scroll_over(Rect rect) const {
    // A held control does not stop the wheel here, but a popup that blocks the window does.
    const bool over = ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem) &&
                      rect.contains(pointer());
    return over ? ImGui::GetIO().MouseWheel * POINTS_PER_NOTCH : 0;
}

bool Ui::shift_held() const {
    return ImGui::GetIO().KeyShift;
}

bool Ui::escape_pressed() const {
    return ImGui::IsKeyPressed(static_cast<int>(window::Key::Escape), false);
}

bool Ui::typing() const {
    return ImGui::GetCurrentContext()->WantTextInputNextFrame == 1;
}

float Ui::recall(Id id, float otherwise) const {
    return ImGui::GetStateStorage()->GetFloat(id.hash(), otherwise);
}

void Ui::remember(Id id, float value) const {
    ImGui::GetStateStorage()->SetFloat(id.hash(), value);
}

bool Ui::is_visible(Rect rect) const {
    return ImGui::GetCurrentWindowRead()->ClipRect.Overlaps(to_pixels(rect, scale()));
}

Rect Ui::screen() const {
    const Point corner = to_points(ImGui::GetIO().DisplaySize, scale());
    return {0, 0, corner.x, corner.y};
}

Painter Ui::foreground() const {
    return {*ImGui::GetForegroundDrawList(), fonts(), mesh_memo()};
}

} // namespace tavrin::gui
