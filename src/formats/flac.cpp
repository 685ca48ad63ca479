/*
 * Decodes FLAC through libFLAC's callbacks and hands out blocks of interleaved 32-bit values.
 * `open_flac` lets a decoder out only after `read_header` has accepted the metadata. Each
 * `read_block` then asks libFLAC for one step, during which it calls back for bytes, for the
 * decoded frame and for errors. The callbacks find the object through the context pointer and
 * leave their results in its members. The first error sticks, and makes the read and write
 * callbacks stop libFLAC.
 */
#include "formats/audio_decoder.h"

#include <FLAC/stream_decoder.h>

#include <algorithm>
#include <optional>

namespace tavrin {
namespace {

constexpr const char* BAD_HEADER = "invalid stream header";
constexpr const char* TRUNCATED = "unexpected end of stream";

/// Even a quiet recording hardly packs tighter. One that does still decodes in full.
constexpr std::uint64_t BELIEVABLE_FRAMES_PER_BYTE = 4;

// Statuses not listed share the default text, so one that this switch does not know still gets a
// message.
const char* describe(FLAC__StreamDecoderErrorStatus status) {
    switch (status) {
    case FLAC__STREAM_DECODER_ERROR_STATUS_LOST_SYNC: return "frame sync code missing";
    case FLAC__STREAM_DECODER_ERROR_STATUS_BAD_HEADER: return "invalid frame header";
    case FLAC__STREAM_DECODER_ERROR_STATUS_FRAME_CRC_MISMATCH: return "frame CRC mismatch";
    default: return "invalid frame";
    }
}

/// libFLAC pulls its input and pushes its output through callbacks, none of which may throw.
class FlacDecoder final : public AudioDecoder {
public:
    explicit FlacDecoder(ByteSource source) : source_(std::move(source)) {}

    // Must succeed before the first `read_block`. It gives `this` to libFLAC, so the object has to
    // stay at its address from here on.
    Result<void> read_header() {
        // Taken before libFLAC pulls anything, because `remaining` shrinks with each read.
        const std::uint64_t file_size = source_.remaining();
        if (!decoder_ || FLAC__stream_decoder_init_stream(
                             decoder_.get(), on_read, nullptr, nullptr, nullptr, nullptr, on_frame,
                             on_metadata, on_error, this) != FLAC__STREAM_DECODER_INIT_STATUS_OK)
            return system_failure(ENOMEM);
        // An error may have reached `on_error` although the call itself reports success, so both
        // are checked.
        if (!FLAC__stream_decoder_process_until_end_of_metadata(decoder_.get()) || error_)
            return Failure(BAD_HEADER);
        if (format_.channels == 0) return Failure("streaminfo block missing");
        if (format_.rate == 0) return Failure("sample rate is 0");

        // The announced length is only a claim. A file of 1,000 bytes that announces a million
        // frames is expected to hold 4,000, while `at_end` still goes by the million. An unknown
        // length gives 0.
        format_.expected_frames = std::min(announced_, file_size * BELIEVABLE_FRAMES_PER_BYTE);
        // With this room set aside, the `resize` in `take` never allocates, and so cannot throw
        // through libFLAC's C code.
        values_.reserve(FLAC__MAX_BLOCK_SIZE * format_.channels);
        return {};
    }

    const AudioFormat& format() const override { return format_; }

    /// Where the length is known, what follows the audio (often a tag) is never looked at.
    bool at_end() const override { return announced_ > 0 ? decoded_ >= announced_ : exhausted(); }

    Result<DecodedBlock> read_block() override {
        // Reached with the stream at its end only if fewer frames came than were announced; with
        // no announced length, `at_end` is already true here.
        if (exhausted()) return Failure(TRUNCATED);
        // Emptied so that `take` can recognise a second frame within one step. A step that merely
        // finds the end of the stream leaves it empty, and the block has no values.
        values_.clear();
        const bool decoded = FLAC__stream_decoder_process_single(decoder_.get()) != 0;
        if (error_ || !decoded) return Failure(error_ ? error_ : TRUNCATED);
        // A view of `values_`, which the next call overwrites.
        return std::span<const std::int32_t>(values_);
    }

private:
    bool exhausted() const {
        return FLAC__stream_decoder_get_state(decoder_.get()) == FLAC__STREAM_DECODER_END_OF_STREAM;
    }

    // Keeps the first reason, since later ones tend to follow from it. Once the input has run out,
    // any complaint is put down to the missing bytes.
    void fail(const char* error) {
        if (!error_) error_ = input_ended_ ? TRUNCATED : error;
    }

    void take(const FLAC__FrameHeader& header, const FLAC__int32* const channels[]) {
        // The loop below indexes `channels` by the count of the stream information, so a frame
        // with another count must not get there.
        if (header.channels != format_.channels) return fail("the number of channels changes");
        if (!values_.empty()) return fail("frames are missing"); // libFLAC is filling a gap
        // Keeps the block within the room that `read_header` reserved.
        if (header.blocksize > FLAC__MAX_BLOCK_SIZE) return fail("invalid frame header");

        values_.resize(header.blocksize * format_.channels);
        // Moves each sample to the top of 32 bits, so that all depths share one scale: at 16 bits
        // the shift is 16, and 0x4000 becomes 0x40000000.
        const unsigned shift = 32 - header.bits_per_sample;
        // Interleaves the separate channels. In stereo, sample 1 of channel 1 goes to index 1 * 2
        // + 1 = 3.
        for (std::size_t channel = 0; channel < format_.channels; ++channel)
            for (std::size_t i = 0; i < header.blocksize; ++i)
                values_[i * format_.channels + channel] = channels[channel][i] << shift;
        decoded_ += header.blocksize;
    }

    static FlacDecoder& self(void* context) { return *static_cast<FlacDecoder*>(context); }

    static FLAC__StreamDecoderReadStatus on_read(const FLAC__StreamDecoder*, FLAC__byte* target,
                                                 std::size_t* size, void* context) try {
        // Left to itself, libFLAC would search the rest of a damaged file for a good frame.
        if (self(context).error_) return FLAC__STREAM_DECODER_READ_STATUS_ABORT;
        // On entry `size` is the room in `target`; on return it must be the number of bytes put
        // there.
        const std::string_view bytes = self(context).source_.read(*size);
        std::ranges::copy(bytes, reinterpret_cast<char*>(target));
        *size = bytes.size();
        // A short read does not count as the end. Only an empty one does, on the next request.
        self(context).input_ended_ = bytes.empty();
        return bytes.empty() ? FLAC__STREAM_DECODER_READ_STATUS_END_OF_STREAM
                             : FLAC__STREAM_DECODER_READ_STATUS_CONTINUE;
    } catch (const std::bad_alloc&) {
        return FLAC__STREAM_DECODER_READ_STATUS_ABORT;
    }

    static FLAC__StreamDecoderWriteStatus on_frame(const FLAC__StreamDecoder*,
                                                   const FLAC__Frame* frame,
                                                   const FLAC__int32* const channels[],
                                                   void* context) {
        self(context).take(frame->header, channels);
        return self(context).error_ ? FLAC__STREAM_DECODER_WRITE_STATUS_ABORT
                                    : FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE;
    }

    /// Unless asked for more, libFLAC reports only the stream information.
    static void on_metadata(const FLAC__StreamDecoder*, const FLAC__StreamMetadata* metadata,
                            void* context) {
        // `data` is a union. Reading this member relies on no other kind of metadata block being
        // requested.
        const FLAC__StreamMetadata_StreamInfo& info = metadata->data.stream_info;
        self(context).format_ = {.channels = info.channels, .rate = info.sample_rate};
        self(context).announced_ = info.total_samples;
    }

    // Cannot stop libFLAC itself, having no return value. The next `on_read` or `on_frame` sees
    // `error_` and aborts.
    static void on_error(const FLAC__StreamDecoder*, FLAC__StreamDecoderErrorStatus status,
                         void* context) {
        self(context).fail(describe(status));
    }

    ByteSource source_;
    bool input_ended_ = false;
    AudioFormat format_;
    std::uint64_t announced_ = 0; ///< Frames; 0 where the encoder did not know.
    std::uint64_t decoded_ = 0;
    std::vector<std::int32_t> values_; ///< Has room for the largest block.
    const char* error_ = nullptr;      ///< The first.
    // Declared last, and so destroyed first, while the members that the callbacks use still exist.
    // The pointer is null if libFLAC could not allocate, which `read_header` checks.
    std::unique_ptr<FLAC__StreamDecoder, decltype(&FLAC__stream_decoder_delete)> decoder_{
        FLAC__stream_decoder_new(), FLAC__stream_decoder_delete};
};

} // namespace

Result<std::unique_ptr<AudioDecoder>> open_flac(ByteSource source) {
    // On the heap before the header is read: handing on the pointer leaves the address known to
    // libFLAC unchanged.
    auto decoder = std::make_unique<FlacDecoder>(std::move(source));
    if (const Result<void> header = decoder->read_header(); !header) return Failure(header.error());
    return decoder;
}

} // namespace tavrin
