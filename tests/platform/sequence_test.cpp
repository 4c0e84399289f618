// Tests for timed sequences: when their steps run, how scaled time drives them, and how they end
// with the component that owns them.
#include "platform/application.h"
#include "platform/settings_store.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace platform {
namespace {

// Sequences are coroutines started on a component. They run up to their first wait inside the
// start call and go on from there as the application's frames are run. The tests advance time by
// calling Frame with a chosen length, then compare counters that the sequences raise through
// references: steps taken, and coroutine frames freed. The counters belong to the fixture and must
// outlive the application that holds the sequences.
class Host : public Component {};

// Counts its own destruction: a sequence frame that is freed destroys its locals.
struct FrameProbe {
    // Points at a counter that must outlive the coroutine. Copying a probe would count one
    // destruction twice.
    int* destroyed;
    ~FrameProbe() { ++*destroyed; }
};

class SequenceTest : public ::testing::Test {
protected:
    // Before the app: sequences still alive at teardown free their frames into these.
    int steps = 0;
    int destroyed = 0;
    int otherSteps = 0;
    // Members are built in this order and destroyed in reverse, so the store and the log exist
    // before the application that is given them and are still there when it goes.
    std::unique_ptr<SettingsStore> store = MakeMemorySettingsStore();
    CapturingLog log;
    Application app{Services{*store, log, {}}};
    // References to objects created through the application. Tests that destroy this object look
    // only at the counters after the next frame.
    GameObject& object = app.CreateRoot("Object");
    Host& host = object.AddComponent<Host>();
};

// The coroutine keeps a reference to the counter, not a copy. The count is 1 once started and 2
// after the wait.
Sequence CountSteps(int& steps, float wait) {
    ++steps;
    co_await WaitForSeconds{wait};
    ++steps;
}

TEST_F(SequenceTest, FirstStepRunsAtOnce) {
    host.StartCoroutine(CountSteps(steps, 1.0f));
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(host.HasRunningCoroutines());
}

struct WaitCase {
    float wait;
    float timeScale;
    float frame;
    // Counts the Frame calls up to and including the one that resumes the sequence.
    int framesBeforeResume; // -1: never within 20 frames
};

class WaitTest : public SequenceTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitTest, ResumesOnceThatMuchScaledTimePassed) {
    const WaitCase& c = GetParam();
    app.SetTimeScale(c.timeScale);
    host.StartCoroutine(CountSteps(steps, c.wait));
    int frames = 0;
    // The cap of 20 frames ends the row whose time scale is 0, where the wait never runs out.
    while (steps == 1 && frames < 20) {
        app.Frame(c.frame);
        ++frames;
    }
    EXPECT_EQ(steps == 2 ? frames : -1, c.framesBeforeResume);
    // Once the second step has run the sequence is over and must no longer count as running; a
    // waiting one still does.
    EXPECT_EQ(host.HasRunningCoroutines(), steps != 2);
}

// Each frame adds its length times the scale: 0.05 at scale 0.5 adds 0.025, so a wait of 0.1 takes
// four frames. A wait of 0 still resumes only in the next frame, not inside the start call.
INSTANTIATE_TEST_SUITE_P(Cases, WaitTest,
                         ::testing::Values(WaitCase{0.1f, 1, 0.05f, 2}, WaitCase{0.1f, 0.5f, 0.05f, 4},
                                           WaitCase{0.1f, 2, 0.05f, 1}, WaitCase{0.1f, 0, 0.05f, -1},
                                           WaitCase{0, 1, 0.016f, 1}, WaitCase{1, 1, 0.25f, 4}));

TEST_F(SequenceTest, NextFrameResumesOncePerFrame) {
    std::vector<long> frames;
    // The references are parameters, which the coroutine frame keeps. Captures would live in the
    // lambda object, which would then have to outlive the sequence.
    auto sequence = [](Application& a, std::vector<long>& seen) -> Sequence {
        for (int i = 0; i < 3; ++i) {
            seen.push_back(a.GetTime().frameCount);
            co_await NextFrame{};
        }
    };
    host.StartCoroutine(sequence(app, frames));
    for (int i = 0; i < 4; ++i) {
        app.Frame(0.016f);
    }
    // The 0 is noted inside the start call, before any frame. The third frame only lets the loop
    // finish, and the fourth finds nothing to run.
    EXPECT_EQ(frames, (std::vector<long>{0, 1, 2}));
    EXPECT_FALSE(host.HasRunningCoroutines());
}

Sequence Ticker(int& steps, int& destroyed) {
    // The loop never ends by itself, so this local is destroyed only when the suspended coroutine
    // is freed from outside.
    FrameProbe probe{&destroyed};
    for (;;) {
        ++steps;
        co_await NextFrame{};
    }
}

TEST_F(SequenceTest, DestroyedObjectEndsItsSequences) {
    host.StartCoroutine(Ticker(steps, destroyed));
    app.Frame(0.016f);
    ASSERT_EQ(steps, 2);
    object.Destroy();
    app.Frame(0.016f);
    app.Frame(0.016f);
    EXPECT_EQ(steps, 2) << "no step after the destroy";
    EXPECT_EQ(destroyed, 1) << "the sequence's frame is freed with its owner";
}

TEST_F(SequenceTest, DestroyedParentEndsTheChildrensSequencesTooBeforeTheyResume) {
    GameObject& child = object.CreateChild("Child");
    // Only the parent is destroyed below, yet this sequence must not take one more step in the
    // frame that carries it out: the count stays at 1.
    child.AddComponent<Host>().StartCoroutine(Ticker(steps, destroyed));
    object.Destroy();
    app.Frame(0.016f);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(SequenceTest, HiddenObjectsSequencesWaitUntilShown) {
    host.StartCoroutine(Ticker(steps, destroyed));
    // Hiding pauses the sequence without ending it. The frame missed while hidden is not made up
    // for later, so the count becomes 2, not 3.
    object.SetActive(false);
    app.Frame(0.016f);
    EXPECT_EQ(steps, 1);
    object.SetActive(true);
    app.Frame(0.016f);
    EXPECT_EQ(steps, 2);
}

Sequence StopsEverything(Host& owner, int& steps, int& destroyed, bool startAnother) {
    FrameProbe probe{&destroyed};
    co_await NextFrame{};
    ++steps;
    // This stops the running coroutine too, but the current step still goes on to its next wait.
    // The last increment below must never be reached.
    owner.StopAllCoroutines();
    if (startAnother) {
        owner.StartCoroutine(CountSteps(steps, 0));
    }
    co_await NextFrame{};
    ++steps;
}

TEST_F(SequenceTest, StopAllFromInsideAStepEndsEveryOneButLaterStartsKeepRunning) {
    // Started first, so it steps before the stopper within the frame. Its count of 2 is the start
    // plus that one step.
    host.StartCoroutine(Ticker(otherSteps, destroyed));
    host.StartCoroutine(StopsEverything(host, steps, destroyed, true));
    app.Frame(0.016f);
    // The stopping step finished; the ticker (already stepped this frame) and the stopper are gone.
    EXPECT_EQ(steps, 2) << "the stopping step, then the first step of the new sequence";
    EXPECT_EQ(destroyed, 2);
    EXPECT_TRUE(host.HasRunningCoroutines());
    app.Frame(0.016f);
    // The new sequence waits 0 seconds, so its second and last step comes in this frame.
    EXPECT_EQ(steps, 3) << "the sequence started after the stop goes on";
    EXPECT_EQ(otherSteps, 2);
    EXPECT_FALSE(host.HasRunningCoroutines());
}

Sequence Fails(int& steps) {
    ++steps;
    co_await NextFrame{};
    ++steps;
    throw std::runtime_error("the hint ran out");
}

TEST_F(SequenceTest, FailingStepIsLoggedAndEverythingElseGoesOn) {
    // Started before the ticker, so the failure comes first in the frame and must not keep the
    // ticker from its step.
    host.StartCoroutine(Fails(otherSteps));
    host.StartCoroutine(Ticker(steps, destroyed));
    app.Frame(0.016f);
    app.Frame(0.016f);
    // Still 2 after another frame: a failed sequence is not resumed.
    EXPECT_EQ(otherSteps, 2);
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "std::runtime_error: the hint ran out"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Host sequence"));

    // A sequence that fails in its very first step does too.
    auto failsAtOnce = []() -> Sequence {
        // The co_return after the throw makes this lambda a coroutine. Without it the exception
        // would leave the call itself, before StartCoroutine was reached.
        throw std::out_of_range("no such clue");
        co_return;
    };
    host.StartCoroutine(failsAtOnce());
    // Already logged when the start call returns, without a frame, and the exception does not
    // reach the caller.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "std::out_of_range: no such clue"));
    app.Frame(0.016f);
    EXPECT_EQ(steps, 4);
}

} // namespace
} // namespace platform
