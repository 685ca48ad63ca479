/*
 * Paints messages over panels that are already drawn. The synth-only notice goes on the normal
 * layer, so it must be called after the panels it dims, while the drop and toast notices use the
 * foreground. `framed_size` measures the plate for each of them.
 */
#include "gui/panels/notices.h"

#include "gui/widgets/frames.h"

namespace tavrin::gui {
namespace {

/// The size of a text with a margin around it, as far as the screen allows.
Size framed_size(const Ui& ui, std::string_view text, TextStyle style, float margin) {
    // The text gets twice the margin on each side: 200 wide with a margin of 10 makes 240. On a
    // screen of 220 it is held to 200.
    return {std::min(ui.text_width(text, style) + 4 * margin, ui.screen().width() - 2 * margin),
            style.line_height() + 2 * margin};
}

} // namespace

void synth_only_notice(const Ui& ui, const Layout& layout) {
    constexpr std::string_view NOTICE =
        "Filter · envelopes · LFOs · mod matrix are synth-engine only";
    constexpr TextStyle STYLE{12, TEXT_MUTED};
    for (const Rect& rect : {layout.filter, layout.filter_envelope, layout.amp_envelope,
                             layout.lfo1, layout.lfo2, layout.modulation})
        ui.fill(rect, BACKDROP.at(158), PANEL_RADIUS);

    // Stretches the filter's rectangle to the far edge of the amplifier envelope, so the plate is
    // centred on the whole row and not on its first panel.
    const Rect band = layout.filter.between(layout.filter.left, layout.amp_envelope.right);
    const Rect plate = Rect::around(band.center(), framed_size(ui, NOTICE, STYLE, 6));
    ui.box(plate, BACKDROP, OUTLINE, PANEL_RADIUS);
    ui.text_in(plate, CENTER, NOTICE, STYLE);
}

void drop_notice(const Ui& ui) {
    constexpr std::string_view NOTICE = "Drop a .mid file to play it";
    constexpr TextStyle STYLE{16};
    const Rect frame = Rect::around(ui.screen().center(), framed_size(ui, NOTICE, STYLE, 10));
    ui.foreground().box(frame, FAINT, ORANGE, 18, 2);
    ui.foreground().text_in(frame, CENTER, NOTICE, STYLE);
}

void toast_notice(const Ui& ui, std::string_view text) {
    hold_tooltips();
    const Size size = framed_size(ui, text, {}, 6);
    // Centred across and 64 points from the top. The size limit leaves a margin of at least 6 at
    // the sides.
    const Rect frame = Rect::at({ui.screen().center().x - size.width / 2, 64}, size);
    ui.foreground().box(frame, FAINT, GREEN, 10);
    ui.foreground().text_in(frame.shrunk(6), CENTER, text, {});
}

} // namespace tavrin::gui
