// Tests for input: hit testing of overlay and world elements, press/drag/release/click dispatch,
// buttons and toggles, touch phases over frames, the camera's mapping and the overlay's scaling.
#include "case_name.h"
#include "platform/application.h"
#include "platform/settings_store.h"
#include "platform/widgets.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace platform {
namespace {

// Refuses hits left of a screen x (a shape that does not fill its rect).
class LeftCut : public RaycastFilter {
public:
    // The limit is inclusive: a point exactly at minX is accepted.
    float minX = 0;
    bool IsRaycastLocationValid(const Vec2& screenPoint, const Camera*) const override {
        return screenPoint.x >= minX;
    }
};

class InputTest : public ::testing::Test {
protected:
    // The position is an offset from the parent's centre in reference pixels, y up. The Image is
    // what makes the box a target for hits.
    GameObject& MakeBox(GameObject& parent, const std::string& name, Vec3 position, Vec2 size) {
        GameObject& box = parent.CreateChild(name);
        box.localPosition = position;
        box.size = size;
        box.AddComponent<Image>();
        return box;
    }
    // Taken from the screen rectangle, so it gives a point that can be sent as a touch whatever
    // the scale.
    Vec2 Centre(const GameObject& object) const {
        const Application::ScreenRect r = app.ScreenRectOf(object);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    // This only queues the event. Nothing is dispatched until a Frame runs, so several sends can
    // share one frame. Finger 0 is the primary pointer.
    void Send(TouchPhase phase, Vec2 at, int finger = 0) { app.GetInput().Queue({finger, phase, at}); }
    void Tap(Vec2 at) {
        Send(TouchPhase::Began, at);
        Send(TouchPhase::Ended, at);
        app.Frame(0.016f);
    }
    // Lets a miss be compared as text, where a null object has no name to read.
    static std::string NameOf(const GameObject* object) {
        return object != nullptr ? object->name : "(none)";
    }

    // Store and log come before the app that is given references to them, since members are
    // destroyed in reverse order.
    std::unique_ptr<SettingsStore> store = MakeMemorySettingsStore();
    CapturingLog log;
    Application app{Services{*store, log, {}}};
};


struct HitCase {
    const char* name;
    // Changes the scene just before the hit test, with no frame in between, so its effect on hits
    // must be immediate.
    std::function<void(GameObject& front, GameObject& back)> tweak;
    const char* expectedHit;
};

// Front and Back overlap at the screen centre on the overlay; World lies under both, in world space.
const HitCase HIT_CASES[] = {
    {"last drawn is on top", [](GameObject&, GameObject&) {}, "Front"},
    {"sibling order decides", [](GameObject&, GameObject& back) { back.Parent()->SetAsLastSibling(); },
     "Back"},
    {"raycast target off",
     [](GameObject& front, GameObject&) { front.GetComponent<Image>()->raycastTarget = false; }, "Back"},
    {"graphic disabled",
     [](GameObject& front, GameObject&) { front.GetComponent<Image>()->SetEnabled(false); }, "Back"},
    {"inactive object", [](GameObject& front, GameObject&) { front.SetActive(false); }, "Back"},
    {"inactive parent",
     [](GameObject& front, GameObject& back) {
         // Front is hidden by its own flag and Back through its parent, leaving only World under
         // the point.
         front.SetActive(false);
         back.Parent()->SetActive(false);
     },
     "World"},
    {"destroyed parent",
     [](GameObject& front, GameObject& back) {
         // Destroyed objects stop taking hits at once, even though their removal waits for a
         // frame.
         front.Destroy();
         back.Parent()->Destroy();
     },
     "World"},
    {"filter refuses the point",
     [](GameObject& front, GameObject&) { front.AddComponent<LeftCut>().minX = 10000; }, "Back"},
    {"filter accepts the point",
     [](GameObject& front, GameObject&) { front.AddComponent<LeftCut>().minX = 0; }, "Front"},
};

class HitTestTable : public InputTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitTestTable, TopMostShownElementIsHit) {
    const HitCase& c = GetParam();
    // The world root is created last but world space is always drawn under the overlay.
    GameObject& canvas = app.CreateRoot("Canvas", RenderSpace::Overlay);
    // Back sits inside Panel, a sibling of Front, so the drawing order of the two is decided by
    // Panel's place among the canvas's children. That is why a case moves Back's parent and not
    // Back.
    GameObject& panel = canvas.CreateChild("Panel");
    // Both boxes are centred and so cover the tested point (540, 960). Only order and visibility
    // decide between them.
    GameObject& back = MakeBox(panel, "Back", {0, 0, 0}, {400, 400});
    GameObject& front = MakeBox(canvas, "Front", {0, 0, 0}, {200, 200});
    GameObject& world = app.CreateRoot("World");
    world.size = {4, 4};
    world.AddComponent<Image>();
    c.tweak(front, back);
    EXPECT_EQ(NameOf(app.HitTest({540, 960})), c.expectedHit) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, HitTestTable, ::testing::ValuesIn(HIT_CASES), CaseName<HitCase>);

TEST_F(InputTest, PressDragAndReleaseReachTheNearestAncestorWithAReceiver) {
    GameObject& canvas = app.CreateRoot("Canvas", RenderSpace::Overlay);
    GameObject& card = MakeBox(canvas, "Card", {0, 0, 0}, {600, 600});
    GameObject& icon = MakeBox(card, "Icon", {0, 0, 0}, {100, 100});
    // The handlers sit on Card while the finger lands on Icon, which has an Image but no receiver,
    // so the event has to climb one level.
    auto& handlers = card.AddComponent<PointerHandlers>();
    std::vector<std::string> seen;
    std::vector<Vec2> deltas;
    // The pressed object is the one that receives the event, so Card is recorded although Icon was
    // touched.
    handlers.onDown = [&](const PointerEvent& e) { seen.push_back("down " + NameOf(e.pressed)); };
    handlers.onDrag = [&](const PointerEvent& e) {
        seen.push_back("drag");
        deltas.push_back(e.delta);
    };
    handlers.onUp = [&](const PointerEvent&) { seen.push_back("up"); };
    handlers.onClick = [&](const PointerEvent& e) {
        seen.push_back("click from " + std::to_string(static_cast<int>(e.pressPosition.x)));
    };

    const Vec2 start = Centre(icon);
    Send(TouchPhase::Began, start);
    app.Frame(0.016f);
    Send(TouchPhase::Moved, {start.x + 10, start.y});
    // Two moves in one frame are delivered as two drags, not merged. The second delta counts from
    // the first move: 30 - 10 = 20 across and -5 - 0 = -5 down.
    Send(TouchPhase::Moved, {start.x + 30, start.y - 5});
    app.Frame(0.016f);
    // The release is at the last moved position, so no third drag is expected.
    Send(TouchPhase::Ended, {start.x + 30, start.y - 5});
    app.Frame(0.016f);
    // The click reports where the press began, 540, and not the release point at 570.
    EXPECT_EQ(seen, (std::vector<std::string>{"down Card", "drag", "drag", "up", "click from 540"}));
    // The next lines index the vector, so a wrong count must stop the test here.
    ASSERT_EQ(deltas.size(), 2u);
    EXPECT_EQ(deltas[0], (Vec2{10, 0}));
    EXPECT_EQ(deltas[1], (Vec2{20, -5}));
}

TEST_F(InputTest, ClickOnlyWhenReleasedOverThePressedObject) {
    GameObject& canvas = app.CreateRoot("Canvas", RenderSpace::Overlay);
    // The boxes are centred at 240 and 840 and are 200 wide, so they span 140 to 340 and 740 to
    // 940 and can't share a hit.
    GameObject& left = MakeBox(canvas, "Left", {-300, 0, 0}, {200, 200});
    GameObject& right = MakeBox(canvas, "Right", {300, 0, 0}, {200, 200});
    std::vector<std::string> clicks;
    left.AddComponent<Button>().AddOnClick([&] { clicks.push_back("Left"); });
    right.AddComponent<Button>().AddOnClick([&] { clicks.push_back("Right"); });

    Send(TouchPhase::Began, Centre(left));
    // Neither button gets a click: not Left, which was pressed, nor Right, which only saw the
    // release.
    Send(TouchPhase::Ended, Centre(right));
    app.Frame(0.016f);
    EXPECT_TRUE(clicks.empty()) << "released elsewhere";

    // Wandering off and coming back still clicks.
    Send(TouchPhase::Began, Centre(left));
    Send(TouchPhase::Moved, Centre(right));
    app.Frame(0.016f);
    // Leaving the button doesn't end the press. It stays pressed until the finger lifts, which is
    // what lets a return still click.
    EXPECT_TRUE(left.GetComponent<Button>()->pressed());
    Send(TouchPhase::Moved, Centre(left));
    Send(TouchPhase::Ended, Centre(left));
    app.Frame(0.016f);
    EXPECT_EQ(clicks, std::vector<std::string>{"Left"});
    EXPECT_FALSE(left.GetComponent<Button>()->pressed());

    // A cancelled touch releases without clicking.
    Send(TouchPhase::Began, Centre(right));
    // The cancel happens over the pressed button itself, so the missing click is due to the phase
    // and not to the position.
    Send(TouchPhase::Canceled, Centre(right));
    app.Frame(0.016f);
    EXPECT_EQ(clicks, std::vector<std::string>{"Left"});
}

TEST_F(InputTest, DisabledButtonSwallowsThePressWithoutClicking) {
    GameObject& canvas = app.CreateRoot("Canvas", RenderSpace::Overlay);
    // Below is larger and lies under the whole of Above, so a press falling through a disabled
    // button would reach it.
    GameObject& below = MakeBox(canvas, "Below", {0, 0, 0}, {600, 600});
    GameObject& above = MakeBox(canvas, "Above", {0, 0, 0}, {200, 200});
    int belowClicks = 0;
    int aboveClicks = 0;
    below.AddComponent<Button>().AddOnClick([&] { ++belowClicks; });
    auto& button = above.AddComponent<Button>();
    button.AddOnClick([&] { ++aboveClicks; });
    button.interactable = false;
    Send(TouchPhase::Began, Centre(above));
    app.Frame(0.016f);
    // Checked between press and release, because after the release pressed() would be false for an
    // enabled button too.
    EXPECT_FALSE(button.pressed());
    Send(TouchPhase::Ended, Centre(above));
    app.Frame(0.016f);
    EXPECT_EQ(aboveClicks, 0);
    // The disabled button still takes the hit, so nothing below it is clicked by accident.
    EXPECT_EQ(belowClicks, 0);
    button.interactable = true;
    // The same tap now counts, which shows that the earlier zero came from interactable and not
    // from a wrong point or a missing handler.
    Tap(Centre(above));
    EXPECT_EQ(aboveClicks, 1);
}

TEST_F(InputTest, ToggleRaisesItsEventOnlyOnAChange) {
    GameObject& canvas = app.CreateRoot("Canvas", RenderSpace::Overlay);
    GameObject& box = MakeBox(canvas, "Sound", {0, 0, 0}, {200, 200});
    auto& toggle = box.AddComponent<Toggle>();
    std::vector<bool> raised;
    toggle.AddOnValueChanged([&](bool on) { raised.push_back(on); });
    // Starting from off, the first call raises true and the second changes nothing. The silent
    // call then turns it off, so the last call finds it already off and raises nothing. One event
    // in all.
    toggle.SetIsOn(true);
    toggle.SetIsOn(true);
    toggle.SetIsOnWithoutNotify(false);
    toggle.SetIsOn(false);
    EXPECT_EQ(raised, std::vector<bool>{true});
    // A tap flips the state through the same change event, giving the second true.
    Tap(Centre(box));
    EXPECT_TRUE(toggle.isOn());
    toggle.interactable = false;
    // A disabled toggle keeps its state and raises nothing, so the list still has two entries.
    Tap(Centre(box));
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(raised, (std::vector<bool>{true, true}));
}

TEST_F(InputTest, TouchPhasesFollowTheFingerAcrossFrames) {
    Input& input = app.GetInput();
    // Looks a finger up by id, since its index in the list can shift as other fingers lift. "gone"
    // means it is no longer listed.
    auto phaseOf = [&](int finger) -> std::string {
        for (const Touch& t : input.Touches()) {
            if (t.fingerId == finger) {
                switch (t.phase) {
                case TouchPhase::Began:
                    return "Began";
                case TouchPhase::Moved:
                    return "Moved";
                case TouchPhase::Stationary:
                    return "Stationary";
                case TouchPhase::Ended:
                    return "Ended";
                case TouchPhase::Canceled:
                    return "Canceled";
                }
            }
        }
        return "gone";
    };
    Send(TouchPhase::Began, {100, 100}, 3);
    Send(TouchPhase::Began, {500, 500}, 4);
    Send(TouchPhase::Moved, {510, 500}, 4); // down and moved in one frame: still just begun
    app.Frame(0.016f);
    EXPECT_EQ(phaseOf(3), "Began");
    EXPECT_EQ(phaseOf(4), "Began");
    EXPECT_EQ(input.touchCount(), 2);

    // Finger 3 goes from (100, 100) to (120, 90), a delta of (20, -10). Finger 4 sends nothing, so
    // it must turn Stationary by itself.
    Send(TouchPhase::Moved, {120, 90}, 3);
    app.Frame(0.016f);
    EXPECT_EQ(phaseOf(3), "Moved");
    EXPECT_EQ(phaseOf(4), "Stationary");
    // GetTouch takes an index in the list, not a finger id: index 0 is finger 3 here.
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vec2{20, -10}));
    EXPECT_EQ(input.GetTouch(0).position, (Vec2{120, 90}));

    Send(TouchPhase::Ended, {120, 90}, 3);
    // An ended touch stays listed for one frame so game code can see it lift. Its delta is zero
    // because it ended where it last was.
    app.Frame(0.016f);
    EXPECT_EQ(phaseOf(3), "Ended");
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vec2{0, 0}));
    EXPECT_EQ(phaseOf(4), "Stationary");

    // A frame without new events drops the ended finger and keeps the one still down.
    app.Frame(0.016f);
    EXPECT_EQ(phaseOf(3), "gone");
    EXPECT_EQ(input.touchCount(), 1);
}

TEST_F(InputTest, PrimaryPointerWentDownOnlyInThatFrame) {
    Input& input = app.GetInput();
    Send(TouchPhase::Began, {10, 10}, 1); // a second finger is not the primary pointer
    app.Frame(0.016f);
    EXPECT_FALSE(input.GetPrimaryPointerDown());
    // Without a finger argument this is finger 0, the primary pointer, though finger 1 went down
    // before it.
    Send(TouchPhase::Began, {20, 30});
    app.Frame(0.016f);
    EXPECT_TRUE(input.GetPrimaryPointerDown());
    EXPECT_TRUE(input.PrimaryPointerHeld());
    EXPECT_EQ(input.PrimaryPointerPosition(), (Vec2{20, 30}));
    // No event is queued, so the "went down" signal ends with its frame while the held state
    // carries on.
    app.Frame(0.016f);
    EXPECT_FALSE(input.GetPrimaryPointerDown());
    EXPECT_TRUE(input.PrimaryPointerHeld());
    Send(TouchPhase::Ended, {20, 30});
    app.Frame(0.016f);
    EXPECT_FALSE(input.PrimaryPointerHeld());
}

// The orthographic size is half the height of the view in world units. The other values are in
// pixels for the screen and in units for the world.
struct CameraCase {
    int width;
    int height;
    float orthographicSize;
    Vec3 cameraPosition;
    Vec3 world;
    Vec2 expectedScreen;
};

class CameraTable : public ::testing::TestWithParam<CameraCase> {};

TEST_P(CameraTable, WorldToScreenAndBack) {
    const CameraCase& c = GetParam();
    Camera camera;
    camera.SetScreenSize(c.width, c.height);
    camera.SetOrthographicSize(c.orthographicSize);
    camera.SetPosition(c.cameraPosition);
    // For a 1080x1920 screen and size 5, one unit is 1920 / 10 = 192 pixels. World (5, 5) is 960
    // right of and 960 above the centre (540, 960), giving (1500, 0). That lies beyond the right
    // edge, so results are not clamped to the screen.
    const Vec2 screen = camera.WorldToScreen(c.world);
    EXPECT_NEAR(screen.x, c.expectedScreen.x, 1e-3f);
    EXPECT_NEAR(screen.y, c.expectedScreen.y, 1e-3f);
    const Vec3 back = camera.ScreenToWorld(screen);
    // Only x and y are compared, since a screen point carries no depth.
    EXPECT_NEAR(back.x, c.world.x, 1e-4f);
    EXPECT_NEAR(back.y, c.world.y, 1e-4f);
    EXPECT_NEAR(camera.UnitsPerPixel(), 2 * c.orthographicSize / static_cast<float>(c.height), 1e-7f);
}

// Screen origin top-left, y down; the camera's centre is the screen's centre; the view is
// 2 × orthographic size high.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraTable,
    ::testing::Values(CameraCase{1080, 1920, 5, {0, 0, -10}, {0, 0, 0}, {540, 960}},
                      CameraCase{1080, 1920, 5, {0, 0, -10}, {5, 5, 0}, {1500, 0}},
                      CameraCase{540, 960, 4, {2, -1, -10}, {2, 3, 0}, {270, 0}},
                      CameraCase{768, 1024, 8, {1.5f, 1.5f, -10}, {-2.5f, 1.5f, 0}, {128, 512}}));

TEST_F(InputTest, WorldObjectsAreHitThroughTheCamera) {
    app.SetScreenSize(540, 960);
    app.MainCamera().SetOrthographicSize(4);
    GameObject& tile = app.CreateRoot("Tile");
    tile.localPosition = {2, 3, 0};
    tile.size = {1, 1};
    tile.AddComponent<Image>();
    int clicks = 0;
    tile.AddComponent<Button>().AddOnClick([&] { ++clicks; });
    // The point is 0.2 and 0.1 units from the tile's centre, within its half size of 0.5, so the
    // whole square is hit and not just its middle.
    const Vec2 onTile = app.MainCamera().WorldToScreen({2.2f, 2.9f, 0});
    EXPECT_EQ(app.HitTest(onTile), &tile);
    Tap(onTile);
    EXPECT_EQ(clicks, 1);
    // Panning the camera moves the tile away from that screen point.
    app.MainCamera().Translate({2, 0, 0});
    // After the pan the same screen point shows world x 4.2, while the tile ends at 2.5.
    EXPECT_EQ(app.HitTest(onTile), nullptr);
    // Mapping the tile's centre again finds it, so hit testing uses the camera's current position.
    EXPECT_EQ(app.HitTest(app.MainCamera().WorldToScreen({2, 3, 0})), &tile);
}

// The scale is screen pixels per reference pixel, and the size is that of the whole overlay at
// that scale.
struct OverlayCase {
    int width;
    int height;
    float scale;
    Vec2 size; // reference pixels
};

class OverlayTable : public InputTest, public ::testing::WithParamInterface<OverlayCase> {};

TEST_P(OverlayTable, ReferencePixelsScaleToTheScreen) {
    const OverlayCase& c = GetParam();
    GameObject& canvas = app.CreateRoot("Canvas", RenderSpace::Overlay);
    GameObject& corner = canvas.CreateChild("Corner");
    // Anchor and pivot y run upwards, so {0, 1} is the top-left corner even though screen y runs
    // down.
    corner.anchor = {0, 1};
    corner.pivot = {0, 1};
    corner.size = {100, 100};
    corner.AddComponent<Image>();
    GameObject& middle = MakeBox(canvas, "Middle", {0, 0, 0}, {200, 100});
    // The new size holds at once, before any frame runs.
    app.SetScreenSize(c.width, c.height);
    // At 768x1024 the ratios to 1080x1920 are about 0.711 and 0.533. The smaller one is used so
    // the reference area fits, and the overlay widens to 768 / 0.533 = 1440.
    EXPECT_NEAR(app.OverlayScale(), c.scale, 1e-5f);
    EXPECT_NEAR(app.OverlaySize().x, c.size.x, 1e-2f);
    EXPECT_NEAR(app.OverlaySize().y, c.size.y, 1e-2f);

    const float w = static_cast<float>(c.width);
    const float h = static_cast<float>(c.height);
    // A top-left element sits in the top-left of the screen wherever the margins fall.
    const Application::ScreenRect cornerRect = app.ScreenRectOf(corner);
    EXPECT_NEAR(cornerRect.left, 0, 1e-2f);
    EXPECT_NEAR(cornerRect.top, 0, 1e-2f);
    EXPECT_NEAR(cornerRect.right, 100 * c.scale, 1e-2f);
    EXPECT_NEAR(cornerRect.bottom, 100 * c.scale, 1e-2f);
    const Application::ScreenRect middleRect = app.ScreenRectOf(middle);
    // Half of the 200x100 box is 100 by 50 reference pixels. At 768x1024 its left edge is 384 -
    // 53.3 = 330.7 and its bottom 512 + 26.7 = 538.7.
    EXPECT_NEAR(middleRect.left, w / 2 - 100 * c.scale, 1e-2f);
    EXPECT_NEAR(middleRect.bottom, h / 2 + 50 * c.scale, 1e-2f);
    EXPECT_EQ(app.HitTest({1, 1}), &corner);
    EXPECT_EQ(app.HitTest({w / 2, h / 2}), &middle);
    // A quarter point is off centre on both axes, so a wrong sign or a missing offset in either
    // direction breaks the round trip.
    const Vec2 overlay = app.ScreenToOverlay({w / 4, h / 4});
    const Vec2 screen = app.OverlayToScreen({overlay.x, overlay.y, 0});
    EXPECT_NEAR(screen.x, w / 4, 1e-3f);
    EXPECT_NEAR(screen.y, h / 4, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, OverlayTable,
                         ::testing::Values(OverlayCase{540, 960, 0.5f, {1080, 1920}},
                                           OverlayCase{1080, 1920, 1, {1080, 1920}},
                                           OverlayCase{768, 1024, 1024.0f / 1920.0f, {1440, 1920}}));

} // namespace
} // namespace platform
