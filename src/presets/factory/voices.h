#pragma once

#include "presets/factory/entry.h"

namespace tavrin::factory {

// clang-format off
inline constexpr Entry VOICES[] = {
    {79, "Elven Choir", "Elven Choir Aah", {
        {engine, "Sampler"}, {pn_bright, 0.8}, {pn_width, 1}, {pn_vel_curve, 0.3},
        {pn_release, 1.2},
        {chorus_on, "On"}, {chorus_rate, 0.25}, {chorus_depth, 0.4}, {chorus_mix, 0.3},
        {reverb_predelay, 40}, {reverb_size, 0.92}, {reverb_damp, 0.35}, {reverb_mix, 0.38},
        {volume, -5},
    }},
    {80, "Elven Choir Ooh", "Elven Choir Ooh", {
        {engine, "Sampler"}, {pn_bright, 0.85}, {pn_width, 1}, {pn_vel_curve, 0.3},
        {pn_release, 1.3},
        {chorus_on, "On"}, {chorus_rate, 0.2}, {chorus_depth, 0.45}, {chorus_mix, 0.3},
        {reverb_predelay, 40}, {reverb_size, 0.92}, {reverb_damp, 0.3}, {reverb_mix, 0.4},
        {volume, -4},
    }},
    {81, "Elven Soprano", "Elven Soprano", {
        {engine, "Sampler"}, {pn_bright, 0.85}, {pn_width, 0.6}, {pn_vel_curve, 0.35},
        {pn_release, 0.9},
        {delay_on, "On"}, {delay_sync, "On"}, {delay_div, "1/4."}, {delay_fb, 0.35},
        {delay_mix, 0.14},
        {reverb_predelay, 30}, {reverb_size, 0.88}, {reverb_damp, 0.35}, {reverb_mix, 0.32},
        {volume, -5},
    }},
    {82, "Starlight Voices", "Elven Choir Ooh", {
        {engine, "Sampler"}, {pn_bright, 1}, {pn_width, 1}, {pn_vel_curve, 0.25}, {pn_release, 1.5},
        {chorus_on, "On"}, {chorus_rate, 0.35}, {chorus_depth, 0.6}, {chorus_mix, 0.4},
        {delay_on, "On"}, {delay_sync, "On"}, {delay_div, "1/4."}, {delay_fb, 0.55},
        {delay_mix, 0.24},
        {reverb_predelay, 60}, {reverb_size, 1}, {reverb_damp, 0.2}, {reverb_mix, 0.5},
        {volume, -4},
    }},
    {83, "Forest Hymn", "Elven Choir Aah", {
        {engine, "Sampler"}, {pn_bright, 0.45}, {pn_width, 0.9}, {pn_vel_curve, 0.3},
        {pn_release, 1.1},
        {chorus_on, "On"}, {chorus_rate, 0.15}, {chorus_depth, 0.3}, {chorus_mix, 0.2},
        {reverb_predelay, 25}, {reverb_size, 0.85}, {reverb_damp, 0.6}, {reverb_mix, 0.34},
        {volume, -4},
    }},
};
// clang-format on

} // namespace tavrin::factory
