#pragma once

#include "formats/byte_source.h"

#include <cstdint>
#include <memory>
#include <span>
#include <variant>

namespace tavrin {

struct AudioFormat {
    std::size_t channels = 0; ///< At least 1.
    std::uint32_t rate = 0;   ///< In Hz, at least 1.

    /// How many frames to make room for: what the header announces, as far as the size of the
    /// file makes that believable.
    std::uint64_t expected_frames = 0;
};

/// Some frames, their channels interleaved; only a truncated file ends in part of one. Integers
/// of any width are shifted up to fill 32 bits. Floats are as stored, but NaN and infinity are 0.
using DecodedBlock = std::variant<std::span<const std::int32_t>, std::span<const float>>;

/// Decodes a block at a time, so that its user can stop at any point and memory does not depend
/// on the length of the file.
class AudioDecoder {
public:
    virtual ~AudioDecoder() = default;

    virtual const AudioFormat& format() const = 0;

    virtual bool at_end() const = 0;

    /// The next block, which may be empty and is valid until the next call. Not to be called at
    /// the end, or again after a failure.
    virtual Result<DecodedBlock> read_block() = 0;
};

/// Reads the header of a WAV file: PCM of 8 to 32 bits or 32-bit float, plain or extensible.
Result<std::unique_ptr<AudioDecoder>> open_wav(ByteSource source);

/// Reads the header of a FLAC file.
Result<std::unique_ptr<AudioDecoder>> open_flac(ByteSource source);

} // namespace tavrin
