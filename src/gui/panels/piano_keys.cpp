/*
 * Lays out a piano keyboard to fit the area, turns the mouse into key presses and paints the keys.
 * The layout is rebuilt on each call, so nothing has to be updated when the window is resized.
 * Mouse input goes to the Keyboard, while the lit keys come from Shared, so a key lights for any
 * note marked there. White keys are painted before black ones and hit-tested after them, so the
 * key on top is the one that answers.
 */
#include "gui/panels/piano_keys.h"

#include <fmt/format.h>

namespace tavrin::gui {
namespace {

constexpr int MIDDLE_C = 60;
constexpr float MIN_OCTAVE_WIDTH = 154;
constexpr float BLACK_KEY_SIZE = 0.62F; ///< Of a white key, in width and in length.
constexpr float MIN_VELOCITY = 0.2F;

struct Key {
    Note note;
    Rect rect;
};

struct Keys {
    explicit Keys(Rect area) {
        constexpr std::string_view OCTAVE = "wbwbwwbwbwbw";
        // A width of 800 gives 5 octaves: 36 white keys of about 22 each, from note 36 to note 96.
        // Even 9 octaves stay within the MIDI range, from 12 to 120.
        const int octaves = std::clamp(saturate<int>(area.width() / MIN_OCTAVE_WIDTH), 2, 9);
        const float width = area.width() / static_cast<float>(7 * octaves + 1);
        const Size black_size{BLACK_KEY_SIZE * width, BLACK_KEY_SIZE * area.height()};
        // Inclusive, to end on another C; this is the extra white key in `width`.
        for (int i = 0; i <= 12 * octaves; ++i) {
            const auto note = static_cast<Note>(MIDDLE_C - 12 * (octaves / 2) + i);
            // Each white key is cut off the left of the area, so at a black key area.left is the
            // border between its two white neighbours, on which it is centred.
            if (OCTAVE[i % 12] == 'w')
                white.push_back({note, area.cut_left(width)});
            else
                black.push_back(
                    {note, Rect::at({area.left - black_size.width / 2, area.top}, black_size)});
        }
    }

    // The pointer leads into this object's vectors and is valid only as long as they are.
    const Key* at(Point point) const {
        for (const std::vector<Key>* keys : {&black, &white})
            for (const Key& key : *keys)
                if (key.rect.contains(point)) return &key;
        return nullptr;
    }

    std::vector<Key> white, black;
};

void play(const Ui& ui, Rect rect, const Keys& keys, Keyboard& keyboard) {
    // Letting go and sliding off the keys both end in null, which releases the note.
    const Key* const key = ui.interact({"keys"}, rect).held ? keys.at(ui.pointer()) : nullptr;
    if (!key) return keyboard.release_mouse();
    // Lower on the key is louder: 70 down a key of length 100 gives 0.7, and the top edge gives
    // the minimum.
    const float towards_front = (ui.pointer().y - key->rect.top) / key->rect.height();
    keyboard.press_with_mouse(key->note, std::clamp(towards_front, MIN_VELOCITY, 1.0F));
}

struct KeyPainter {
    void paint_white(const Key& key) const {
        const bool held = shared.keys[key.note].load();
        Rect body = key.rect.shrunk(0.5F, 0);
        ui.fill(body, Color::hex(held ? 0x7BDEEF : 0xE4E7EC), 3, Corners::Bottom);
        ui.fill(body.cut_bottom(6), Color::hex(held ? 0x6EC7D7 : 0xC8CCD4), 3, Corners::Bottom);
        // Note 60 is labelled C4. The label is placed from key.rect, because `body` has lost its
        // bottom strip by now.
        if (key.note % 12 == 0)
            ui.text({body.center().x, key.rect.bottom - 9}, CENTER_BOTTOM,
                    fmt::format("C{}", key.note / 12 - 1), {9, Color::hex(0x6E6E6E)});
        paint_marks(key.note, body, key.rect.bottom - 22, Color::hex(0x0891B2));
    }

    void paint_black(const Key& key) const {
        const bool held = shared.keys[key.note].load();
        const Rect body = key.rect;
        ui.fill(body.moved(1.5F, 1.5F), BLACK.at(120), 3);
        ui.fill(body, Color::hex(held ? 0x218DA0 : 0x1A1C21), 3, Corners::Bottom);
        ui.fill({body.left + 2, body.bottom - 8, body.right - 2, body.bottom - 3},
                held ? WHITE.at(63) : Color::hex(0x343840), 2);
        paint_marks(key.note, body, body.bottom - 10, CYAN);
    }

    /// The strip on the keys that the computer plays, and the cents from equal temperament.
    void paint_marks(Note note, Rect body, float text_bottom, Color flat) const {
        if (keyboard.in_computer_range(note)) ui.fill(body.cut_top(3), ORANGE.at(204));
        // An offset of 0.5 reads "+50". Deviations under one cent are left out, as are those of
        // 1000 or more.
        const float cents = shared.tuning_offsets[note].load() * 100;
        if (std::abs(cents) >= 1 && std::abs(cents) < 1000)
            ui.text({body.center().x, text_bottom}, CENTER_BOTTOM, fmt::format("{:+.0f}", cents),
                    mono(7.5F, cents > 0 ? ORANGE : flat), body.width());
    }

    const Ui& ui;
    const Shared& shared;
    const Keyboard& keyboard;
};

} // namespace

void piano_keys(const Ui& ui, Rect rect, const Shared& shared, Keyboard& keyboard) {
    const Keys keys(rect);
    play(ui, rect, keys, keyboard);

    const KeyPainter painter{ui, shared, keyboard};
    ui.fill(rect.grown(2), BLACK.at(200), 4);
    for (const Key& key : keys.white) painter.paint_white(key);
    for (const Key& key : keys.black) painter.paint_black(key);
}

} // namespace tavrin::gui
