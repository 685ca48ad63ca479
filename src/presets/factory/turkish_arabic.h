#pragma once

#include "presets/factory/entry.h"

namespace tavrin::factory {

// clang-format off
inline constexpr Entry TURKISH_ARABIC[] = {
    {26, "Ud", "Oud", {
        {engine, "Sampler"}, {pn_bright, 0.9}, {pn_release, 0.25}, {pn_noise, 0},
        {reverb_size, 0.5},
        {volume, -4},
    }},
    {27, "Ud · Hicaz (A)", "Oud", {
        {engine, "Sampler"}, {pn_bright, 0.9}, {pn_release, 0.25}, {pn_noise, 0},
        {reverb_size, 0.5},
        {tuning, "Hicaz"}, {tuning_root, "A"}, {volume, -4},
    }},
    {28, "Ud · Rast ¼ (C)", "Oud", {
        {engine, "Sampler"}, {pn_bright, 0.9}, {pn_release, 0.25}, {pn_noise, 0},
        {reverb_size, 0.5},
        {tuning, "Rast ¼ (Arabic)"}, {volume, -4},
    }},
    {29, "Kanun", "Kanun", {
        {engine, "Sampler"}, {pn_bright, 0.9}, {pn_release, 0.4}, {pn_noise, 0},
        {reverb_size, 0.5},
        {volume, -4},
    }},
    {30, "Kanun · Rast (G)", "Kanun", {
        {engine, "Sampler"}, {pn_bright, 0.9}, {pn_release, 0.4}, {pn_noise, 0},
        {reverb_size, 0.5},
        {tuning, "Rast"}, {tuning_root, "G"}, {volume, -4},
    }},
    {31, "Kanun · Uşşak (A)", "Kanun", {
        {engine, "Sampler"}, {pn_bright, 0.9}, {pn_release, 0.4}, {pn_noise, 0},
        {reverb_size, 0.5},
        {tuning, "Uşşak"}, {tuning_root, "A"}, {volume, -4},
    }},
    {32, "Qanun · Bayati ¼ (D)", "Kanun", {
        {engine, "Sampler"}, {pn_bright, 0.9}, {pn_release, 0.4}, {pn_noise, 0},
        {reverb_size, 0.5},
        {tuning, "Bayati ¼"}, {tuning_root, "D"}, {volume, -4},
    }},
    {33, "Bağlama (Saz)", "Baglama", {
        {engine, "Sampler"}, {pn_bright, 0.9}, {pn_release, 0.3}, {pn_noise, 0},
        {reverb_size, 0.5},
        {volume, -4},
    }},
    {34, "Bağlama · Hüseyni (A)", "Baglama", {
        {engine, "Sampler"}, {pn_bright, 0.9}, {pn_release, 0.3}, {pn_noise, 0},
        {reverb_size, 0.5},
        {tuning, "Hüseyni"}, {tuning_root, "A"}, {volume, -4},
    }},
    {35, "Ney", "Ney", {
        {engine, "Sampler"}, {pn_bright, 0.9}, {pn_release, 0.35}, {pn_noise, 0},
        {reverb_predelay, 30}, {reverb_size, 0.85}, {reverb_damp, 0.45}, {reverb_mix, 0.32},
        {volume, -4},
    }},
    {36, "Ney · Hicaz (A)", "Ney", {
        {engine, "Sampler"}, {pn_bright, 0.9}, {pn_release, 0.35}, {pn_noise, 0},
        {reverb_predelay, 30}, {reverb_size, 0.85}, {reverb_damp, 0.45}, {reverb_mix, 0.32},
        {tuning, "Hicaz"}, {tuning_root, "A"}, {volume, -4},
    }},
    {37, "Darbuka & Def", "Middle Eastern Percussion", {
        {engine, "Sampler"}, {pn_bright, 0.9}, {pn_release, 0.3}, {pn_noise, 0},
        {reverb_size, 0.35}, {reverb_mix, 0.1},
        {volume, -3},
    }},
};
// clang-format on

} // namespace tavrin::factory
