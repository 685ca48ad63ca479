#!/usr/bin/env python3
"""Works out, from the randomizer's rules alone, the patches that randomize_test.cpp expects.

    python3 tests/presets/randomize_draws.py [seed ...]

For each seed it prints the plain values and the knob positions (the normalized values given to
set_norm) in the order they are drawn. It shares no code with the plug-in: the generator is a
64-bit xorshift (13, 7, 17), and a draw is its state shifted right by 11, rounded to a 32-bit float
and scaled by 2^-53.
"""

import math
import struct
import sys

MASK = (1 << 64) - 1


def f32(x):
    """x rounded to the nearest 32-bit float, ties to even."""
    return struct.unpack("f", struct.pack("f", x))[0]


class Dice:
    def __init__(self, seed):
        self.state = (seed | 1) & MASK

    def draw(self):
        x = self.state
        x ^= (x << 13) & MASK
        x ^= x >> 7
        x ^= (x << 17) & MASK
        self.state = x
        return f32(x >> 11) * 2.0**-53


def patch(seed):
    """(row, "plain" or "knob", value) for every row that a call sets."""
    dice = Dice(seed)
    rows = []

    def plain(row, value):
        rows.append((row, "plain", value))

    def knob(row, lowest, span):
        rows.append((row, "knob", f32(lowest + f32(span * dice.draw()))))

    def floor_of(count):
        return math.floor(f32(count * dice.draw()))

    def pick(row, options):
        plain(row, options[floor_of(len(options)) % len(options)])

    for row in ("osc1_wave", "osc2_wave"):
        plain(row, min(floor_of(4), 4))
    for row in ("osc1_pw", "osc2_pw"):
        knob(row, 0.2, 0.6)
    plain("osc1_uni", min(floor_of(7) + 1, 7))
    plain("osc2_uni", min(floor_of(4) + 1, 7))
    for row in ("osc1_detune", "osc2_detune"):
        knob(row, 0, 0.6)
    pick("osc2_oct", (-1, 0, 0, 1))
    pick("osc2_semi", (0, 0, 7, 12, -5))
    plain("osc2_fine", f32(f32(dice.draw() - 0.5) * 30))

    knob("osc1_level", 0.6, 0.4)
    knob("osc2_level", 0, 0.8)
    for row, threshold, span in (("sub_level", 0.6, 0.6), ("noise_level", 0.8, 0.3)):
        if dice.draw() > f32(threshold):
            knob(row, 0, span)
        else:
            rows.append((row, "knob", 0.0))
    plain("filt_type", min(floor_of(5), 8) if dice.draw() > f32(0.7) else 0)
    knob("cutoff", 0.35, 0.5)
    knob("reso", 0, 0.7)
    knob("filt_env_amt", 0.4, 0.5)

    for row in ("f_attack", "f_decay", "f_release", "a_attack", "a_decay", "a_release"):
        knob(row, 0, 0.65)
    knob("f_sustain", 0, 1)
    knob("a_sustain", 0.3, 0.7)

    for row in ("lfo1_shape", "lfo2_shape"):
        plain(row, min(floor_of(5), 5))
    knob("lfo1_rate", 0.3, 0.5)
    knob("lfo2_rate", 0, 0.6)
    plain("m1_src", 1)
    pick("m1_dst", (8, 4, 11, 1))  # Cutoff, Osc1 PW, Pan, Pitch
    plain("m1_amt", f32(f32(dice.draw() - 0.5) * 0.4))
    return rows


def main():
    for seed in [int(text) for text in sys.argv[1:]] or [123456919, 123456793]:
        print(f"seed {seed}")
        for row, how, value in patch(seed):
            print(f"  {row:13} {how:5} {value:.5g}")


if __name__ == "__main__":
    main()
