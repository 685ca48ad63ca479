/*
 * Loads an SFZ instrument in stages. `read_instrument` turns the text into regions and a list of
 * distinct files, without decoding audio. The regions are then thinned and their velocity gaps
 * filled, and `decode_samples` reads just the files that the remaining regions point to. Loops can
 * be checked only after that, when the real lengths are known, and the gain is worked out from the
 * decoded samples. An index into the file list is also the index into `SampleBank::samples`, so
 * neither may be reordered alone.
 */
#include "dsp/banks/layers.h"
#include "dsp/banks/loudness.h"
#include "dsp/banks/sample_bank.h"
#include "dsp/banks/sfz_region.h"
#include "util/numeric.h"
#include "util/text.h"

#include <algorithm>
#include <map>

namespace tavrin {
namespace {

/// Interpolation reads a little beyond the end of a loop.
constexpr std::size_t FRAMES_AFTER_LOOP = 8;
constexpr std::size_t SHORTEST_LOOP = 17;

/// A sample file, and how its end is to be treated. Where regions disagree, the last one counts.
struct SampleFile {
    // In frames. The end is exclusive: the last frame of the loop is `end - 1`.
    struct Loop {
        std::size_t start, end;
    };

    Path path;
    std::optional<Loop> loop;
    float crossfade_seconds = 0;
};

/// An instrument before any audio is read. Each file is listed once.
struct Instrument {
    std::vector<SampleFile> files;
    std::vector<SampleRegion> regions;
};

/// Libraries are mostly written on Windows, and often converted without a change to their text.
std::optional<Path> find_sample(const Path& folder, std::string name) {
    std::ranges::replace(name, '\\', '/');
    Path path = folder / name;
    // `replace_extension` changes `path` itself, so what is returned is the variant that was
    // found. "Samples\C4.wav" is tried as "Samples/C4.wav", then as "Samples/C4.flac".
    if (path_exists(path) || path_exists(path.replace_extension("flac")) ||
        path_exists(path.replace_extension("wav")))
        return path;
    return std::nullopt;
}

Result<Instrument> read_instrument(const Path& path, const LoadProgress& progress) {
    const Result<std::string> text = read_text_file(path);
    if (!text) return Failure(text.error());
    // Refers to `text`, which has to outlive it. The instrument holds only copies, so it can be
    // returned.
    const SfzText sfz(*text);

    Instrument instrument;
    std::map<Path, std::size_t> file_indices;
    for (const SfzText::Region& opcodes : sfz.regions()) {
        if (progress.cancelled.load()) return cancellation();
        const auto name = opcodes.text("sample");
        std::optional<SampleRegion> region = read_sfz_region(opcodes);
        if (!name || !region) continue;
        const auto found =
            find_sample(path.parent_path(), std::string(sfz.default_path()).append(*name));
        // A missing file costs only its own region. The load fails further down if no region is
        // left.
        if (!found) continue;

        // A new path gets the next free index; a known one keeps the index it has, so that regions
        // share one decoded sample.
        const auto [entry, is_new] = file_indices.try_emplace(*found, instrument.files.size());
        if (is_new) instrument.files.push_back({.path = *found});
        region->sample = entry->second;
        instrument.regions.push_back(*region);

        SampleFile& file = instrument.files[region->sample];
        // A region without a loop does not clear the loop that an earlier region set for the same
        // file.
        if (region->loop_on) file.loop = {region->loop_start, region->loop_end};
        file.crossfade_seconds = opcodes.number("loop_crossfade").value_or(file.crossfade_seconds);
    }
    if (instrument.regions.empty()) return Failure("no playable regions in " + path.native());
    return instrument;
}

Result<Sample> read_looped(const SampleFile& file, SampleFile::Loop loop,
                           const LoadProgress& progress) {
    // The minimum comes before the addition, which could otherwise overflow for a huge loop end. A
    // loop that ends at 100000 has 100008 frames read.
    const std::size_t limit = std::min(loop.end, Sample::MAX_FRAMES) + FRAMES_AFTER_LOOP;
    Result<Sample> sample = read_audio(file.path, limit, progress);
    // Leaves the sample as it is if the file ends before the loop does; `drop_impossible_loops`
    // then turns the loop off.
    if (sample) sample->crossfade_loop(loop.start, loop.end, file.crossfade_seconds);
    return sample;
}

Result<Sample> read_unlooped(const SampleFile& file, float seconds, const LoadProgress& progress) {
    Result<AudioFile> audio = open_audio(file.path);
    if (!audio) return Failure(audio.error());
    // The limit depends on the rate, so the file is opened before decoding instead of through
    // `read_audio`. At 44100 Hz, 22 s are 970200 frames.
    const auto limit =
        saturate<std::size_t>(seconds * static_cast<float>(audio->decoder->format().rate));
    Result<Sample> sample = decode_audio(*audio, limit, progress);
    // A sample below the limit was read to its end and keeps its natural ending.
    if (sample && sample->frames() >= limit) sample->fade_out();
    return sample;
}

/// Reads the files that the bank's regions use.
Result<void> decode_samples(SampleBank& bank, const std::vector<SampleFile>& files,
                            LoadProgress& progress) {
    std::map<std::size_t, const SampleRegion*> first_users;
    // `try_emplace` keeps the first region of each file, and that region alone decides how many
    // seconds are read. The pointers hold as long as `bank.regions` is not changed.
    for (const SampleRegion& region : bank.regions) first_users.try_emplace(region.sample, &region);

    // Files that no region uses any more keep this placeholder, so that the indices of the others
    // stay right. It is not counted in `bytes`.
    bank.samples.assign(files.size(), Sample::silence());
    float done = 0;
    for (const auto& [index, region] : first_users) {
        const SampleFile& file = files[index];
        Result<Sample> sample = file.loop ? read_looped(file, *file.loop, progress)
                                          : read_unlooped(file, seconds_to_keep(*region), progress);
        if (!sample) return Failure(sample.error());
        bank.bytes += sample->bytes();
        bank.samples[index] = std::move(*sample);
        progress.fraction.store(++done / static_cast<float>(first_users.size()));
    }
    return {};
}

void drop_impossible_loops(SampleBank& bank) {
    // The subtraction cannot wrap, since `read_frames` leaves either both bounds at 0 or an end
    // that is not before the start. A loop from 1000 to 1016 is dropped as too short, and one to
    // 1017 is kept if the sample reaches that far.
    for (SampleRegion& region : bank.regions)
        if (region.loop_end > bank.samples[region.sample].frames() ||
            region.loop_end - region.loop_start < SHORTEST_LOOP)
            region.loop_on = false;
}

} // namespace

Result<SampleBank> SampleBank::load_sfz(const Path& path, LoadProgress& progress) {
    Result<Instrument> instrument = read_instrument(path, progress);
    if (!instrument) return Failure(instrument.error());

    SampleBank bank{.regions = std::move(instrument->regions), .name = display_stem(path)};
    thin_layers(bank.regions);
    fill_velocity_gaps(bank.regions);
    if (const Result<void> decoded = decode_samples(bank, instrument->files, progress); !decoded)
        return Failure(decoded.error());
    drop_impossible_loops(bank);

    bank.gain = normalisation(bank.samples, bank.regions);
    // SFZ has no way to say that an instrument is a piano, but its path usually does.
    if (ascii_lower(path.native()).find("piano") != std::string::npos)
        bank.undamped_from = FIRST_UNDAMPED_PIANO_NOTE;
    return bank;
}

} // namespace tavrin
