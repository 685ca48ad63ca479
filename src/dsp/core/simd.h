#pragma once

#include "dsp/core/registers.h"

#include <array>
#include <cstring>
#include <functional>
#include <limits>
#include <utility>

// Eight numbers side by side, with the operators of one. What a lane stands for (a voice, a frame,
// a unison copy, a delay line) is up to the user.
//
// These types differ between instruction sets, so they stay out of every object that the engine
// shares with the rest of the plug-in.

namespace tavrin {

inline constexpr std::size_t LANES = 8;
inline constexpr std::size_t REGISTERS_PER_VECTOR = LANES / reg::WIDTH;

/// Applies an operation on registers to whole vectors.
template <class Out, class Operation, class... In>
inline Out per_register(Operation operation, const In&... in) {
    Out out;
#pragma GCC unroll 2
    for (std::size_t r = 0; r < REGISTERS_PER_VECTOR; ++r) out.regs[r] = operation(in.regs[r]...);
    return out;
}

/// What `Floats` and `Ints` have in common.
template <class Self, class Scalar, class Register>
struct Vector {
    Vector() = default;

    /// The same value in every lane. Implicit, so that a formula can mix vectors and constants.
    Vector(Scalar value) {
        for (Register& part : regs) part = value - Register{};
    }

    /// Lane i holds `lane(i)`.
    template <class Function>
    static Self generate(Function lane) {
        Self out;
        const auto fill = [&]<std::size_t... I>(std::index_sequence<I...>) {
#pragma GCC unroll 2
            for (std::size_t r = 0; r < REGISTERS_PER_VECTOR; ++r)
                out.regs[r] = Register{lane(r * reg::WIDTH + I)...};
        };
        fill(std::make_index_sequence<reg::WIDTH>{});
        return out;
    }

    static Self load(const Scalar* source) {
        Self out;
        for (std::size_t r = 0; r < REGISTERS_PER_VECTOR; ++r)
            std::memcpy(&out.regs[r], source + r * reg::WIDTH, sizeof(Register));
        return out;
    }

    void store(Scalar* target) const {
        for (std::size_t r = 0; r < REGISTERS_PER_VECTOR; ++r)
            std::memcpy(target + r * reg::WIDTH, &regs[r], sizeof(Register));
    }

    Scalar operator[](std::size_t lane) const {
        return regs[lane / reg::WIDTH][lane % reg::WIDTH];
    }
    void set(std::size_t lane, Scalar value) {
        regs[lane / reg::WIDTH][lane % reg::WIDTH] = value;
    }

    friend Self operator+(Self a, Self b) {
        return per_register<Self>(std::plus{}, a, b);
    }
    friend Self operator-(Self a, Self b) {
        return per_register<Self>(std::minus{}, a, b);
    }
    friend Self operator*(Self a, Self b) {
        return per_register<Self>(std::multiplies{}, a, b);
    }
    friend Self operator-(Self a) {
        return per_register<Self>(std::negate{}, a);
    }
    friend Self& operator+=(Self& a, Self b) {
        return a = a + b;
    }
    friend Self& operator-=(Self& a, Self b) {
        return a = a - b;
    }
    friend Self& operator*=(Self& a, Self b) {
        return a = a * b;
    }

    Register regs[REGISTERS_PER_VECTOR];
};

/// A yes or no for each lane.
struct Mask {
    friend Mask operator&(Mask a, Mask b) { return per_register<Mask>(std::bit_and{}, a, b); }
    friend Mask operator|(Mask a, Mask b) { return per_register<Mask>(std::bit_or{}, a, b); }
    friend Mask operator~(Mask a) { return per_register<Mask>(std::bit_not{}, a); }

    /// Bit i is set where lane i is.
    unsigned bits() const {
        int all = 0;
        for (std::size_t r = 0; r < REGISTERS_PER_VECTOR; ++r)
            all |= reg::signs(regs[r]) << (r * reg::WIDTH);
        return static_cast<unsigned>(all);
    }

    bool any() const { return bits() != 0; }
    bool operator[](std::size_t lane) const { return (bits() >> lane & 1) != 0; }

    reg::Int regs[REGISTERS_PER_VECTOR];
};

struct Ints : Vector<Ints, std::int32_t, reg::Int> {
    using Vector::Vector;

    friend Ints operator&(Ints a, Ints b) { return per_register<Ints>(std::bit_and{}, a, b); }
    friend Ints operator<<(Ints a, int bits) {
        return per_register<Ints>([=](reg::Int x) { return x << bits; }, a);
    }
    friend Ints operator>>(Ints a, int bits) {
        return per_register<Ints>([=](reg::Int x) { return x >> bits; }, a);
    }
    friend Mask operator==(Ints a, Ints b) {
        return per_register<Mask>([](reg::Int x, reg::Int y) { return x == y; }, a, b);
    }
};

struct Floats : Vector<Floats, float, reg::Float> {
    using Vector::Vector;

    friend Floats operator/(Floats a, Floats b) {
        return per_register<Floats>(std::divides{}, a, b);
    }
    friend Mask operator<(Floats a, Floats b) {
        return per_register<Mask>([](reg::Float x, reg::Float y) { return x < y; }, a, b);
    }
    friend Mask operator<=(Floats a, Floats b) {
        return per_register<Mask>([](reg::Float x, reg::Float y) { return x <= y; }, a, b);
    }
    friend Mask operator>(Floats a, Floats b) { return b < a; }
    friend Mask operator>=(Floats a, Floats b) { return b <= a; }
};

/// Lane i holds `first + i`.
inline Floats counting_from(std::size_t first) {
    return Floats::generate([](std::size_t lane) { return static_cast<float>(lane); }) +
           static_cast<float>(first);
}

/// The mask of the lanes for which `test(lane)` holds.
template <class Test>
Mask lanes_where(Test test) {
    return Ints::generate([&](std::size_t lane) { return test(lane) ? 1 : 0; }) == 1;
}

// clang-format off
inline Floats min(Floats a, Floats b) { return per_register<Floats>(reg::min, a, b); }
inline Floats max(Floats a, Floats b) { return per_register<Floats>(reg::max, a, b); }
inline Floats sqrt(Floats x) { return per_register<Floats>(reg::sqrt, x); }
inline Floats abs(Floats x) { return max(x, -x); }

/// Set where `x` is a number and not an infinity: a NaN fails every comparison, and the magnitude
/// of an infinity is above the largest float.
inline Mask is_finite(Floats x) { return abs(x) <= std::numeric_limits<float>::max(); }

/// NaN gives `low`.
inline Floats clamp(Floats x, Floats low, Floats high) { return min(max(x, low), high); }

// These four are for magnitudes below 2^31.
inline Ints truncate(Floats x) { return per_register<Ints>(reg::truncate, x); }
inline Ints nearest(Floats x) { return per_register<Ints>(reg::nearest, x); }
inline Floats floor(Floats x) { return per_register<Floats>(reg::floor, x); }
inline Floats frac(Floats x) { return x - floor(x); }
// clang-format on

/// `a` where the mask is set, otherwise `b`.
inline Floats select(Mask mask, Floats a, Floats b) {
    return per_register<Floats>(reg::select, mask, a, b);
}

/// `x` where the mask is set, otherwise 0.
inline Floats only(Mask mask, Floats x) {
    return per_register<Floats>(
        [](reg::Int m, reg::Float v) { return reg::Float(m & reg::Int(v)); }, mask, x);
}

inline Floats to_floats(Ints x) {
    return per_register<Floats>([](reg::Int v) { return __builtin_convertvector(v, reg::Float); },
                                x);
}

inline Ints to_bits(Floats x) {
    return per_register<Ints>([](reg::Float v) { return reg::Int(v); }, x);
}

inline Floats from_bits(Ints x) {
    return per_register<Floats>([](reg::Int v) { return reg::Float(v); }, x);
}

inline float sum(Floats x) {
    return ((x[0] + x[4]) + (x[2] + x[6])) + ((x[1] + x[5]) + (x[3] + x[7]));
}

/// Two neighbouring values for each lane, as an interpolation needs them.
struct Neighbours {
    Floats first, second;
};

/// Lane i reads the two floats at `address(i)`.
template <class Address>
inline Neighbours gather_neighbours(Address address) {
    Neighbours out;
#pragma GCC unroll 2
    for (std::size_t r = 0; r < REGISTERS_PER_VECTOR; ++r) {
        const auto pairs_from = [&](std::size_t lane) {
            return reg::from_quads([&](std::size_t quad) {
                return reg::load_pairs(address(lane + quad), address(lane + quad + 1));
            });
        };
        const reg::Float a = pairs_from(r * reg::WIDTH);
        const reg::Float b = pairs_from(r * reg::WIDTH + 2);
        out.first.regs[r] = reg::evens(a, b);
        out.second.regs[r] = reg::odds(a, b);
    }
    return out;
}

/// `address(i)` points at four floats, and its j-th becomes lane i of `columns[j]`.
template <class Address>
inline void gather_quads(Address address, Floats* columns) {
#pragma GCC unroll 2
    for (std::size_t r = 0; r < REGISTERS_PER_VECTOR; ++r) {
        const auto load = [&](std::size_t i) {
            return reg::from_quads(
                [&](std::size_t quad) { return _mm_loadu_ps(address(r * reg::WIDTH + quad + i)); });
        };
        const reg::Float a = load(0), b = load(1), c = load(2), d = load(3);
        const reg::Float ac_low = reg::zip_low(a, c), ac_high = reg::zip_high(a, c);
        const reg::Float bd_low = reg::zip_low(b, d), bd_high = reg::zip_high(b, d);
        columns[0].regs[r] = reg::zip_low(ac_low, bd_low);
        columns[1].regs[r] = reg::zip_high(ac_low, bd_low);
        columns[2].regs[r] = reg::zip_low(ac_high, bd_high);
        columns[3].regs[r] = reg::zip_high(ac_high, bd_high);
    }
}

/// Swaps the axes of an 8 x 8 block, for example voices and frames: `row(i)` points at eight
/// floats, and its j-th becomes lane i of `columns[j]`.
template <class Row>
inline void transpose_rows(Row row, Floats* columns) {
    gather_quads(row, columns);
    gather_quads([&](std::size_t i) { return row(i) + 4; }, columns + 4);
}

/// The same, for eight consecutive vectors. The two ranges must not overlap.
inline void transpose(const Floats* rows, Floats* columns) {
    transpose_rows([=](std::size_t i) { return reinterpret_cast<const float*>(rows[i].regs); },
                   columns);
}

} // namespace tavrin
