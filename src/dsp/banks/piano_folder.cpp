/*
 * Builds a playable bank from a folder of piano recordings whose file names tell the note and the
 * layer. The names become regions with key and velocity ranges, release regions join them, crowded
 * groups are thinned, and only then is audio decoded, so a file that no remaining region uses is
 * never read. Decoding changes each region from a file index to an index into the bank, so the
 * gain, which needs both the audio and the new indices, is worked out last.
 */
#include "dsp/banks/layers.h"
#include "dsp/banks/loudness.h"
#include "dsp/banks/sample_bank.h"
#include "dsp/banks/sample_names.h"
#include "dsp/banks/sample_sets.h"
#include "util/numeric.h"
#include "util/text.h"

#include <algorithm>
#include <map>

// Until it is decoded, a region's `sample` is the index of its file.

namespace tavrin {
namespace {

constexpr SampleRegion NOTE_REGION{.amp_veltrack = 0.73F};

/// The thud of a damper: 37 dB down, the same pitch on every key, and softer as the string dies.
constexpr SampleRegion RELEASE_REGION{.release = true,
                                      .pitch_keytrack = 0,
                                      .volume = 0.014125375F,
                                      .amp_veltrack = 0.82F,
                                      .rt_decay = 2};

/// Lengths are counted at this rate whatever the file's own, so memory does not depend on it.
constexpr float NOMINAL_RATE = 44100;

// Velocity 0 is counted too, hence the plus one.
constexpr std::size_t VELOCITY_COUNT = HIGHEST_VELOCITY + 1;

/// The files of each recorded note, by layer.
using Recordings = std::map<Note, std::multimap<std::uint32_t, std::size_t>>;

Recordings find_recordings(const std::vector<Path>& files) {
    // Two files that claim the same note and layer are both kept, and each later gets a velocity
    // range of its own.
    Recordings recordings;
    for (std::size_t file = 0; file < files.size(); ++file)
        if (const auto name = parse_name(files[file].filename().native()))
            recordings[name->note].emplace(name->layer, file);
    // The maps are sorted, so notes come out from low to high and the layers of a note by rising
    // number, which the next step takes as soft to loud.
    return recordings;
}

/// Each note reaches halfway to its neighbours, and its layers share the velocities equally.
std::vector<SampleRegion> note_regions(const Recordings& recordings) {
    std::vector<SampleRegion> regions;
    for (auto recorded = recordings.begin(); recorded != recordings.end(); ++recorded) {
        const auto& [note, layers] = *recorded;
        // Each note starts from a fresh copy, because the key limits below are set only where
        // there is a neighbour and would otherwise carry over from the note before.
        SampleRegion region = NOTE_REGION;
        region.pitch_keycenter = note;
        if (recorded != recordings.begin())
            region.lokey = static_cast<Note>((std::prev(recorded)->first + note + 1) / 2);
        if (std::next(recorded) != recordings.end())
            region.hikey = static_cast<Note>((note + std::next(recorded)->first) / 2);

        std::size_t place = 0;
        for (const auto& [layer, file] : layers) {
            // Multiplying before dividing makes each range begin where the last one ended. Three
            // layers over 128 velocities get 0 to 41, 42 to 84 and 85 to 127.
            const std::size_t first = VELOCITY_COUNT * place / layers.size();
            const std::size_t end = VELOCITY_COUNT * ++place / layers.size();
            region.sample = file;
            region.lovel = static_cast<std::uint8_t>(first);
            // With more layers than velocities, a share can be empty, with end equal to first. The
            // maximum then gives it one velocity, so hivel never falls below lovel.
            region.hivel = static_cast<std::uint8_t>(std::max(end, first + 1) - 1);
            regions.push_back(region);
        }
    }
    return regions;
}

void add_release_regions(const std::vector<Path>& files, std::vector<SampleRegion>& regions) {
    for (std::size_t file = 0; file < files.size(); ++file) {
        const std::optional<Note> note = parse_release_name(files[file].filename().native());
        if (!note) continue;
        SampleRegion& region = regions.emplace_back(RELEASE_REGION);
        region.sample = file;
        // Unlike a note, a release recording serves its own key only and is not stretched to the
        // neighbours.
        region.lokey = region.hikey = *note;
        region.pitch_keycenter = *note;
    }
}

/// One bad file among hundreds is only silent, but a piano without any note is a failure.
Result<void> decode_samples(SampleBank& bank, const std::vector<Path>& files,
                            LoadProgress& progress) {
    std::string first_error;
    bool has_note = false;
    for (SampleRegion& region : bank.regions) {
        const auto limit = saturate<std::size_t>(seconds_to_keep(region) * NOMINAL_RATE);
        Result<Sample> decoded = read_audio(files[region.sample], limit, progress);
        // Cancellation is tested before the result, so that a read cut short is not taken for a
        // bad file and replaced by silence.
        if (progress.cancelled.load()) return cancellation();
        if (!decoded && first_error.empty()) first_error = decoded.error();
        // Release regions do not count: a piano with nothing but damper sounds still fails.
        if (decoded && !region.release) has_note = true;

        // The file index has been used by now and is overwritten with the place of the sample
        // appended next. One sample is added for each region, silent or not, so the two lists stay
        // in step.
        region.sample = bank.samples.size();
        Sample& sample = bank.samples.emplace_back(std::move(decoded).value_or(Sample::silence()));
        sample.fade_out();
        bank.bytes += sample.bytes();
        // The new index is also the number of regions finished before this one, so the fraction
        // stays below 1 until the whole load has succeeded.
        progress.fraction.store(static_cast<float>(region.sample) /
                                static_cast<float>(bank.regions.size()));
    }
    // Without a single note, the first error met is the one reported; otherwise errors are
    // dropped.
    if (!has_note) return Failure(first_error);
    progress.fraction.store(1);
    return {};
}

std::string folder_name(const Path& folder) {
    const Path named = folder.has_filename() ? folder : folder.parent_path(); // "Grand/"
    return to_valid_utf8(named.filename().native());
}

} // namespace

Result<SampleBank> SampleBank::load_piano_folder(const Path& folder, LoadProgress& progress) {
    std::vector<Path> files;
    find_files(folder, "wav", PIANO_FOLDER_DEPTH, files);
    // Both kinds go into one list, whose positions identify the files until decoding, so it must
    // not be reordered after this.
    find_files(folder, "flac", PIANO_FOLDER_DEPTH, files);

    SampleBank bank{.regions = note_regions(find_recordings(files)),
                    .name = folder_name(folder),
                    .undamped_from = FIRST_UNDAMPED_PIANO_NOTE};
    // Tested before the release regions are added, since they would make the list look filled.
    if (bank.regions.empty())
        return Failure("no piano samples (like A0v1.wav) found in " + folder.native());
    add_release_regions(files, bank.regions);
    // Release regions differ in trigger and form groups of their own, so they do not use up any of
    // a key's note layers.
    thin_layers(bank.regions);

    if (const Result<void> decoded = decode_samples(bank, files, progress); !decoded)
        return Failure(decoded.error());
    bank.gain = normalisation(bank.samples, bank.regions);
    return bank;
}

} // namespace tavrin
