#include "host/clap_plugin.h"
#include "host/vst3_module.h"
#include "host/vst3_plugin.h"

#include <clap/ext/gui.h>
#include <clap/ext/timer-support.h>
#include <gmock/gmock.h>
#include <pluginterfaces/gui/iplugview.h>
#include <pluginterfaces/gui/iplugviewcontentscalesupport.h>

#include <functional>
#include <mutex>
#include <thread>

namespace tavrin::test {
namespace {

using namespace host;
using testing::IsEmpty;
using testing::SizeIs;

#ifdef NDEBUG
constexpr bool CHECKED_BUILD = false;
#else
constexpr bool CHECKED_BUILD = true;
#endif

/// The calls that a check has caught, by the names that the plug-in gives them.
class Caught {
public:
    static void record(const char* call) {
        const std::scoped_lock lock(mutex_);
        calls_.emplace_back(call);
    }

    static std::vector<std::string> take() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(calls_, {});
    }

private:
    static inline std::mutex mutex_;
    static inline std::vector<std::string> calls_;
};

/// Holds a plug-in's file open with its failed checks sent to `Caught`, where the checked build
/// would otherwise stop the process. Only the checked build has the hook.
class CaughtChecks {
public:
    using SetHook = void(void (*)(const char* call));

    explicit CaughtChecks(const Path& plugin)
        : library_(binary_of(plugin)),
          set_hook_(library_.symbol_if_any<SetHook>("tavrin_set_thread_check_hook")) {
        if (set_hook_) set_hook_(Caught::record);
    }
    ~CaughtChecks() {
        if (set_hook_) set_hook_(nullptr);
        Caught::take();
    }
    CaughtChecks(const CaughtChecks&) = delete;
    CaughtChecks& operator=(const CaughtChecks&) = delete;

    bool has_hook() const { return set_hook_ != nullptr; }

private:
    Library library_;
    SetHook* set_hook_;
};

/// `Either` is a call that may come on both: it is tried on the main thread, then on the other.
enum class Thread : std::uint8_t { Main, Audio, Either };

/// The main thread is this one. An audio thread is any other.
void call_on(Thread thread, const std::function<void()>& call) {
    if (thread == Thread::Audio)
        std::thread(call).join();
    else
        call();
}

Thread other_than(Thread thread) {
    return thread == Thread::Audio ? Thread::Main : Thread::Audio;
}

constexpr double RATE = 48000;
constexpr std::uint32_t MAX_FRAMES = 256;

/// An instance as a CLAP host makes it, and the means to call it as such a host does.
struct ClapRig {
    explicit ClapRig(ClapHostOptions options) : plugin(TAVRIN_CLAP_PATH, options) {}
    ~ClapRig() {
        if (active) record->deactivate(record);
    }
    ClapRig(const ClapRig&) = delete;
    ClapRig& operator=(const ClapRig&) = delete;

    void activate() { active = record->activate(record, RATE, 1, MAX_FRAMES); }

    const clap_plugin_gui& gui() const { return plugin.extension<clap_plugin_gui>(CLAP_EXT_GUI); }
    const clap_plugin_timer_support& timers() const {
        return plugin.extension<clap_plugin_timer_support>(CLAP_EXT_TIMER_SUPPORT);
    }

    ClapPlugin plugin;
    const clap_plugin* const record = plugin.record();
    bool active = false;
};

struct Vst3Rig {
    void activate() { plugin.activate(RATE, MAX_FRAMES); }

    template <class Interface>
    sdk::IPtr<Interface> view_as(const sdk::TUID iid) const {
        return query<Interface>(view, iid);
    }

    Vst3Plugin plugin{TAVRIN_VST3_PATH};
    const sdk::IPtr<sdk::IPlugView> view =
        sdk::owned(plugin.controller().createView(sdk::ViewType::kEditor));
};

constexpr const char* STATE = R"({"params":{"cutoff":1000}})";

template <class Rig>
using Call = void (*)(Rig&);

/// What a host may call, on the thread that its interface puts it on.
struct EntryPoint {
    const char* what;
    Thread thread;
    Call<ClapRig> clap = nullptr;
    Call<Vst3Rig> vst3 = nullptr;
};

// Through the calls that either host makes.
constexpr auto SAVE = [](auto& rig) { rig.plugin.save_state(); };
constexpr auto LOAD = [](auto& rig) { rig.plugin.load_state(STATE); };
constexpr auto PROCESS = [](auto& rig) {
    std::vector<float> left(MAX_FRAMES);
    std::vector<float> right(MAX_FRAMES);
    rig.plugin.process(left, right, {});
};

// The editor's calls leave it closed: each is checked before it does anything.
const EntryPoint ENTRY_POINTS[] = {
    {"activate", Thread::Main, [](ClapRig& rig) { rig.activate(); }},
    // A host of this interface may activate on its audio thread as an export starts.
    {"activate under VST3", Thread::Either, nullptr, [](Vst3Rig& rig) { rig.activate(); }},
    {"save the state", Thread::Main, SAVE, SAVE},
    {"load a state", Thread::Main, LOAD, LOAD},
    {"open the editor", Thread::Main,
     [](ClapRig& rig) { rig.gui().set_parent(rig.record, nullptr); },
     [](Vst3Rig& rig) { rig.view->attached(nullptr, sdk::kPlatformTypeX11EmbedWindowID); }},
    {"show it", Thread::Main, [](ClapRig& rig) { rig.gui().show(rig.record); }},
    {"hide it", Thread::Main, [](ClapRig& rig) { rig.gui().hide(rig.record); }},
    {"scale it", Thread::Main, [](ClapRig& rig) { rig.gui().set_scale(rig.record, 2); },
     [](Vst3Rig& rig) {
         rig.view_as<sdk::IPlugViewContentScaleSupport>(sdk::IPlugViewContentScaleSupport_iid)
             ->setContentScaleFactor(2);
     }},
    {"ask its size", Thread::Main,
     [](ClapRig& rig) {
         std::uint32_t width = 0;
         std::uint32_t height = 0;
         rig.gui().get_size(rig.record, &width, &height);
     },
     [](Vst3Rig& rig) {
         sdk::ViewRect rect;
         rig.view->getSize(&rect);
     }},
    {"adjust a size", Thread::Main,
     [](ClapRig& rig) {
         std::uint32_t width = 900;
         std::uint32_t height = 600;
         rig.gui().adjust_size(rig.record, &width, &height);
     },
     [](Vst3Rig& rig) {
         sdk::ViewRect rect(0, 0, 900, 600);
         rig.view->checkSizeConstraint(&rect);
     }},
    {"set its size", Thread::Main, [](ClapRig& rig) { rig.gui().set_size(rig.record, 900, 600); },
     [](Vst3Rig& rig) {
         sdk::ViewRect rect(0, 0, 900, 600);
         rig.view->onSize(&rect);
     }},
    {"tick its timer", Thread::Main, [](ClapRig& rig) { rig.timers().on_timer(rig.record, 0); },
     [](Vst3Rig& rig) {
         rig.view_as<sdk::Linux::ITimerHandler>(sdk::Linux::ITimerHandler_iid)->onTimer();
     }},
    {"close it", Thread::Main, [](ClapRig& rig) { rig.gui().destroy(rig.record); },
     [](Vst3Rig& rig) { rig.view->removed(); }},
    {"process", Thread::Audio, PROCESS, PROCESS},
    {"reset", Thread::Audio, [](ClapRig& rig) { rig.record->reset(rig.record); }},
    {"start processing", Thread::Audio,
     [](ClapRig& rig) { rig.record->start_processing(rig.record); },
     [](Vst3Rig& rig) { rig.plugin.processor().setProcessing(true); }},
    {"stop processing", Thread::Audio,
     [](ClapRig& rig) { rig.record->stop_processing(rig.record); },
     [](Vst3Rig& rig) { rig.plugin.processor().setProcessing(false); }},
};

/// Each entry point on its own thread and on the other, in an instance of its own. Activation
/// comes first for the calls of the audio thread, as a host's does.
template <class Rig>
void expect_checks(const std::function<std::unique_ptr<Rig>()>& make,
                   Call<Rig> EntryPoint::*call_of, bool host_names_audio_thread) {
    for (const EntryPoint& entry : ENTRY_POINTS) {
        const Call<Rig> call = entry.*call_of;
        if (!call) continue;
        SCOPED_TRACE(entry.what);
        std::unique_ptr<Rig> rig = make();
        if (entry.thread == Thread::Audio) rig->activate();

        call_on(entry.thread, [&] { call(*rig); });
        EXPECT_THAT(Caught::take(), IsEmpty()) << "on its own thread";

        // Without a host to say which it is, any thread may be the audio thread.
        const bool checked =
            CHECKED_BUILD && (entry.thread == Thread::Main ||
                              (entry.thread == Thread::Audio && host_names_audio_thread));
        call_on(other_than(entry.thread), [&] { call(*rig); });
        EXPECT_THAT(Caught::take(), SizeIs(checked ? 1 : 0)) << "on the other thread";

        rig.reset();
        EXPECT_THAT(Caught::take(), IsEmpty()) << "as it was destroyed";
    }
}

struct ClapHost {
    const char* name;
    ClapHostOptions options;
};

void PrintTo(const ClapHost& host, std::ostream* out) {
    *out << host.name;
}

class ClapThreadCheck : public testing::TestWithParam<ClapHost> {};

// Both make the instance on another thread, which the host that cannot say does not take for
// its main thread.
INSTANTIATE_TEST_SUITE_P(
    , ClapThreadCheck,
    testing::Values(ClapHost{"HostThatSays", {.checks_threads = true, .makes_elsewhere = true}},
                    ClapHost{"HostThatCannotSay", {.makes_elsewhere = true}}),
    [](const auto& host) { return host.param.name; });

TEST_P(ClapThreadCheck, IsQuietOnTheRightThreadAndCatchesTheWrongOne) {
    const CaughtChecks caught(TAVRIN_CLAP_PATH);
    ASSERT_EQ(caught.has_hook(), CHECKED_BUILD) << "only the checked build keeps a check";
    const ClapHostOptions options = GetParam().options;
    expect_checks<ClapRig>([&] { return std::make_unique<ClapRig>(options); }, &EntryPoint::clap,
                           options.checks_threads);
}

TEST(ClapThreadCheckDeathTest, StopsTheProcessWithoutAHookAndNamesTheCall) {
    if (!CHECKED_BUILD) GTEST_SKIP() << "only the checked build keeps a check";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            ClapRig rig({});
            call_on(Thread::Audio, [&] { rig.plugin.save_state(); });
        },
        "save was called off the host's main thread");
}

TEST(ClapHostThreadCheck, IsLookedUpAsTheInstanceStarts) {
    const ClapPlugin plugin(TAVRIN_CLAP_PATH);
    EXPECT_THAT(plugin.asked_extensions(), testing::Contains("clap.thread-check"));
}

TEST(Vst3ThreadCheck, IsQuietOnTheRightThreadAndCatchesTheWrongOne) {
    const CaughtChecks caught(TAVRIN_VST3_PATH);
    ASSERT_EQ(caught.has_hook(), CHECKED_BUILD) << "only the checked build keeps a check";
    expect_checks<Vst3Rig>([] { return std::make_unique<Vst3Rig>(); }, &EntryPoint::vst3, false);
}

} // namespace
} // namespace tavrin::test
