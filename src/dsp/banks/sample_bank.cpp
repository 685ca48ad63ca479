/*
 * Picks the loader for a path by its extension, and decides how many seconds of a region's sample
 * to keep.
 */
#include "dsp/banks/sample_bank.h"

#include <algorithm>
#include <cmath>

namespace tavrin {

Result<SampleBank> SampleBank::load(const Path& path, LoadProgress& progress) {
    return has_extension(path, "sfz") ? load_sfz(path, progress)
                                      : load_piano_folder(path, progress);
}

float seconds_to_keep(const SampleRegion& region) {
    constexpr float release = 4, shortest = 5, longest = 22;
    constexpr float lowest_key = 21, keys_per_halving = 26;
    if (region.release) return release;
    // Each 26 keys halve the time: key 21 keeps 22 s, key 47 keeps 11 s and key 73 keeps 5.5 s,
    // while keys from 77 up stay at 5 s.
    const float halvings = (region.pitch_keycenter - lowest_key) / keys_per_halving;
    return std::clamp(longest * std::exp2(-halvings), shortest, longest);
}

} // namespace tavrin
