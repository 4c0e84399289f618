// Tests for the component lifecycle (Awake, Start, Update, OnDestroy), prefab clones and screen loads.
#include "platform/application.h"
#include "platform/settings_store.h"
#include "platform/widgets.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace platform {
namespace {

using Events = std::vector<std::string>;

// Writes "<tag>.<call>" for every lifecycle call into a shared list.
class Probe : public Component {
public:
    // While this is null the calls go unrecorded, so it has to be set before Awake for that call
    // to show up.
    Events* events = nullptr;
    std::string tag = "probe";
    std::function<void(Probe&)> onStart;
    std::function<void(Probe&)> onUpdate;

    void Awake() override { Note("Awake"); }
    void Start() override {
        // Noted before the hook runs, so whatever the hook causes comes after this entry in the
        // list.
        Note("Start");
        if (onStart) {
            onStart(*this);
        }
    }
    void Update() override {
        Note("Update");
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* call) {
        if (events != nullptr) {
            events->push_back(tag + "." + call);
        }
    }
};

class LifecycleTest : public ::testing::Test {
protected:
    // Events and tag are set in the configure step because Awake runs as soon as the component is
    // added. Setting them on the returned reference would be too late for that entry.
    Probe& AddProbe(GameObject& object, std::string tag) {
        return object.AddConfiguredComponent<Probe>([&](Probe& p) {
            p.events = &events;
            p.tag = std::move(tag);
        });
    }

    // Before the app: its teardown still reports OnDestroy here.
    Events events;
    // Store and log outlive the app, which is declared after them and so is destroyed first.
    std::unique_ptr<SettingsStore> store = MakeMemorySettingsStore();
    CapturingLog log;
    Application app{Services{*store, log, {}}};
};

TEST_F(LifecycleTest, AwakeAtOnceThenStartOnceBeforeTheFirstUpdate) {
    GameObject& object = app.CreateRoot("Object");
    AddProbe(object, "a");
    EXPECT_EQ(events, Events{"a.Awake"}) << "configured before Awake, Awake at once";
    app.Frame(0.016f);
    app.Frame(0.016f);
    // The second frame adds only an Update, so Start is not repeated.
    EXPECT_EQ(events, (Events{"a.Awake", "a.Start", "a.Update", "a.Update"}));
}

TEST_F(LifecycleTest, ConfigureMayAlreadyUseTheObjectItIsOn) {
    GameObject& object = app.CreateRoot("Settings");
    std::string seenName;
    // A screen design sets a toggle's state while configuring it, before anyone listens.
    auto& toggle = object.AddConfiguredComponent<Toggle>([&](Toggle& t) {
        // The component is already attached while it is being configured, so gameObject() can be
        // used before Awake.
        seenName = t.gameObject().name;
        t.SetIsOnWithoutNotify(true);
    });
    EXPECT_EQ(seenName, "Settings");
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(object.GetComponent<Toggle>(), &toggle);
}

TEST_F(LifecycleTest, UpdateRunsOnlyWhileActiveInTheHierarchy) {
    GameObject& root = app.CreateRoot("Root");
    GameObject& panel = root.CreateChild("Panel");
    AddProbe(panel, "panel");
    GameObject& hider = app.CreateRoot("Hider");
    bool hide = false;
    // The hider runs first (earlier root); hiding the panel takes effect in the same frame.
    AddProbe(hider, "hider").onUpdate = [&](Probe&) {
        if (hide) {
            root.SetActive(false);
        }
    };
    // Root was made first and would update first. Moving the hider to the end and then root after
    // it gives the order hider, root.
    hider.SetAsLastSibling();
    root.SetAsLastSibling();
    // Both probes get their Start here, so the frames checked below hold nothing but updates.
    app.Frame(0.016f);
    events.clear();

    hide = true;
    app.Frame(0.016f);
    // The panel's own flag is untouched. Its hidden parent is enough to stop it, even partway
    // through the frame.
    EXPECT_EQ(events, Events{"hider.Update"});
    app.Frame(0.016f);
    EXPECT_EQ(events, (Events{"hider.Update", "hider.Update"}));
}

TEST_F(LifecycleTest, HiddenObjectsStartWhenShown) {
    GameObject& object = app.CreateRoot("Object");
    object.SetActive(false);
    // Awake doesn't wait for the object to be shown, while Start and Update do.
    AddProbe(object, "a");
    app.Frame(0.016f);
    EXPECT_EQ(events, Events{"a.Awake"});
    object.SetActive(true);
    app.Frame(0.016f);
    EXPECT_EQ(events, (Events{"a.Awake", "a.Start", "a.Update"}));
}

TEST_F(LifecycleTest, ComponentsAddedDuringUpdateStartNextFrameAndDuringStartTheSameFrame) {
    GameObject& object = app.CreateRoot("Object");
    Probe& spawner = AddProbe(object, "spawner");
    bool spawned = false;
    spawner.onUpdate = [&](Probe&) {
        // Without this flag each update would add another probe.
        if (!spawned) {
            spawned = true;
            AddProbe(object, "late");
        }
    };
    spawner.onStart = [&](Probe&) { AddProbe(object, "early"); };
    app.Frame(0.016f);
    // "early" joins while starts are still running, so it starts and updates in this frame. "late"
    // comes once updates have begun: it is awakened at once but gets neither Start nor Update yet.
    EXPECT_EQ(events, (Events{"spawner.Awake", "spawner.Start", "early.Awake", "early.Start",
                              "spawner.Update", "late.Awake", "early.Update"}));
    events.clear();
    app.Frame(0.016f);
    // The pending Start runs before any update of the frame, and "late" then updates last, in the
    // order the probes were added.
    EXPECT_EQ(events, (Events{"late.Start", "spawner.Update", "early.Update", "late.Update"}));
}

TEST_F(LifecycleTest, ManySiblingsGoInOneFrameAndTheRestKeepTheirOrderAndStart) {
    // Hidden, so none has started: the destroyed ones must leave the start list too.
    GameObject& parent = app.CreateRoot("Parent");
    parent.SetActive(false);
    std::vector<GameObject*> children;
    for (int i = 0; i < 6; ++i) {
        children.push_back(&parent.CreateChild("c" + std::to_string(i)));
        AddProbe(*children.back(), "c" + std::to_string(i));
    }
    // One goes with its own child; a destroyed one's OnDestroy takes a sibling with it.
    AddProbe(children[2]->CreateChild("grandchild"), "g");
    class Taker : public Component {
    public:
        GameObject* other = nullptr;
        // This destroys a sibling while removal is already under way, and c5 must still go in the
        // same frame.
        void OnDestroy() override { other->Destroy(); }
    };
    children[4]->AddComponent<Taker>().other = children[5];
    for (const int k : {0, 2, 4}) {
        // The three are spread among the siblings, so removing them must close gaps without
        // disturbing c1 and c3.
        children[static_cast<size_t>(k)]->Destroy();
    }
    events.clear();
    app.Frame(0.016f);
    // A child's OnDestroy comes before its parent's, so g precedes c2. c4 carries the Taker, so c5
    // follows it. No Start appears, as none of them was ever shown.
    EXPECT_EQ(events, (Events{"c0.OnDestroy", "g.OnDestroy", "c2.OnDestroy", "c4.OnDestroy", "c5.OnDestroy"}));
    ASSERT_EQ(parent.ChildCount(), 2u);
    EXPECT_EQ(parent.GetChild(0)->name, "c1");
    EXPECT_EQ(parent.GetChild(1)->name, "c3");
    events.clear();
    parent.SetActive(true);
    app.Frame(0.016f);
    // Only the two survivors start, in their original order, so no destroyed probe was left
    // waiting.
    EXPECT_EQ(events, (Events{"c1.Start", "c3.Start", "c1.Update", "c3.Update"}));
}

TEST_F(LifecycleTest, InstantiatePlacesTheCloneAndAwakesIt) {
    int built = 0;
    // A prefab is a function that builds a new root on each call, so clones share no objects. The
    // counter gives each build its own tag.
    const Prefab prefab = [&](Application& a) -> GameObject& {
        GameObject& root = a.CreateRoot("Tile");
        root.CreateChild("Label").localPosition = {0, 1, 0};
        AddProbe(root, "tile" + std::to_string(++built));
        return root;
    };
    GameObject& first = app.Instantiate(prefab, {3, 4, 0}, {0, 0, 90});
    GameObject& second = app.Instantiate(prefab, {-1, 0, 0});
    EXPECT_NE(&first, &second);
    EXPECT_EQ(first.WorldPosition(), (Vec3{3, 4, 0}));
    EXPECT_EQ(first.localRotation, (Vec3{0, 0, 90}));
    // The label's offset (0, 1, 0) is added to (3, 4, 0) as it stands. The clone's 90 degree
    // rotation doesn't turn it, which would have given (2, 4, 0).
    EXPECT_EQ(first.Find("Label")->WorldPosition(), (Vec3{3, 5, 0}));
    EXPECT_EQ(second.WorldPosition(), (Vec3{-1, 0, 0}));
    EXPECT_EQ(events, (Events{"tile1.Awake", "tile2.Awake"}));
}

TEST_F(LifecycleTest, LoadScreenReplacesTheSceneAtTheEndOfTheFrameKeepingSurvivors) {
    app.RegisterScreen("Home", [&](Application& a) { AddProbe(a.CreateRoot("HomeRoot"), "home"); });
    app.RegisterScreen("Game", [&](Application& a) { AddProbe(a.CreateRoot("GameRoot"), "game"); });
    // The loader belongs to no screen. The probe is on its child, so the child's events show
    // whether the whole root survived.
    GameObject& loader = app.CreateRoot("Loader");
    AddProbe(loader.CreateChild("Inner"), "loader");
    loader.GetChild(0)->DontDestroyOnLoad(); // marks the root it sits in
    app.LoadScreen("Home");
    app.Frame(0.016f);
    // The rest compares against Home being loaded, so it makes no sense to go on without it.
    ASSERT_EQ(app.CurrentScreen(), "Home");
    events.clear();

    app.LoadScreen("Game");
    EXPECT_EQ(app.CurrentScreen(), "Home") << "nothing happens before the frame ends";
    EXPECT_NE(app.Find("HomeRoot"), nullptr);
    // The new screen is built after this frame's updates, so game.Start is logged without a
    // game.Update, which has to wait for the next frame. The loader logs no OnDestroy.
    app.Frame(0.016f);
    EXPECT_EQ(app.CurrentScreen(), "Game");
    EXPECT_EQ(app.Find("HomeRoot"), nullptr);
    EXPECT_NE(app.Find("GameRoot"), nullptr);
    // The same object is found again, not a rebuilt one, so references to survivors stay valid
    // across a load.
    EXPECT_EQ(app.Find("Inner"), loader.GetChild(0));
    // The old screen updates its last frame, goes, then the new one is built and started.
    EXPECT_EQ(events, (Events{"loader.Update", "home.Update", "home.OnDestroy", "game.Awake", "game.Start"}));
}

TEST_F(LifecycleTest, UnknownScreenIsLoggedAndTheCurrentOneStays) {
    app.RegisterScreen("Home", [&](Application& a) { a.CreateRoot("HomeRoot"); });
    app.LoadScreen("Home");
    app.Frame(0.016f);
    app.LoadScreen("Nowhere");
    // The frame has to run because loads are handled at its end. The old scene must not be torn
    // down before the name is known to be registered.
    app.Frame(0.016f);
    EXPECT_EQ(app.CurrentScreen(), "Home");
    EXPECT_NE(app.Find("HomeRoot"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Nowhere")) << "the log names the missing screen";
}

} // namespace
} // namespace platform
