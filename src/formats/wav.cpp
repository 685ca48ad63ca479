/*
 * Opens RIFF/WAVE files and unpacks their values into 32-bit integers or floats, channels
 * interleaved as stored. `open_wav` walks the chunks, keeps the `Layout` checked by `layout_of`,
 * and stops at the data chunk, so the fmt chunk has to come first and whatever follows the data is
 * not read. The source, now at the first value, moves into a `WavDecoder`, whose `read_block`
 * delivers it piece by piece. The divisions there rely on the checks made while opening.
 */
#include "formats/audio_decoder.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>

namespace tavrin {
namespace {

static_assert(std::endian::native == std::endian::little, "fields are copied as they are stored");

constexpr const char* TRUNCATED = "Failed to read enough bytes.";
constexpr const char* UNSUPPORTED = "the sample format is not supported";

constexpr std::uint16_t FORMAT_PCM = 1;
constexpr std::uint16_t FORMAT_FLOAT = 3;
constexpr std::uint16_t FORMAT_EXTENSIBLE = 0xFFFE;

constexpr std::size_t ID_SIZE = 4;
constexpr std::size_t CHUNK_HEADER_SIZE = 8;
// The frame size is a 16-bit field, so at least one whole frame fits in a block. With a smaller
// limit, `read_block` could round down to 0 bytes and never advance.
constexpr std::size_t BLOCK_BYTES = 65536; // no less than the largest frame

/// The fmt chunk as it is stored. Only the extensible format has the fields from `extra_size` on.
struct FmtChunk {
    // Every field falls on its natural alignment, so there is no padding: `extra_size` is at
    // offset 16 and the whole takes 40 bytes. Copying the stored bytes over it depends on that.
    std::uint16_t format, channels;
    std::uint32_t rate, bytes_per_second;
    std::uint16_t frame_size, bits;
    std::uint16_t extra_size, valid_bits;
    std::uint32_t channel_mask;
    std::uint16_t sub_format;
    char rest_of_sub_format[14];
};

/// How the values lie in the data chunk.
struct Layout {
    std::size_t channels;
    std::uint32_t rate;
    std::size_t width;  ///< Bytes in a value.
    // Can exceed `width`: 24-bit stereo with a frame size of 8 has a width of 3 and a stride of 4.
    std::size_t stride; ///< Bytes from one value to the next.
    bool is_float;
};

// The bytes may be unaligned, and fewer than `T` needs; the fields they do not reach stay 0. `T`
// has to be a plain type that can be filled byte by byte.
template <class T>
T copy_from(std::string_view bytes) {
    T value{};
    std::ranges::copy(bytes.substr(0, sizeof value), reinterpret_cast<char*>(&value));
    return value;
}

Result<Layout> layout_of(const FmtChunk& fmt) {
    const bool extensible = fmt.format == FORMAT_EXTENSIBLE;
    // Comes first because the channel count is a divisor further down.
    if (fmt.channels == 0) return Failure("file contains zero channels");
    if (fmt.rate == 0) return Failure("sample rate is 0");

    // The extensible format keeps the real format code in the first two bytes of its sub-format.
    const std::uint16_t format = extensible ? fmt.sub_format : fmt.format;
    if (format != FORMAT_PCM && format != FORMAT_FLOAT) return Failure(UNSUPPORTED);
    if (fmt.bits == 0) return Failure("bits per sample is 0");
    if (fmt.bits % 8 != 0) return Failure("bits per sample is not a multiple of 8");
    // At 48,000 Hz, 16-bit stereo has frames of 4 bytes and must state 192,000 bytes a second. The
    // product is taken in 64 bits so that it cannot wrap round to a matching value.
    if (fmt.frame_size % fmt.channels != 0 ||
        fmt.bytes_per_second != std::uint64_t{fmt.rate} * fmt.frame_size)
        return Failure("inconsistent fmt chunk");

    const Layout layout{.channels = fmt.channels,
                        .rate = fmt.rate,
                        .width = fmt.bits / 8U,
                        .stride = std::size_t{fmt.frame_size} / fmt.channels,
                        .is_float = format == FORMAT_FLOAT};
    // Also refuses a frame size of 0: the stride would be 0 and the width is at least 1. Later
    // code can therefore divide by the stride.
    if (layout.width > layout.stride || (extensible && fmt.valid_bits > fmt.bits))
        return Failure("sample bits exceeds size of sample");
    // Leaves floats of 4 bytes and integers of 1 to 4, the cases that `read_block` tells apart.
    if (layout.is_float ? fmt.bits != 32 : fmt.bits > 32) return Failure(UNSUPPORTED);
    return layout;
}

Result<Layout> read_fmt_chunk(ByteSource& source, std::size_t size) {
    // A chunk may be longer than the struct or, in the plain formats, shorter. A plain one of 16
    // bytes fills the fields up to `bits`.
    const std::size_t wanted = std::min(size, sizeof(FmtChunk));
    const std::string_view bytes = source.read(wanted);
    if (bytes.size() < wanted) return Failure(TRUNCATED);
    const auto fmt = copy_from<FmtChunk>(bytes);
    // The format code decides how much the chunk must hold: 40 bytes if extensible, otherwise 16.
    if (size < (fmt.format == FORMAT_EXTENSIBLE ? sizeof fmt : offsetof(FmtChunk, extra_size)))
        return Failure("invalid fmt chunk size");
    source.skip(size - wanted);
    return layout_of(fmt);
}

// Puts the value at the top of 32 bits, so that all widths share one scale: the bytes 34 12 become
// 0x12340000. At one byte, the middle value 0x80 becomes 0 once the top bit is flipped.
template <std::size_t Width>
std::int32_t integer_at(const char* bytes) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < Width; ++i)
        word |= std::uint32_t{static_cast<std::uint8_t>(bytes[i])} << 8 * (i + 4 - Width);
    if constexpr (Width == 1) word ^= 0x80000000; // the one width that is stored unsigned
    return static_cast<std::int32_t>(word);
}

// Infinities and NaN become silence. `memcpy` is used because the bytes need not be aligned for a
// float.
float float_at(const char* bytes) {
    float value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return std::isfinite(value) ? value : 0;
}

class WavDecoder final : public AudioDecoder {
public:
    // `format_` is computed from the members `source_` and `layout_`, so they must stay declared
    // before it; the parameter `source` has been moved from by then. The expected length goes by
    // what the input can still give if the chunk claims more.
    WavDecoder(ByteSource source, const Layout& layout, std::size_t data_size)
        : source_(std::move(source)), layout_(layout),
          unread_(data_size), format_{layout.channels, layout.rate,
                                      std::min(data_size, source_.remaining()) / frame_size()} {}

    const AudioFormat& format() const override { return format_; }

    bool at_end() const override { return unread_ == 0; }

    Result<DecodedBlock> read_block() override {
        // The values found before the input broke off were delivered by the previous call; the
        // failure follows on this one.
        if (truncated_) return Failure(TRUNCATED);
        // Rounded down to whole frames: with frames of 6 bytes a block is 10,922 * 6 = 65,532
        // bytes. `unread_` is a multiple of the frame size too, so the last block also ends on a
        // frame.
        const std::size_t wanted = std::min(unread_, BLOCK_BYTES / frame_size() * frame_size());
        const std::string_view bytes = source_.read(wanted);
        truncated_ = bytes.size() < wanted;
        unread_ -= bytes.size();

        if (layout_.is_float) return unpack<float_at>(bytes, floats_);
        switch (layout_.width) {
        case 1: return unpack<integer_at<1>>(bytes, integers_);
        case 2: return unpack<integer_at<2>>(bytes, integers_);
        case 3: return unpack<integer_at<3>>(bytes, integers_);
        default: return unpack<integer_at<4>>(bytes, integers_);
        }
    }

private:
    std::size_t frame_size() const { return layout_.channels * layout_.stride; }

    // `value_at` is a template argument, so each width gets its own loop. The result views
    // `values`, which the next block overwrites.
    template <auto value_at, class T>
    DecodedBlock unpack(std::string_view bytes, std::vector<T>& values) const {
        // Rounds down, so a value cut off by the end of the input is dropped and not read past.
        values.resize(bytes.size() / layout_.stride);
        const char* next = bytes.data();
        for (T& value : values) {
            value = value_at(next);
            next += layout_.stride;
        }
        return std::span<const T>(values);
    }

    ByteSource source_;
    Layout layout_;
    std::size_t unread_; ///< Bytes of the data chunk.
    AudioFormat format_;
    bool truncated_ = false;
    std::vector<std::int32_t> integers_;
    std::vector<float> floats_;
};

Result<void> read_riff_header(ByteSource& source) {
    const std::string_view header = source.read(CHUNK_HEADER_SIZE + ID_SIZE);
    // With four bytes at hand, a wrong tag is reported before a short file is. The size that
    // follows the tag is not consulted.
    if (header.size() >= ID_SIZE && !header.starts_with("RIFF"))
        return Failure("no RIFF tag found");
    if (header.size() < CHUNK_HEADER_SIZE + ID_SIZE) return Failure(TRUNCATED);
    if (!header.ends_with("WAVE")) return Failure("no WAVE tag found");
    return {};
}

Result<std::unique_ptr<AudioDecoder>> open_data_chunk(ByteSource source, const Layout& layout,
                                                      std::size_t size) {
    // Together with the next check, this makes the size a multiple of the frame size, which
    // `read_block` counts on.
    if (size % layout.stride != 0)
        return Failure("data chunk length is not a multiple of sample size");
    if (size / layout.stride % layout.channels != 0) return Failure("invalid data chunk length");
    return std::make_unique<WavDecoder>(std::move(source), layout, size);
}

} // namespace

Result<std::unique_ptr<AudioDecoder>> open_wav(ByteSource source) {
    if (const Result<void> riff = read_riff_header(source); !riff) return Failure(riff.error());

    std::optional<Layout> layout;
    // Each round returns or consumes a chunk header, so a file without a data chunk ends in the
    // short read below.
    while (true) {
        const std::string_view header = source.read(CHUNK_HEADER_SIZE);
        if (header.size() < CHUNK_HEADER_SIZE) return Failure(TRUNCATED);
        // Copied out now, since `header` is only valid until the next read.
        const auto size = copy_from<std::uint32_t>(header.substr(ID_SIZE));

        if (header.starts_with("data")) {
            if (!layout) return Failure("missing fmt chunk");
            return open_data_chunk(std::move(source), *layout, size);
        }
        if (header.starts_with("fmt ")) {
            const Result<Layout> found = read_fmt_chunk(source, size);
            if (!found) return Failure(found.error());
            layout = *found;
        } else {
            source.skip(size);
        }
        source.skip(size % 2); // chunks start at even offsets
    }
}

} // namespace tavrin
