/*
 * Recovers the text and the window areas of a Dear ImGui frame from its draw data. The atlas gives
 * a table from texture corner to character, and triangles that match it become glyphs, in order of
 * drawing. Searches then run over that flat list, from which blanks are absent, so they are taken
 * out of the wanted text as well. Positions are turned into points by the given scale.
 */
#include "gui/screen.h"

#include "gui/toolkit/pixels.h"
#include "window/drawing/frame_check.h"

#include <map>
#include <span>
#include <string>

namespace tavrin::test {
namespace {

using TextureCorner = std::pair<float, float>;

// The corner is compared exactly later on, so this relies on the vertices carrying the very floats
// of the glyph. Should two glyphs share a corner, the later one stays.
std::map<TextureCorner, char32_t> characters_of(const ImFontAtlas& atlas) {
    std::map<TextureCorner, char32_t> characters;
    for (const ImFont* font : atlas.Fonts)
        for (const ImFontGlyph& glyph : font->Glyphs)
            if (glyph.Visible) characters[{glyph.U0, glyph.V0}] = glyph.Codepoint;
    return characters;
}

std::u32string without_blanks(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        unsigned code = 0;
        text.remove_prefix(ImTextCharFromUtf8(&code, text.data(), text.data() + text.size()));
        if (code != ' ') characters += code;
    }
    return characters;
}

gui::Color unpacked(ImU32 color) {
    const auto channel = [color](int shift) { return static_cast<std::uint8_t>(color >> shift); };
    return {channel(IM_COL32_R_SHIFT), channel(IM_COL32_G_SHIFT), channel(IM_COL32_B_SHIFT),
            channel(IM_COL32_A_SHIFT)};
}

/// Of the vertices in the window's own colour, at full strength: the edge that fades out is not
/// the body.
std::optional<gui::Rect> body_of(const ImDrawList& list, float scale) {
    std::optional<ImRect> body;
    for (const ImDrawVert& vertex : list.VtxBuffer) {
        if (vertex.col != gui::packed(gui::BODY)) continue;
        // Starts from the first matching vertex; an empty rectangle at the origin would stretch
        // the body to (0, 0).
        if (!body) body = ImRect(vertex.pos, vertex.pos);
        body->Add(vertex.pos);
    }
    if (!body) return std::nullopt;
    const gui::Point from = gui::to_points(body->Min, scale);
    const gui::Point to = gui::to_points(body->Max, scale);
    return gui::Rect{from.x, from.y, to.x, to.y};
}

} // namespace

Screen::Screen(const ImDrawData& frame, const ImFontAtlas& atlas, float scale) {
    // What the window's renderer is given: a faulty widget is not seen, as it is not drawn.
    window::FrameCheck check;
    check.use_fonts(atlas.TexID);
    const window::FrameCheck::Passed passed = check.check(frame);
    // A refused frame leaves both lists empty, so every search in it finds nothing.
    if (!passed.frame) return;
    const ImDrawData& drawn = *passed.frame;

    const auto characters = characters_of(atlas);
    for (const ImDrawList* list : std::span(drawn.CmdLists, drawn.CmdListsCount)) {
        if (const std::optional<gui::Rect> body = body_of(*list, scale); body && list->_OwnerName)
            windows_.push_back({list->_OwnerName, *body});
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const ImDrawVert* const vertices = list->VtxBuffer.Data + command.VtxOffset;
            const ImDrawIdx* const indices = list->IdxBuffer.Data + command.IdxOffset;
            // The first triangle of a glyph runs from its top left corner to its bottom right.
            for (unsigned i = 0; i < command.ElemCount; i += 3) {
                const ImDrawVert& first = vertices[indices[i]];
                const ImDrawVert& last = vertices[indices[i + 2]];
                // A quad a, b, c, d comes as a-b-c and a-c-d. The second triangle ends bottom
                // left, where u equals that of a, so it is passed over and the glyph counts once.
                if (first.uv.x == last.uv.x) continue;
                const auto found = characters.find({first.uv.x, first.uv.y});
                if (found == characters.end() ||
                    !ImRect(command.ClipRect).Contains(ImRect(first.pos, last.pos).GetCenter()))
                    continue;
                const gui::Point from = gui::to_points(first.pos, scale);
                const gui::Point to = gui::to_points(last.pos, scale);
                glyphs_.push_back(
                    {found->second, {from.x, from.y, to.x, to.y}, unpacked(first.col)});
            }
        }
    }
}

std::optional<Screen::Glyph> Screen::find(std::string_view text, gui::Rect within) const {
    const std::u32string wanted = without_blanks(text);
    const auto matches = [&](const Glyph& glyph, char32_t character) {
        // A zero may be drawn as the letter O. The reverse does not hold: a wanted O does not
        // match a drawn zero.
        const bool plain_zero = character == '0' && glyph.character == 'O';
        return (glyph.character == character || plain_zero) && within.contains(glyph.rect.center());
    };
    // The last match in order of drawing is the topmost. An empty text matches nothing, as
    // `find_end` then returns the end.
    const auto found =
        std::find_end(glyphs_.begin(), glyphs_.end(), wanted.begin(), wanted.end(), matches);
    if (found == glyphs_.end()) return std::nullopt;
    // “Init Copy” is eight characters without its blank, so this is index 4, the C.
    return found[std::ssize(wanted) / 2];
}

std::optional<gui::Rect> Screen::window(std::string_view title) const {
    const auto found = std::ranges::find(windows_, title, &Window::title);
    return found == windows_.end() ? std::nullopt : std::optional(found->body);
}

} // namespace tavrin::test
