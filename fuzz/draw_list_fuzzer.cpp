// Draw lists, random and hostile, through the drawing pipeline on the processor: the check at its
// door, the fingerprint of what changed, the partial frame and the rasteriser. An input is a few
// frames, each made from the one before by a few edits, so that most of a frame is as it was, as
// in an editor. Each frame drawn in parts must give the picture that drawing it whole gives.

#include "fuzzer.h"
#include "window/drawing/soft_renderer.h"

#include <imgui.h>

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace tavrin::fuzz {
namespace {

using window::PixelImage;
using window::SoftRenderer;

constexpr int MOST_FRAMES = 8;
constexpr int MOST_LISTS = 4;
constexpr int MOST_RECTS = 1024; ///< In one step, so that a frame can hold several blocks.
constexpr int MOST_INDEX = 0xFFFF;

constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
constexpr float INFINITE = std::numeric_limits<float>::infinity();

/// Places that chance would seldom hit: on a tile's edge, a pixel's centre, the canvas's edges;
/// and far away, beyond what an int or the rasteriser's grid holds, or no number at all.
constexpr std::array<float, 16> AWKWARD{0,     0.5F,     31.5F,     32,          63.999F, 100,
                                        -0.5F, -40,      1e7F,      -1e7F,       3e9F,    -3e9F,
                                        1e30F, INFINITE, -INFINITE, NOT_A_NUMBER};

/// Frame sizes and places, each with a framebuffer scale: most are small, for speed.
struct Framing {
    ImVec2 position, size, scale;
};
const std::array<Framing, 8> FRAMINGS{{
    {{0, 0}, {100, 70}, {1, 1}},
    {{0, 0}, {64, 33}, {1, 1}},
    {{0, 0}, {50, 35}, {2, 2}},
    {{40, -25.5F}, {100, 70}, {1, 1}},
    {{-13, 7}, {40, 48}, {1.25F, 1.5F}},
    {{0, 0}, {200, 140}, {0.5F, 0.5F}},
    {{0, 0}, {1e9F, 1e9F}, {1, 1}},
    {{NOT_A_NUMBER, 0}, {100, 70}, {1, INFINITE}},
}};

/// What the input does next, as its next byte says (modulo the count).
enum class Step : std::uint8_t {
    List,          ///< Starts a new list.
    Command,       ///< Starts a new command, mostly after the last: clip, kind, and maybe offsets.
    Rects,         ///< Adds rectangles: count, seed (two bytes), size.
    Vertex,        ///< Adds a vertex: place, texture kind and maybe place, colour.
    Index,         ///< Adds an index: how far back from the last vertex, or 250 and up for any.
    Callback,      ///< Adds a call-back: the toolkit's reset, or one of its own.
    Framing,       ///< Gives the frame one of the framings.
    Move,          ///< Moves a vertex and changes its colour: list, vertex (two bytes), by, colour.
    ChangeIndex,   ///< Flips bits of an index: list, index (two bytes), bits (two bytes).
    ChangeCommand, ///< Changes a command: list, command (two bytes), what, value.
    Cut,           ///< Drops the end of a list's vertices or indices: list, count.
    Frame,         ///< Draws the frame as it stands.
    Count,
};

/// Takes bytes from the front of the input; past its end, zeros.
class Bytes {
public:
    explicit Bytes(std::string_view input) : rest_(input) {}

    bool empty() const { return rest_.empty(); }

    std::uint8_t byte() {
        if (rest_.empty()) return 0;
        const auto value = static_cast<std::uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return value;
    }

    std::uint16_t word() { return static_cast<std::uint16_t>(byte() | byte() << 8); }

    std::uint32_t four() { return word() | std::uint32_t{word()} << 16; }

    /// Mostly in and near a small canvas, in quarters of a pixel; now and then an awkward place or
    /// any float at all.
    float coordinate() {
        constexpr int ANY = 0xFF;
        constexpr int AWKWARD_FROM = ANY - static_cast<int>(AWKWARD.size());
        const int kind = byte();
        if (kind < AWKWARD_FROM) return static_cast<float>(word() % 600) / 4 - 20;
        if (kind == ANY) return std::bit_cast<float>(four());
        return AWKWARD[static_cast<std::size_t>(kind - AWKWARD_FROM)];
    }

private:
    std::string_view rest_;
};

/// The list's vertices from the command's offset on; below zero where the offset lies past them.
/// The offset may be any 32-bit number, so the sum is taken wider than an int.
std::int64_t vertices_after(const ImDrawList& list, const ImDrawCmd& command) {
    return std::int64_t{list.VtxBuffer.Size} - std::int64_t{command.VtxOffset};
}

/// A call-back that no renderer on the processor may call.
void never_called(const ImDrawList* /*list*/, const ImDrawCmd* /*command*/) {
    require(false, "no call-back is called on the processor");
}

/// The frame that an input builds and edits, one step at a time.
class Scene {
public:
    explicit Scene(const ImFontAtlas& fonts) : fonts_(fonts) {
        frame_.Valid = true;
        frame_.DisplaySize = FRAMINGS[0].size;
        frame_.FramebufferScale = FRAMINGS[0].scale;
    }

    /// Runs the input's steps, drawing a frame at each step that asks for one and at the end.
    template <class Draw>
    void play(Bytes& input, const Draw& draw) {
        for (int frames = 1; !input.empty() && frames < MOST_FRAMES;) {
            if (!step(input)) continue;
            draw(data());
            ++frames;
        }
        draw(data());
    }

private:
    /// True where the step ends a frame.
    bool step(Bytes& input) {
        switch (static_cast<Step>(input.byte() % static_cast<int>(Step::Count))) {
        case Step::List: add_list(); break;
        case Step::Command: add_command(input); break;
        case Step::Rects: add_rects(input); break;
        case Step::Vertex: add_vertex(input); break;
        case Step::Index: add_index(input); break;
        case Step::Callback: add_callback(input); break;
        case Step::Framing:
            frame_ = reframed(frame_, FRAMINGS[input.byte() % FRAMINGS.size()]);
            break;
        case Step::Move: move_vertex(input); break;
        case Step::ChangeIndex: change_index(input); break;
        case Step::ChangeCommand: change_command(input); break;
        case Step::Cut: cut_list(input); break;
        case Step::Frame:
        case Step::Count: return true;
        }
        return false;
    }

    static ImDrawData reframed(ImDrawData frame, const Framing& framing) {
        frame.DisplayPos = framing.position;
        frame.DisplaySize = framing.size;
        frame.FramebufferScale = framing.scale;
        return frame;
    }

    const ImDrawData& data() {
        pointers_.clear();
        for (const auto& list : lists_) pointers_.push_back(list.get());
        frame_.CmdLists = pointers_.data();
        frame_.CmdListsCount = static_cast<int>(pointers_.size());
        return frame_;
    }

    ImDrawList& list() {
        if (lists_.empty()) add_list();
        return *lists_.back();
    }

    ImDrawCmd& command() {
        ImDrawList& to = list();
        if (to.CmdBuffer.empty()) {
            ImDrawCmd first;
            first.ClipRect = {0, 0, frame_.DisplaySize.x, frame_.DisplaySize.y};
            first.TextureId = fonts_.TexID;
            to.CmdBuffer.push_back(first);
        }
        return to.CmdBuffer.back();
    }

    void add_list() {
        if (lists_.size() < MOST_LISTS) lists_.push_back(std::make_unique<ImDrawList>(nullptr));
    }

    /// Mostly as the toolkit makes one, after the last; now and then with anything at all.
    void add_command(Bytes& input) {
        ImDrawList& to = list();
        const std::uint8_t kind = input.byte();
        ImDrawCmd next;
        next.ClipRect = {input.coordinate(), input.coordinate(), input.coordinate(),
                         input.coordinate()};
        next.TextureId =
            kind % 16 == 0 ? reinterpret_cast<ImTextureID>(std::uintptr_t{kind}) : fonts_.TexID;
        next.IdxOffset = static_cast<unsigned>(to.IdxBuffer.Size);
        next.VtxOffset = static_cast<unsigned>(kind % 2 == 0 ? to.VtxBuffer.Size : 0);
        if (kind % 32 == 1) next.IdxOffset = input.four();
        if (kind % 32 == 3) next.VtxOffset = input.four();
        to.CmdBuffer.push_back(next);
    }

    /// Many small rectangles, as text and shapes are: enough triangles to make blocks.
    void add_rects(Bytes& input) {
        const int count = 1 + input.byte() * MOST_RECTS / 256;
        std::uint32_t state = input.word() | 1U; // a xorshift, whose state is never zero
        const auto next = [&state] {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            return state;
        };
        const float size = 1 + static_cast<float>(input.byte() % 16) / 2;
        const ImVec2 white = fonts_.TexUvWhitePixel;
        for (int k = 0; k < count; ++k) {
            ImDrawCmd& into = command();
            ImDrawList& to = list();
            if (vertices_after(to, into) + 4 > MOST_INDEX) return;
            const float x = static_cast<float>(next() % 880) / 8 - 5;
            const float y = static_cast<float>(next() % 640) / 8 - 5;
            const auto colour = static_cast<ImU32>(next());
            const ImVec2 uv = colour % 4 == 0 ? ImVec2{x / 128, y / 64} : white;
            const auto first = static_cast<unsigned>(to.VtxBuffer.Size) - into.VtxOffset;
            for (const ImVec2 corner : {ImVec2{x, y}, ImVec2{x + size, y},
                                        ImVec2{x + size, y + size}, ImVec2{x, y + size}})
                to.VtxBuffer.push_back({corner, uv, colour});
            for (const unsigned corner : {0, 1, 2, 0, 2, 3})
                to.IdxBuffer.push_back(static_cast<ImDrawIdx>(first + corner));
            into.ElemCount += 6;
        }
    }

    void add_vertex(Bytes& input) {
        const ImVec2 place{input.coordinate(), input.coordinate()};
        const std::uint8_t uv = input.byte();
        const ImVec2 texture = uv % 2 == 0
                                   ? fonts_.TexUvWhitePixel
                                   : ImVec2{input.coordinate() / 64, input.coordinate() / 64};
        list().VtxBuffer.push_back({place, texture, input.four()});
    }

    /// Mostly one of the last few vertices of the command; now and then any number at all.
    void add_index(Bytes& input) {
        ImDrawCmd& into = command();
        ImDrawList& to = list();
        const std::uint8_t back = input.byte();
        const std::int64_t index =
            back < 250 ? vertices_after(to, into) - 1 - back % 8 : input.word();
        to.IdxBuffer.push_back(static_cast<ImDrawIdx>(index));
        into.ElemCount += 1;
    }

    void add_callback(Bytes& input) {
        ImDrawCmd call;
        call.UserCallback = input.byte() % 2 == 0 ? ImDrawCallback_ResetRenderState : never_called;
        list().CmdBuffer.push_back(call);
    }

    /// Of the lists' vertices, indices and commands, one picked by the input; null if none.
    template <class Item>
    Item* pick(Bytes& input, ImVector<Item> ImDrawList::*items) {
        if (lists_.empty()) return nullptr;
        ImVector<Item>& all = (*lists_[input.byte() % lists_.size()]).*items;
        if (all.empty()) return nullptr;
        return &all[static_cast<int>(input.word() % static_cast<unsigned>(all.Size))];
    }

    void move_vertex(Bytes& input) {
        if (ImDrawVert* vertex = pick(input, &ImDrawList::VtxBuffer)) {
            vertex->pos.x += static_cast<float>(static_cast<std::int8_t>(input.byte())) / 4;
            vertex->col ^= input.byte();
        }
    }

    void change_index(Bytes& input) {
        if (ImDrawIdx* index = pick(input, &ImDrawList::IdxBuffer)) *index ^= input.word();
    }

    void change_command(Bytes& input) {
        ImDrawCmd* command = pick(input, &ImDrawList::CmdBuffer);
        if (!command) return;
        switch (input.byte() % 4) {
        case 0: command->ClipRect.x = input.coordinate(); break;
        case 1: command->ClipRect.w = input.coordinate(); break;
        case 2:
            command->ElemCount = input.byte() % 2 == 0 ? command->ElemCount / 2 : input.four();
            break;
        default: command->VtxOffset += input.byte(); break;
        }
    }

    /// Drops the end of a list's vertices or indices, which its commands may still reach for.
    void cut_list(Bytes& input) {
        if (lists_.empty()) return;
        ImDrawList& from = *lists_[input.byte() % lists_.size()];
        const std::uint8_t count = input.byte();
        if (count % 2 == 0)
            from.VtxBuffer.resize(std::max(0, from.VtxBuffer.Size - count));
        else
            from.IdxBuffer.resize(std::max(0, from.IdxBuffer.Size - count));
    }

    const ImFontAtlas& fonts_;
    ImDrawData frame_;
    std::vector<std::unique_ptr<ImDrawList>> lists_;
    std::vector<ImDrawList*> pointers_;
};

std::vector<std::uint32_t> pixels_of(const PixelImage& image) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < image.height; ++y)
        pixels.insert(pixels.end(), image.row(y), image.row(y) + image.width);
    return pixels;
}

/// The toolkit's own font, whose atlas is white but for its alpha, with a texture of its own.
ImFontAtlas& fonts() {
    static ImFontAtlas* const atlas = [] {
        auto* made = new ImFontAtlas;
        made->AddFontDefault();
        made->Build();
        made->SetTexID(reinterpret_cast<ImTextureID>(std::uintptr_t{7}));
        return made;
    }();
    return *atlas;
}

} // namespace

void run(std::string_view input) {
    SoftRenderer in_parts, whole;
    in_parts.load_fonts(fonts());
    whole.load_fonts(fonts());
    Bytes bytes(input);
    Scene scene(fonts());
    scene.play(bytes, [&](const ImDrawData& frame) {
        in_parts.draw(frame);
        whole.redraw_all();
        whole.draw(frame);
        require(pixels_of(in_parts.picture()) == pixels_of(whole.picture()),
                "a frame drawn in parts gives the picture drawn whole");
    });
}

namespace {

/// Steps of an input, as bytes.
struct Steps {
    std::string bytes;

    Steps& operator()(Step step, std::initializer_list<int> arguments = {}) {
        bytes.push_back(static_cast<char>(step));
        for (const int byte : arguments) bytes.push_back(static_cast<char>(byte));
        return *this;
    }
};

} // namespace

Texts seeds() {
    using enum Step;
    // Text-like rows that then change a little, in each framing.
    Texts seeds;
    for (int framing = 0; framing < static_cast<int>(FRAMINGS.size()); ++framing) {
        Steps steps;
        steps(Framing, {framing})(Rects, {200, 3, 1, 2})(Frame)(Move, {0, 5, 0, 12, 1})(Frame);
        steps(Command, {2, 0, 8, 0, 0, 0, 4, 0, 0, 0, 40, 0, 0, 0, 30, 0})(Rects, {60, 9, 2, 6});
        steps(Frame)(ChangeCommand, {0, 0, 0, 1, 0, 0, 40})(Frame);
        seeds.push_back(steps.bytes);
    }
    // Indices past the vertices, a command past the indices, lists cut short, call-backs.
    seeds.push_back(Steps{}(Rects, {10, 1, 0, 4})(Frame)(Index, {255, 0xFF, 0xFF})(
                        Frame)(ChangeIndex, {0, 3, 0, 0, 0x40})(Frame)(Cut, {0, 8})(Frame)
                        .bytes);
    seeds.push_back(Steps{}(List)(Rects, {40, 7, 7, 3})(Callback, {0})(Callback, {1})(
                        Command, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0, 0, 0xC0, 0x7F, 0, 0, 0})(
                        Vertex, {0, 0, 0, 0xFF, 0, 0, 0x80, 0x7F, 0, 1, 2, 3, 4})(Index, {0})(
                        Index, {1})(Index, {2})(Frame)(ChangeCommand, {0, 0, 2, 1})(Frame)
                        .bytes);
    // A vertex offset of 2^31, past what an int holds, on a command that then takes rectangles.
    // The harness's own sums once overflowed on it; it stays here so that they never do again.
    seeds.push_back(std::string(
        "\x06\x06\x01\x03\xC8\x00\x02\x05\x00\x0C\x01\xBE\x06\x02\xC8\x03\x00\x00\x00\x80"
        "\x3F\x00\x05\x00\x0C\x01\x0B\x06\x02\xC8\x03\x01\x02\x0B\x07\x00\x05\xFF\xFF\x0B",
        40));
    return seeds;
}

/// A frame's end, many rectangles, floats that are not a number, endless or the largest, and an
/// index past any vertex.
Texts dictionary() {
    using namespace std::string_literals;
    return {"\x0B"s,
            "\x02\xFF"s,
            "\xFF\x00\x00\xC0\x7F"s,
            "\xFF\x00\x00\x80\x7F"s,
            "\xFF\x00\x00\x80\xFF"s,
            "\xFF\xFF\xFF\x7F\x7F"s,
            "\xFF\xFF"s,
            "\x04\xFF\xFF\xFF"s};
}

} // namespace tavrin::fuzz
