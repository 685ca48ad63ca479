#include "failing_allocation.h"
#include "plugin/audio_block.h"
#include "plugin/tavrin_plugin.h"
#include "support/audio_files.h"
#include "support/sandbox.h"
#include "support/text_reader.h"
#include "ui_state/ui_state.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace tavrin {
namespace {

constexpr double RATE = 48000;

/// A project whose sound needs a scale and a wavetable from the user's files.
std::string state_with_files(const test::Sandbox& sandbox) {
    UiState files{.scala = sandbox.write("fifths.scl", "Fifths\n1\n3/2\n")};
    files.wavetables[0] = sandbox.write("table.wav", test::wav_file(test::sine_wave(256, 256)));
    const nlohmann::json state{{"params", nlohmann::json::object()},
                               {"fields", {{"ui_state", files.to_json()}}}};
    return state.dump();
}

bool has_its_files(TavrinPlugin& plugin) {
    return plugin.shared().scale.get() && plugin.shared().custom_tables[0].get();
}

bool plays(TavrinPlugin& plugin) {
    constexpr std::size_t FRAMES = 4096;
    std::vector<float> left(FRAMES), right(FRAMES);
    {
        AudioBlock block(plugin, std::array{left.data(), right.data()}, FRAMES);
        block.play(0, Event::note_on(69, 1));
    }
    return std::ranges::max(left) > 0;
}

// Memory may run out anywhere in an activation. Where that makes it fail, the next one at the same
// rate must build the engine and restore the files again, rather than reset what was left half
// made.
TEST(FailingActivation, LeavesTheNextToBuildTheWholeEngine) {
    const test::Sandbox sandbox;
    const std::string state = state_with_files(sandbox);
    std::size_t failures = 0;
    for (std::size_t count = 0;; ++count) {
        TavrinPlugin plugin([](ParamId) {});
        ASSERT_TRUE(plugin.load_state(test::text_reader(state)));
        bool activated = false;
        {
            const test::FailingAllocation failing(count);
            activated = plugin.initialize(RATE);
            if (!failing.failed()) {
                ASSERT_TRUE(activated);
                break;
            }
        }
        // Out of memory, a file fails to load as an unreadable one would, and is left out.
        if (activated) continue;
        ++failures;
        ASSERT_TRUE(plugin.initialize(RATE)) << "after allocation " << count << " failed";
        EXPECT_TRUE(has_its_files(plugin)) << "after allocation " << count << " failed";
        EXPECT_TRUE(plays(plugin)) << "after allocation " << count << " failed";
    }
    EXPECT_GT(failures, 0U);
}

} // namespace
} // namespace tavrin
