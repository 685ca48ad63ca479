#include "gui/toolkit/painter.h"
#include "gui/toolkit/pixels.h"

namespace tavrin::gui {
namespace {

/// Letters narrower than this no longer look like the same typeface.
constexpr float MIN_CONDENSING = 0.72F;
constexpr std::string_view ELLIPSIS = "…";

/// Removes the first character from the text and returns its glyph.
const ImFontGlyph& take_glyph(const ImFont& font, std::string_view& text) {
    unsigned code = 0;
    const int length = ImTextCharFromUtf8(&code, text.data(), text.data() + text.size());
    text.remove_prefix(std::clamp<std::size_t>(length, 1, text.size()));
    return *font.FindGlyph(static_cast<ImWchar>(code));
}

float measure(const ImFont& font, std::string_view text) {
    float width = 0;
    while (!text.empty()) width += take_glyph(font, text).AdvanceX;
    return width;
}

std::string_view longest_prefix(const ImFont& font, std::string_view text, float width) {
    std::string_view rest = text;
    for (std::string_view ahead = rest; !ahead.empty(); rest = ahead) {
        width -= take_glyph(font, ahead).AdvanceX;
        if (width < 0) break;
    }
    return text.substr(0, text.size() - rest.size());
}

/// What is drawn of a text that has only so many pixels.
struct Fitted {
    std::string_view text;
    std::string_view ending;
    float width;
    float condensing = 1;
};

Fitted fit(const ImFont& font, std::string_view text, float room) {
    const float natural = measure(font, text);
    if (natural <= room) return {text, {}, natural};
    if (natural * MIN_CONDENSING <= room) return {text, {}, room, room / natural};
    const float ellipsis = measure(font, ELLIPSIS);
    const std::string_view kept = longest_prefix(font, text, room - ellipsis);
    return {kept, ELLIPSIS, measure(font, kept) + ellipsis};
}

} // namespace

void Painter::text(Point position, Anchor anchor, std::string_view text, TextStyle style,
                   float max_width) const {
    const Fonts::Face& face = fonts_->face(style.family, style.size);
    const Fitted fitted = fit(*face.font, text, max_width * scale());

    // The capitals sit in the middle of the line. Glyphs are measured from the font's ascent.
    const float middle = (position.y + (0.5F - anchor.y) * style.line_height()) * scale();
    const float top = std::round(middle + face.cap_height / 2) - std::round(face.font->Ascent);
    float pen = std::round(position.x * scale() - anchor.x * fitted.width);

    const ImU32 color = ink(style.color);
    for (std::string_view rest : {fitted.text, fitted.ending}) {
        while (!rest.empty()) {
            const ImFontGlyph& glyph = take_glyph(*face.font, rest);
            if (glyph.Visible) {
                layer_->PrimReserve(6, 4);
                layer_->PrimRectUV({pen + glyph.X0 * fitted.condensing, top + glyph.Y0},
                                   {pen + glyph.X1 * fitted.condensing, top + glyph.Y1},
                                   {glyph.U0, glyph.V0}, {glyph.U1, glyph.V1}, color);
            }
            pen += glyph.AdvanceX * fitted.condensing;
        }
    }
}

void Painter::text_in(Rect rect, Anchor anchor, std::string_view text, TextStyle style) const {
    this->text({rect.x_at(anchor.x), rect.y_at(anchor.y)}, anchor, text, style, rect.width());
}

float Painter::text_width(std::string_view text, TextStyle style) const {
    return std::ceil(measure(*fonts_->face(style.family, style.size).font, text) / scale());
}

} // namespace tavrin::gui
