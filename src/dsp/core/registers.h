#pragma once

#include <immintrin.h>

#include <cstddef>
#include <cstdint>

// The sound code is compiled once for each instruction set (cmake/instruction_sets.cmake), and
// this is the only file that knows which. Both halves give the same bits.

namespace tavrin::reg {

#ifdef __AVX2__
inline constexpr std::size_t WIDTH = 8;
#else
inline constexpr std::size_t WIDTH = 4;
#endif

using Float [[gnu::vector_size(WIDTH * sizeof(float))]] = float;
using Int [[gnu::vector_size(WIDTH * sizeof(std::int32_t))]] = std::int32_t;

/// The two floats at `a`, then the two at `b`.
inline __m128 load_pairs(const float* a, const float* b) {
    const __m128 low = _mm_castsi128_ps(_mm_loadu_si64(a));
    return _mm_loadh_pi(low, reinterpret_cast<const __m64*>(b));
}

// clang-format off
#ifdef __AVX2__

inline Float min(Float a, Float b) { return _mm256_min_ps(a, b); }
inline Float max(Float a, Float b) { return _mm256_max_ps(a, b); }
inline Float sqrt(Float x) { return _mm256_sqrt_ps(x); }
inline Int truncate(Float x) { return Int(_mm256_cvttps_epi32(x)); }
inline Int nearest(Float x) { return Int(_mm256_cvtps_epi32(x)); }
inline Float floor(Float x) { return _mm256_floor_ps(x); }
inline int signs(Int x) { return _mm256_movemask_ps(Float(x)); }
inline Float select(Int mask, Float a, Float b) { return _mm256_blendv_ps(b, a, Float(mask)); }

// These work within each group of four lanes.
inline Float zip_low(Float a, Float b) { return _mm256_unpacklo_ps(a, b); }
inline Float zip_high(Float a, Float b) { return _mm256_unpackhi_ps(a, b); }
inline Float evens(Float a, Float b) { return _mm256_shuffle_ps(a, b, 0x88); }
inline Float odds(Float a, Float b) { return _mm256_shuffle_ps(a, b, 0xDD); }

/// A register from `quad(0)`, `quad(4)`, ..., each giving the four lanes that start there.
template <class Function>
inline Float from_quads(Function quad) { return _mm256_set_m128(quad(4), quad(0)); }

#else

inline Float min(Float a, Float b) { return _mm_min_ps(a, b); }
inline Float max(Float a, Float b) { return _mm_max_ps(a, b); }
inline Float sqrt(Float x) { return _mm_sqrt_ps(x); }
inline Int truncate(Float x) { return Int(_mm_cvttps_epi32(x)); }
inline Int nearest(Float x) { return Int(_mm_cvtps_epi32(x)); }
inline Float floor(Float x) {
    const Float whole = __builtin_convertvector(truncate(x), Float);
    return whole + __builtin_convertvector(whole > x, Float); // true is -1
}
inline int signs(Int x) { return _mm_movemask_ps(Float(x)); }
inline Float select(Int mask, Float a, Float b) { return Float((mask & Int(a)) | (~mask & Int(b))); }

inline Float zip_low(Float a, Float b) { return _mm_unpacklo_ps(a, b); }
inline Float zip_high(Float a, Float b) { return _mm_unpackhi_ps(a, b); }
inline Float evens(Float a, Float b) { return _mm_shuffle_ps(a, b, 0x88); }
inline Float odds(Float a, Float b) { return _mm_shuffle_ps(a, b, 0xDD); }

template <class Function>
inline Float from_quads(Function quad) { return quad(0); }

#endif
// clang-format on

} // namespace tavrin::reg
