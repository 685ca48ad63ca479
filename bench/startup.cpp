/*
 * Measures how long a plug-in takes to activate and how long a large sample set takes to load,
 * with the memory that each needs. Activation is timed in thread CPU time, loading in wall time.
 * Every run first hands freed memory back, so that it pays again for the pages it uses.
 */
#include "startup.h"

#include "dsp/banks/bank_loader.h"
#include "dsp/banks/sample_bank.h"
#include "scenes.h"
#include "support/audio_files.h"

#include <fmt/core.h>

namespace tavrin::bench {
namespace {

double milliseconds_to_activate(host::Plugin& plugin) {
    const double start = thread_seconds();
    plugin.activate(RATE, BLOCK_FRAMES);
    return 1e3 * (thread_seconds() - start);
}

/// 63 keys in six layers of 24-bit stereo, each five seconds long so that none is cut or thinned.
double write_piano_set(const test::Sandbox& sandbox, const Path& folder) {
    // Five seconds of stereo are 441000 values of three bytes, about 1.32 MB a file. The 378 files
    // come to some 500 MB.
    constexpr unsigned SAMPLE_RATE = 44100;
    const std::string wav = test::wav_file(test::sine_wave(2 * 5 * SAMPLE_RATE, 400),
                                           {.channels = 2, .rate = SAMPLE_RATE, .bits = 24});
    double bytes = 0;
    for (int key = 30; key < 30 + 63; ++key) {
        for (int layer = 1; layer <= 6; ++layer) {
            // Key 30 gives the note name at index 6 and octave 1.
            const auto name = fmt::format("{}{}v{}.wav", ROOT_NAMES[key % 12], key / 12 - 1, layer);
            sandbox.write(folder / name, wav);
            bytes += static_cast<double>(wav.size());
        }
    }
    return bytes / 1e6;
}

BankChannel::Bank load_bank(const Path& folder) {
    BankChannel channel;
    // Declared after the channel that it refers to, so it is destroyed first.
    BankLoader loader(channel);
    loader.request(folder);
    // Polling each millisecond adds about that much to the measured time at most.
    while (loader.status().tag == LoadStatus::Tag::Loading)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // A load that ended without a bank is reported with the loader's own status text.
    if (BankChannel::Bank bank = channel.try_receive()) return bank;
    throw std::runtime_error(loader.status().text);
}

} // namespace

Activation measure_activation(const Path& build) {
    Activation best;
    for (int run = 0; run < RUNS; ++run) {
        release_free_memory();
        // Both instances are destroyed at the end of each run, so the next one starts with neither
        // alive.
        const auto first = host::Plugin::load(build);
        best.first = std::min(best.first, milliseconds_to_activate(*first));

        // Read while the first instance is alive, so what the two share is not counted in the
        // second's memory.
        const double heap_before = heap_megabytes();
        const auto second = host::Plugin::load(build);
        best.second = std::min(best.second, milliseconds_to_activate(*second));
        // The last run's figure stands, unlike the times, which keep their best.
        best.megabytes = heap_megabytes() - heap_before;
        for (int again = 0; again < RUNS; ++again)
            best.again = std::min(best.again, milliseconds_to_activate(*second));
    }
    return best;
}

BankLoad measure_bank_load(const test::Sandbox& sandbox) {
    BankLoad load{.file_megabytes = write_piano_set(sandbox, "grand"), .seconds = UNMEASURED};
    for (int run = 0; run < RUNS; ++run) {
        release_free_memory();
        const double resident_before = reset_peak_megabytes();
        const double start = wall_seconds();
        const BankChannel::Bank bank = load_bank(sandbox.path() / "grand");
        // This thread mostly sleeps while it waits, so its CPU time would miss the work.
        load.seconds = std::min(load.seconds, wall_seconds() - start);
        load.bank_megabytes = static_cast<double>(bank->bytes) / 1e6;
        // The highest growth of any run is kept, above what was resident before the load.
        load.peak_megabytes = std::max(load.peak_megabytes, peak_megabytes() - resident_before);
    }
    return load;
}

} // namespace tavrin::bench
