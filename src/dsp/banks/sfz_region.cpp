/*
 * Translates the opcodes of one region into a `SampleRegion`, with units converted and defaults
 * filled in. `read_sfz_region` first settles keys and trigger and gives up on a region that cannot
 * be played; three helpers then fill in the conditions, the frames and the sound, each writing its
 * own fields. The opcode lookups already include inherited values, so nothing here deals with
 * groups.
 */
#include "dsp/banks/sfz_region.h"

#include "util/numeric.h"

#include <algorithm>
#include <cmath>

namespace tavrin {
namespace {

using Opcodes = SfzText::Region;

constexpr float PERCENT = 100;
constexpr float CENTS_PER_SEMITONE = 100;

std::int32_t key_bound(const Opcodes& opcodes, std::string_view opcode, std::int32_t otherwise) {
    // `key` wins over both bounds: with key=60, `lokey` and `hikey` are both 60, whatever else is
    // written.
    return opcodes.sfz_key_value("key").value_or(opcodes.sfz_key_value(opcode).value_or(otherwise));
}

void read_conditions(const Opcodes& opcodes, SampleRegion& region) {
    const auto velocity = [&](std::string_view opcode, float otherwise) {
        // Limited twice, as a byte still holds more than the highest velocity: 300 becomes 255 and
        // then 127.
        return std::min(saturate<std::uint8_t>(opcodes.number(opcode).value_or(otherwise)),
                        HIGHEST_VELOCITY);
    };
    const auto count = [&](std::string_view opcode) {
        // Positions count from 1, so 0 and negative numbers become 1.
        return std::max(saturate<std::uint32_t>(opcodes.number(opcode).value_or(1)), 1U);
    };
    region.lovel = velocity("lovel", 0);
    region.hivel = velocity("hivel", HIGHEST_VELOCITY);
    region.lorand = opcodes.number("lorand").value_or(0);
    region.hirand = opcodes.number("hirand").value_or(1);
    region.seq_length = count("seq_length");
    region.seq_position = count("seq_position");
}

void read_frames(const Opcodes& opcodes, SampleRegion& region) {
    const auto mode = opcodes.text("loop_mode");
    const auto start = opcodes.number("loop_start");
    const auto end = opcodes.number("loop_end");
    region.offset = saturate<std::size_t>(opcodes.number("offset").value_or(0));
    region.one_shot = mode == "one_shot";
    // Needs both bounds in the opcodes; otherwise the region plays without a loop. As the end is
    // greater than the start, `loop_end - loop_start` does not wrap later on.
    if ((mode == "loop_continuous" || mode == "loop_sustain") && start && end && *end > *start) {
        region.loop_on = true;
        region.loop_start = saturate<std::size_t>(*start);
        region.loop_end = saturate<std::size_t>(*end);
    }
}

void read_sound(const Opcodes& opcodes, SampleRegion& region) {
    region.pitch_keytrack = opcodes.number("pitch_keytrack").value_or(PERCENT) / PERCENT;
    // Both are folded into cents: tune=-10 with transpose=2 gives 190.
    region.tune = opcodes.number("tune").value_or(0) +
                  CENTS_PER_SEMITONE * opcodes.number("transpose").value_or(0);
    // From decibels to a linear factor: 0 gives 1, and -6 gives about 0.5.
    region.volume = std::pow(10.0F, opcodes.number("volume").value_or(0) / 20);
    region.amp_veltrack = opcodes.number("amp_veltrack").value_or(PERCENT) / PERCENT;
    region.rt_decay = opcodes.number("rt_decay").value_or(0);
    region.ampeg_attack = std::max(opcodes.number("ampeg_attack").value_or(0), 0.0F);

    const auto cutoff = opcodes.number("cutoff");
    // A cutoff without a type counts as low-pass. With any other type of filter, the region plays
    // unfiltered.
    if (cutoff && opcodes.text("fil_type").value_or("lpf").starts_with("lpf")) {
        region.filter_on = true;
        region.cutoff = *cutoff;
    }
}

} // namespace

std::optional<SampleRegion> read_sfz_region(const Opcodes& opcodes) {
    const std::int32_t lokey = key_bound(opcodes, "lokey", 0);
    const std::int32_t hikey = key_bound(opcodes, "hikey", HIGHEST_NOTE);
    const std::string_view trigger = opcodes.text("trigger").value_or("attack");
    // Tested before the bounds are narrowed to `Note`, since clamping would turn hikey=-1, which
    // means that no key plays the region, into key 0. A range from -1 to 60 does pass, and becomes
    // 0 to 60.
    if (hikey < 0 || lokey > HIGHEST_NOTE) return std::nullopt;
    if (trigger != "attack" && trigger != "release") return std::nullopt;

    SampleRegion region{
        .release = trigger == "release",
        .lokey = static_cast<Note>(std::max(lokey, 0)),
        .hikey = static_cast<Note>(std::min<std::int32_t>(hikey, HIGHEST_NOTE)),
        .pitch_keycenter =
            static_cast<float>(opcodes.sfz_key_value("pitch_keycenter").value_or(lokey)),
    };
    read_conditions(opcodes, region);
    read_frames(opcodes, region);
    read_sound(opcodes, region);
    return region;
}

} // namespace tavrin
