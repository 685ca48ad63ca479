#include "window/drawing/frame_check.h"

#include "hand_made_frame.h"
#include "window/drawing/soft_renderer.h"

#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace tavrin::window {

/// For a test's failure.
void PrintTo(const Mends& mends, std::ostream* out) {
    for (int k = 0; k < MEND_KINDS; ++k)
        if (mends.has(static_cast<Mend>(k)))
            *out << "[" << description_of(static_cast<Mend>(k)) << "] ";
}

namespace {

using test::HandMadeFrame;
using test::pixels_of;

constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
constexpr float INFINITE = std::numeric_limits<float>::infinity();
constexpr float WIDTH = 64, HEIGHT = 48;

/// Three squares, a command each (their clip rectangles differ), of which the middle one is the
/// one to spoil: 12 vertices and 18 indices, the middle command's from 6 to 12.
void squares(HandMadeFrame& frame, bool with_middle = true) {
    frame.rect({2, 2}, {20, 20}, 0xFF2040F0, {0, 0, WIDTH, HEIGHT});
    if (with_middle) frame.rect({22, 2}, {40, 20}, 0xFF20F040, {1, 0, WIDTH, HEIGHT});
    frame.rect({42, 2}, {60, 20}, 0xFFF04020, {2, 0, WIDTH, HEIGHT});
}

const PixelArea CANVAS{0, 0, static_cast<int>(WIDTH), static_cast<int>(HEIGHT)};

const auto OTHER_TEXTURE = reinterpret_cast<ImTextureID>(std::uintptr_t{1});

Mends only(Mend kind) {
    Mends mends;
    mends.add(kind);
    return mends;
}

/// The clip rectangles' left edges of a frame's commands, which tell the squares apart.
std::vector<float> commands_of(const ImDrawData& frame) {
    std::vector<float> lefts;
    for (int l = 0; l < frame.CmdListsCount; ++l)
        for (const ImDrawCmd& command : frame.CmdLists[l]->CmdBuffer)
            lefts.push_back(command.ClipRect.x);
    return lefts;
}

// A frame with a command that reads where it may not, or draws from what the renderers do not
// know, is drawn without that command, and whole, even just after a sound frame.
TEST(FrameCheck, LeavesOutEachCommandThatReadsOrDrawsFromWhatItCannot) {
    struct Case {
        const char* name;
        Mend kind;
        std::function<void(ImDrawCmd&, HandMadeFrame&)> spoil;
    };
    for (const auto& [name, kind, spoil] : std::initializer_list<Case>{
             {"an index past the vertices", Mend::VertexPastList,
              [](auto&, auto&f) { f.index(8) = 12; }},
             {"vertices counted from past the list's", Mend::VertexPastList,
              [](auto&command, auto&) { command.VtxOffset = 5; }},
             {"indices past the list's", Mend::IndicesPastList,
              [](auto&command, auto&) { command.IdxOffset = 15; }},
             {"no indices, and vertices from far past the list's", Mend::IndicesPastList,
              [](auto&command, auto&) {
                  command.ElemCount = 0;
                  command.VtxOffset = 0x7FFF'FFFF;
              }},
             {"indices that wrap around the end of an offset", Mend::IndicesPastList,
              [](auto&command, auto&) { command.IdxOffset = 0xFFFF'FFFA; }},
             {"a clip rectangle that is not a number", Mend::FarClip,
              [](auto&command, auto&) { command.ClipRect.w = NOT_A_NUMBER; }},
             {"an endless clip rectangle", Mend::FarClip,
              [](auto&command, auto&) { command.ClipRect.y = -INFINITE; }},
             {"a clip rectangle farther than an int reaches", Mend::FarClip,
              [](auto&command, auto&) { command.ClipRect.z = 3e9F; }},
             {"another texture", Mend::OtherTexture,
              [&](auto&command, auto&) { command.TextureId = OTHER_TEXTURE; }},
         }) {
        HandMadeFrame frame(WIDTH, HEIGHT);
        squares(frame);
        FrameCheck check;
        EXPECT_EQ(check.check(frame.data()).frame, &frame.data()) << "sound, before " << name;
        SoftRenderer renderer;
        renderer.draw(frame.data());

        spoil(frame.command(1), frame);
        const FrameCheck::Passed passed = check.check(frame.data());
        ASSERT_NE(passed.frame, nullptr) << name;
        EXPECT_TRUE(passed.repaired()) << name;
        EXPECT_EQ(passed.mends, only(kind)) << name;
        EXPECT_EQ(commands_of(*passed.frame), (std::vector<float>{0, 2})) << name;

        HandMadeFrame without(WIDTH, HEIGHT);
        squares(without, false);
        SoftRenderer fresh;
        fresh.draw(without.data());
        const std::span<const PixelArea> drawn = renderer.draw(frame.data());
        EXPECT_TRUE(drawn.size() == 1 && drawn.front() == CANVAS) << "drawn whole, " << name;
        EXPECT_EQ(pixels_of(renderer.picture()), pixels_of(fresh.picture())) << name;
    }
}

TEST(FrameCheck, LeavesOutAListThatIsNotWhatItSays) {
    HandMadeFrame frame(WIDTH, HEIGHT);
    squares(frame);
    ImDrawList broken(nullptr);
    broken.VtxBuffer.resize(4);
    broken.VtxBuffer.Size = broken.VtxBuffer.Capacity + 1; // more than it has room for
    for (ImDrawList* const spoilt : {static_cast<ImDrawList*>(nullptr), &broken}) {
        std::vector<ImDrawList*> lists{spoilt, &frame.list()};
        ImDrawData data = frame.data();
        data.CmdLists = lists.data();
        data.CmdListsCount = 2;
        FrameCheck check;
        const FrameCheck::Passed passed = check.check(data);
        ASSERT_TRUE(passed.repaired());
        EXPECT_EQ(passed.mends, only(Mend::UnsoundList));
        ASSERT_EQ(passed.frame->CmdListsCount, 1);
        EXPECT_EQ(passed.frame->CmdLists[0]->CmdBuffer.Size, 3);
    }
    broken.VtxBuffer.Size = 0;
}

// A list that has no triangles, which the toolkit's own copy of its buffers would not survive.
TEST(FrameCheck, KeepsACallBackBesideACommandThatIsLeftOut) {
    ImDrawList list(nullptr);
    ImDrawCmd call;
    call.UserCallback = ImDrawCallback_ResetRenderState;
    list.CmdBuffer.push_back(call);
    ImDrawCmd triangle; // of indices that the list does not have
    triangle.ElemCount = 3;
    list.CmdBuffer.push_back(triangle);
    HandMadeFrame frame(WIDTH, HEIGHT);
    ImDrawList* only = &list;
    frame.data().CmdLists = &only;

    FrameCheck check;
    const FrameCheck::Passed passed = check.check(frame.data());
    ASSERT_NE(passed.frame, nullptr);
    ASSERT_EQ(passed.frame->CmdListsCount, 1);
    const ImDrawList& kept = *passed.frame->CmdLists[0];
    ASSERT_EQ(kept.CmdBuffer.Size, 1);
    EXPECT_EQ(kept.CmdBuffer[0].UserCallback, ImDrawCallback_ResetRenderState);
}

// Nothing of such a frame can be trusted, its size least of all: the picture stays as it was.
TEST(FrameCheck, DrawsNothingOfAFrameWhoseOwnNumbersAreUnsound) {
    struct Case {
        const char* name;
        std::function<void(ImDrawData&)> spoil;
    };
    for (const auto& [name, spoil] : std::initializer_list<Case>{
             {"a corner that is not a number", [](auto& d) { d.DisplayPos.x = NOT_A_NUMBER; }},
             {"an endless size", [](auto& d) { d.DisplaySize.y = INFINITE; }},
             {"a scale that is not a number", [](auto& d) { d.FramebufferScale.x = NOT_A_NUMBER; }},
             {"more pixels than any screen has",
              [](auto& d) {
                  d.DisplaySize = {9000, 8000};
              }},
             {"a side longer than any window's",
              [](auto& d) {
                  d.DisplaySize = {40000, 2};
              }},
             {"fewer lists than none", [](auto& d) { d.CmdListsCount = -1; }},
             {"lists that are not there", [](auto& d) { d.CmdLists = nullptr; }},
         }) {
        HandMadeFrame frame(WIDTH, HEIGHT);
        squares(frame);
        SoftRenderer renderer;
        renderer.draw(frame.data());
        const std::vector<std::uint32_t> before = pixels_of(renderer.picture());

        ImDrawData spoilt = frame.data();
        spoil(spoilt);
        const FrameCheck::Passed passed = FrameCheck().check(spoilt);
        EXPECT_EQ(passed.frame, nullptr) << name;
        EXPECT_EQ(passed.mends, only(Mend::UnsoundFrame)) << name;
        EXPECT_TRUE(renderer.draw(spoilt).empty()) << name;
        EXPECT_EQ(pixels_of(renderer.picture()), before) << name;
    }
}

/// The lines written to standard error while `work` runs.
template <class Work>
std::vector<std::string> logged(const Work& work) {
    testing::internal::CaptureStderr();
    work();
    std::vector<std::string> lines;
    std::istringstream text(testing::internal::GetCapturedStderr());
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

#ifdef NDEBUG
constexpr bool CHECKED_BUILD = false;
#else
constexpr bool CHECKED_BUILD = true;
#endif

// A faulty widget is faulty in every frame, and the rest of the picture hides it: the checked
// build tells the developer where the first mend of each kind was made, once in the process.
TEST(FrameCheck, ReportsTheFirstMendOfEachKindOnceAndOnlyInTheCheckedBuild) {
#ifndef NDEBUG
    FrameCheck::forget_reports();
#endif
    HandMadeFrame frame(WIDTH, HEIGHT);
    squares(frame);
    frame.index(3) = 99;
    frame.command(1).TextureId = OTHER_TEXTURE;
    frame.command(2).TextureId = OTHER_TEXTURE;
    Mends found;
    found.add(Mend::VertexPastList);
    found.add(Mend::OtherTexture);

    const std::vector<std::string> first =
        logged([&] { EXPECT_EQ(FrameCheck().check(frame.data()).mends, found); });
    if (CHECKED_BUILD) {
        ASSERT_THAT(first, testing::ElementsAre(testing::HasSubstr("command 0 of list 0 "),
                                                testing::HasSubstr("command 1 of list 0 ")));
        EXPECT_THAT(first[1], testing::HasSubstr("texture"));
    } else {
        EXPECT_THAT(first, testing::IsEmpty());
    }
    // Another check, as another window's, has nothing new to say.
    const std::vector<std::string> again =
        logged([&] { EXPECT_EQ(FrameCheck().check(frame.data()).mends, found); });
    EXPECT_THAT(again, testing::IsEmpty());
}

// Whatever was left out, a whole frame, a whole list or a command, the log says which and what was
// wrong with it. The kinds take their turns with the reports of those before them standing, so one
// kind's report must not silence another's.
TEST(FrameCheck, ReportsEveryKindOfMendByWhereAndWhy) {
#ifndef NDEBUG
    FrameCheck::forget_reports();
#endif
    ImDrawList empty(nullptr); // draws nothing, yet has its place among the lists the log counts
    std::array<ImDrawList*, 4> lists{};
    constexpr const char* IN_FILTER =
        "drawing command 1 of list 0 (the toolkit's window \"Filter\") of a frame: ";
    struct Case {
        const char* name;
        Mend kind;
        const char* where; ///< The first mend of the kind in the frame, the one to be reported.
        const char* why;   ///< Words that tell the kind from the others.
        std::function<void(HandMadeFrame&)> spoil; ///< Twice, in all kinds but the whole frame's.
    };
    for (const auto& [name, kind, where, why, spoil] : std::initializer_list<Case>{
             {"a frame of no scale", Mend::UnsoundFrame, "drawing a frame: ", "none of it is drawn",
              [](auto& f) { f.data().FramebufferScale.y = 0; }},
             {"lists that are not there", Mend::UnsoundList,
              "drawing list 2 of a frame: ", "not there",
              [&](auto& f) {
                  lists = {&f.list(), &empty, nullptr, nullptr};
                  f.data().CmdLists = lists.data();
                  f.data().CmdListsCount = 4;
              }},
             {"clip rectangles too far or not a number", Mend::FarClip, IN_FILTER, "clip rectangle",
              [](auto& f) {
                  f.command(1).ClipRect.z = 3e9F;
                  f.command(2).ClipRect.w = NOT_A_NUMBER;
              }},
             {"other textures", Mend::OtherTexture, IN_FILTER, "texture",
              [](auto& f) {
                  f.command(1).TextureId = OTHER_TEXTURE;
                  f.command(2).TextureId = OTHER_TEXTURE;
              }},
             {"indices, or a first vertex, past the list's", Mend::IndicesPastList, IN_FILTER,
              "indices or first vertex",
              [](auto& f) {
                  f.command(1).IdxOffset = 15;
                  f.command(2).VtxOffset = 13;
              }},
             {"indices of vertices past the list's", Mend::VertexPastList, IN_FILTER,
              "names a vertex",
              [](auto& f) {
                  f.index(8) = 12;
                  f.index(14) = 99;
              }},
         }) {
        SCOPED_TRACE(name);
        HandMadeFrame frame(WIDTH, HEIGHT);
        squares(frame);
        frame.list()._OwnerName = "Filter";
        spoil(frame);
        const Mends made = only(kind);
        const auto check = [&] { EXPECT_EQ(FrameCheck().check(frame.data()).mends, made); };

        const std::vector<std::string> first = logged(check);
        if (CHECKED_BUILD) {
            EXPECT_THAT(first, testing::ElementsAre(testing::AllOf(testing::HasSubstr(where),
                                                                   testing::HasSubstr(why))));
        } else {
            EXPECT_THAT(first, testing::IsEmpty());
        }
        EXPECT_THAT(logged(check), testing::IsEmpty()) << "again";
    }
}

} // namespace
} // namespace tavrin::window
