// Tests that a failing game step (handler, Awake, Start, Update, OnDestroy, screen builder) is logged
// with its type and message and that the frame, and the frames after it, go on.
#include "case_name.h"
#include "platform/application.h"
#include "platform/settings_store.h"
#include "platform/widgets.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

// Lifecycle calls that run whatever a case plugs in.
class Hooks : public Component {
public:
    // A hook left empty makes its lifecycle call do nothing, so a case sets just the step it is
    // about.
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onDestroy;
    void Start() override { Run(onStart); }
    void Update() override { Run(onUpdate); }
    void OnDestroy() override { Run(onDestroy); }

private:
    // Calling an empty std::function throws std::bad_function_call, which would itself count as a
    // failing step. What the step throws is not caught here, so it reaches the application.
    static void Run(const std::function<void()>& step) {
        if (step) {
            step();
        }
    }
};

// The members are public because the lambdas in CASES are not members of the fixture, yet call
// MakeWidget and Tap on it.
class FailureContainmentTest : public ::testing::Test {
public:
    // The widget keeps its default place at the middle of the overlay, where Tap presses. It needs
    // the Image to be hit at all.
    GameObject& MakeWidget(const std::string& name) {
        GameObject& widget = overlay.CreateChild(name);
        widget.size = {200, 200};
        widget.AddComponent<Image>();
        return widget;
    }
    // Press and release are queued together and both handled in the one frame, so one call is one
    // complete click.
    void Tap() {
        const Vec2 centre{540, 960};
        app.GetInput().Queue({0, TouchPhase::Began, centre});
        app.GetInput().Queue({0, TouchPhase::Ended, centre});
        app.Frame(0.016f);
    }

    std::unique_ptr<SettingsStore> store = MakeMemorySettingsStore();
    CapturingLog log;
    Application app{Services{*store, log, {}}};
    // Initialised from app, so it must stay declared after it.
    GameObject& overlay = app.CreateRoot("Canvas", RenderSpace::Overlay);
    int laterRuns = 0;
};


// One row of the table: a scenario, the log text it must leave, and how often the healthy step
// must still have run.
struct ContainmentCase {
    const char* name;
    // Sets up a step that throws and, after it, one that counts into laterRuns; then drives the app.
    std::function<void(FailureContainmentTest&, Application&, int&)> act;
    const char* expectedLine; // the logged line contains this
    int expectedLaterRuns;
};

void Frames(Application& app, int count) {
    for (int i = 0; i < count; ++i) {
        app.Frame(0.016f);
    }
}

const ContainmentCase CASES[] = {
    {"Start",
     [](FailureContainmentTest&, Application& app, int& later) {
         // A is made before B, so the throwing Start comes first. The second frame shows that
         // Start isn't repeated: the count stays at 1.
         app.CreateRoot("A").AddComponent<Hooks>().onStart = [] { throw std::logic_error("no grid yet"); };
         app.CreateRoot("B").AddComponent<Hooks>().onStart = [&later] { ++later; };
         Frames(app, 2);
     },
     "Hooks.Start: std::logic_error: no grid yet", 1},
    {"Update, every frame",
     [](FailureContainmentTest&, Application& app, int& later) {
         // The failing component throws again in each of the three frames, and B still counts 3.
         app.CreateRoot("A").AddComponent<Hooks>().onUpdate = [] { throw std::runtime_error("bad cell 7"); };
         app.CreateRoot("B").AddComponent<Hooks>().onUpdate = [&later] { ++later; };
         Frames(app, 3);
     },
     "Hooks.Update: std::runtime_error: bad cell 7", 3},
    {"OnDestroy",
     [](FailureContainmentTest&, Application& app, int& later) {
         GameObject& a = app.CreateRoot("A");
         a.AddComponent<Hooks>().onDestroy = [] { throw std::runtime_error("store closed"); };
         GameObject& b = app.CreateRoot("B");
         b.AddComponent<Hooks>().onDestroy = [&later] { ++later; };
         // Destroy only marks the object. OnDestroy runs within the next frame, which is why
         // Frames follows.
         a.Destroy();
         b.Destroy();
         Frames(app, 1);
     },
     "Hooks.OnDestroy: std::runtime_error: store closed", 1},
    {"click handler",
     [](FailureContainmentTest& t, Application&, int& later) {
         auto& button = t.MakeWidget("Hint").AddComponent<Button>();
         // Both handlers sit on one button, so two taps counting 2 show that the second handler
         // still runs and the button stays usable.
         button.AddOnClick([] { throw std::out_of_range("no hint left"); });
         button.AddOnClick([&later] { ++later; });
         t.Tap();
         t.Tap();
     },
     "Hint click: std::out_of_range: no hint left", 2},
    {"toggle handler",
     [](FailureContainmentTest& t, Application&, int& later) {
         auto& toggle = t.MakeWidget("Sound").AddComponent<Toggle>();
         toggle.AddOnValueChanged([](bool) { throw std::runtime_error("no audio device"); });
         // The first tap turns the toggle on and adds 1, the second turns it off and adds 10. The
         // total of 11 proves one change each way.
         toggle.AddOnValueChanged([&later](bool on) { later += on ? 1 : 10; });
         t.Tap();
         t.Tap();
     },
     "Sound toggle: std::runtime_error: no audio device", 11},
    {"screen builder",
     [](FailureContainmentTest&, Application& app, int& later) {
         app.RegisterScreen("Broken", [](Application&) { throw std::invalid_argument("unknown layout"); });
         app.CreateRoot("B").AddComponent<Hooks>().onUpdate = [&later] { ++later; };
         // The load happens at the end of the first frame, after B has counted 1. B then goes with
         // the old scene, and C counts 1 in the second frame. Had B stayed, the total would be 3.
         app.LoadScreen("Broken");
         Frames(app, 1);
         app.CreateRoot("C").AddComponent<Hooks>().onUpdate = [&later] { ++later; };
         Frames(app, 1);
     },
     "screen Broken: std::invalid_argument: unknown layout", 2},
    {"something that is no std::exception",
     [](FailureContainmentTest&, Application& app, int& later) {
         // An int has no type name or message to report through std::exception, so the expected
         // line says "unknown exception".
         app.CreateRoot("A").AddComponent<Hooks>().onUpdate = [] { throw 42; };
         app.CreateRoot("B").AddComponent<Hooks>().onUpdate = [&later] { ++later; };
         Frames(app, 1);
     },
     "Hooks.Update: unknown exception", 1},
};

// The shared fixture is a plain test class, so the parameter support is mixed in here.
class ContainmentTest : public FailureContainmentTest,
                        public ::testing::WithParamInterface<ContainmentCase> {};

TEST_P(ContainmentTest, FailureIsLoggedAtErrorLevelAndTheAppGoesOn) {
    const ContainmentCase& c = GetParam();
    c.act(*this, app, laterRuns);
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.expectedLine)) << c.name;
    EXPECT_EQ(laterRuns, c.expectedLaterRuns) << c.name;
}

// Test names may hold only letters, digits and underscores, so "Update, every frame" becomes
// "Update__every_frame".
INSTANTIATE_TEST_SUITE_P(Cases, ContainmentTest, ::testing::ValuesIn(CASES), CaseName<ContainmentCase>);

TEST_F(FailureContainmentTest, FailingAwakeLeavesTheComponentInPlace) {
    // The class is local to the test, yet the log is expected to give its bare name without the
    // enclosing scope.
    class FailsAwake : public Component {
    public:
        int updates = 0;
        void Awake() override { throw std::runtime_error("Instance already set"); }
        void Update() override { ++updates; }
    };
    GameObject& object = app.CreateRoot("A");
    // Awake runs inside AddComponent. Its exception doesn't escape, and the reference returned is
    // still usable.
    auto& component = object.AddComponent<FailsAwake>();
    app.Frame(0.016f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "FailsAwake.Awake: std::runtime_error: Instance already set"));
    // A component whose Awake failed is not dropped: it gets its Update like any other.
    EXPECT_EQ(component.updates, 1);
}

} // namespace
} // namespace platform
