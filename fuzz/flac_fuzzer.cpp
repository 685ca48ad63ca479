// A FLAC file as the looped sample of an SFZ instrument.

#include "fuzzer.h"
#include "listen.h"
#include "support/audio_files.h"

#include <boost/crc.hpp>

#include <algorithm>
#include <bit>

namespace tavrin::fuzz {
namespace {

// Fourteen sync bits, a reserved zero, and a zero for blocks of fixed size. Frames that begin 0xFF
// 0xF9, for variable sizes, are not found.
constexpr std::string_view FRAME_SYNC = "\xFF\xF8";

/// The bytes of a frame's header before its checksum.
std::size_t header_size(std::span<const std::uint8_t> frame) {
    // Block size codes 6 and 7 put the size itself after the frame number, in one or two bytes.
    const int block_size_code = frame[2] >> 4;
    const int rate_code = frame[2] & 0x0F;
    // The frame number is coded like UTF-8, where the leading ones of the first byte give its
    // length: 0x45 has none and takes one byte, 0xC2 has two and takes two. This reads the fifth
    // byte, so the caller must have checked that there is one.
    const int frame_number = std::max(std::countl_one(frame[4]), 1);
    const int block_size = block_size_code == 6 || block_size_code == 7 ? block_size_code - 5 : 0;
    const int rate = rate_code >= 12 ? std::min(rate_code - 11, 2) : 0;
    return 4 + frame_number + block_size + rate;
}

// The first size test must come first, as header_size() reads five bytes. The three bytes beyond
// the header are its CRC-8 and the frame's closing CRC-16. The CRC-8 is stored first because the
// CRC-16 covers it too.
void repair_checksums(std::span<std::uint8_t> frame) {
    if (frame.size() < 5 || frame.size() < header_size(frame) + 3) return;
    frame[header_size(frame)] =
        boost::crc<8, 0x07, 0, 0, false, false>(&frame[0], header_size(frame));
    const auto sum = boost::crc<16, 0x8005, 0, 0, false, false>(&frame[0], frame.size() - 2);
    frame[frame.size() - 2] = static_cast<std::uint8_t>(sum >> 8);
    frame[frame.size() - 1] = static_cast<std::uint8_t>(sum);
}

// Takes a frame to run from one sync code to the next, or to the file's end. When no more is
// found, npos is the largest size, so min() clamps it to the file's size and the loop ends.
void repair_frames(std::span<std::uint8_t> file) {
    const std::string_view bytes(reinterpret_cast<const char*>(file.data()), file.size());
    for (std::size_t start = bytes.find(FRAME_SYNC); start < bytes.size();) {
        const std::size_t end = std::min(bytes.find(FRAME_SYNC, start + 1), bytes.size());
        repair_checksums(file.subspan(start, end - start));
        start = end;
    }
}

} // namespace

// Each input replaces note.flac, while the instrument that names it is written once and its path
// kept.
void run(std::string_view input) {
    sandbox().write("note.flac", input);
    static const Path instrument = sandbox().write(
        "set.sfz", "<region> sample=note.flac pitch_keycenter=60 loop_mode=loop_continuous "
                   "loop_start=20 loop_end=9000 loop_crossfade=0.01");
    perform_sample_set(instrument);
}

Texts seeds() {
    const std::vector<double> wave = test::sine_wave(96, 13.7);
    return {test::flac_file(wave),
            test::flac_file(wave, {.channels = 2, .rate = 44100, .bits = 24}),
            test::flac_file(wave, {.channels = 8, .rate = 1234, .bits = 8}),
            test::flac_file(wave, {.channels = 2, .bits = 32}),
            test::flac_file(std::vector<double>(10'000, 0.25))};
}

Texts dictionary() {
    return {"fLaC", "ID3", std::string(FRAME_SYNC)};
}

} // namespace tavrin::fuzz

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

/// Hardly any mutated frame would get past its checksums, so most mutants have them put right.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t room, unsigned seed) {
    size = LLVMFuzzerMutate(data, size, room);
    // This has to follow the mutation, which changes both the bytes and the size. One seed in
    // eight leaves the checksums as they fell, so that the reader's handling of wrong ones is
    // reached too.
    if (seed % 8 != 0) tavrin::fuzz::repair_frames({data, size});
    return size;
}
