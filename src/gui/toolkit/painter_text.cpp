#include "gui/toolkit/painter.h"
#include "gui/toolkit/pixels.h"

#include <boost/container/small_vector.hpp>

#include <algorithm>
#include <span>

namespace tavrin::gui {
namespace {

/// Letters narrower than this no longer look like the same typeface.
constexpr float MIN_CONDENSING = 0.72F;
constexpr std::string_view ELLIPSIS = "…";

/// The glyphs of a line, looked up once. Most lines are short enough to need no allocation.
using Glyphs = boost::container::small_vector<const ImFontGlyph*, 48>;
using Line = std::span<const ImFontGlyph* const>;

Line all_of(const Glyphs& glyphs) {
    return {glyphs.data(), glyphs.size()};
}

/// Removes the first character from the text and returns its glyph.
const ImFontGlyph& take_glyph(const ImFont& font, std::string_view& text) {
    unsigned code = static_cast<unsigned char>(text.front());
    if (code < 0x80) { // as the toolkit would decode it, for less
        text.remove_prefix(1);
    } else {
        const int length = ImTextCharFromUtf8(&code, text.data(), text.data() + text.size());
        text.remove_prefix(std::clamp<std::size_t>(length, 1, text.size()));
    }
    return *font.FindGlyph(static_cast<ImWchar>(code));
}

Glyphs glyphs_of(const ImFont& font, std::string_view text) {
    Glyphs glyphs;
    while (!text.empty()) glyphs.push_back(&take_glyph(font, text));
    return glyphs;
}

float width_of(Line glyphs) {
    float width = 0;
    for (const ImFontGlyph* glyph : glyphs) width += glyph->AdvanceX;
    return width;
}

/// How many of the glyphs fit into the width.
std::size_t fitting(Line glyphs, float width) {
    std::size_t count = 0;
    while (count < glyphs.size() && !((width -= glyphs[count]->AdvanceX) < 0)) ++count;
    return count;
}

/// What is drawn of a text that has only so many pixels.
struct Fitted {
    Line glyphs;
    Line ending;
    float width;
    float condensing = 1;
};

Fitted fit(Line glyphs, Line ellipsis, float room) {
    const float natural = width_of(glyphs);
    if (natural <= room) return {glyphs, {}, natural};
    if (natural * MIN_CONDENSING <= room) return {glyphs, {}, room, room / natural};
    const auto kept = glyphs.first(fitting(glyphs, room - width_of(ellipsis)));
    return {kept, ellipsis, width_of(kept) + width_of(ellipsis)};
}

} // namespace

void Painter::text(Point position, Anchor anchor, std::string_view text, TextStyle style,
                   float max_width) const {
    const Fonts::Face& face = fonts_->face(style.family, style.size);
    const ImFont& font = *face.font;
    const Glyphs glyphs = glyphs_of(font, text);
    const float room = max_width * scale();
    const Glyphs ellipsis = width_of(all_of(glyphs)) <= room ? Glyphs() : glyphs_of(font, ELLIPSIS);
    const Fitted fitted = fit(all_of(glyphs), all_of(ellipsis), room);

    // The capitals sit in the middle of the line. Glyphs are measured from the font's ascent.
    const float middle = (position.y + (0.5F - anchor.y) * style.line_height()) * scale();
    const float top = std::round(middle + face.cap_height / 2) - std::round(font.Ascent);
    float pen = std::round(position.x * scale() - anchor.x * fitted.width);

    int visible = 0;
    for (const auto part : {fitted.glyphs, fitted.ending})
        for (const ImFontGlyph* glyph : part) visible += static_cast<int>(glyph->Visible);
    layer_->PrimReserve(6 * visible, 4 * visible);
    const ImU32 color = ink(style.color);
    for (const auto part : {fitted.glyphs, fitted.ending}) {
        for (const ImFontGlyph* glyph : part) {
            if (glyph->Visible)
                layer_->PrimRectUV({pen + glyph->X0 * fitted.condensing, top + glyph->Y0},
                                   {pen + glyph->X1 * fitted.condensing, top + glyph->Y1},
                                   {glyph->U0, glyph->V0}, {glyph->U1, glyph->V1}, color);
            pen += glyph->AdvanceX * fitted.condensing;
        }
    }
}

void Painter::text_in(Rect rect, Anchor anchor, std::string_view text, TextStyle style) const {
    this->text({rect.x_at(anchor.x), rect.y_at(anchor.y)}, anchor, text, style, rect.width());
}

float Painter::text_width(std::string_view text, TextStyle style) const {
    const Glyphs glyphs = glyphs_of(*fonts_->face(style.family, style.size).font, text);
    return std::ceil(width_of(all_of(glyphs)) / scale());
}

} // namespace tavrin::gui
