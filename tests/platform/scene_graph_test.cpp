// Tests for the scene graph: placement through parents, re-parenting, sibling order, scoped search,
// visibility through the hierarchy and the end-of-frame destroy.
#include "case_name.h"
#include "platform/application.h"
#include "platform/settings_store.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace platform {
namespace {

class SceneGraphTest : public ::testing::Test {
protected:
    std::unique_ptr<SettingsStore> store = MakeMemorySettingsStore();
    CapturingLog log;
    Application app{Services{*store, log, {}}};
};

void ExpectNear(const Vec3& actual, const Vec3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what << " x";
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what << " y";
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what << " z";
}


struct PlacementCase {
    const char* name;
    Vec3 grandPosition;
    Vec3 grandScale;
    Vec3 parentLocal;
    Vec3 parentScale;
    Vec2 parentSize;
    Vec2 parentPivot;
    Vec3 childLocal;
    Vec2 childAnchor;
    Vec3 expectedChildWorld;
};

// The plain rule is world = parent world + parent world scale × local; the anchor only moves the
// origin inside a parent that has a size.
const PlacementCase PLACEMENT_CASES[] = {
    // Parent world = (10,20,0) + 2 × (1,1,0) = (12,22,0); parent world scale 2×3 = 6 on x and y.
    {"plain, nested scales",
     {10, 20, 0},
     {2, 2, 1},
     {1, 1, 0},
     {3, 3, 1},
     {0, 0},
     {0.5f, 0.5f},
     {1, -2, 5},
     {0.5f, 0.5f},
     {18, 10, 5}},
    {"default anchor in a sized parent is the plain rule",
     {10, 20, 0},
     {2, 2, 1},
     {1, 1, 0},
     {3, 3, 1},
     {100, 50},
     {0.5f, 0.5f},
     {1, -2, 5},
     {0.5f, 0.5f},
     {18, 10, 5}},
    {"corner anchor in a parent without size is the plain rule",
     {10, 20, 0},
     {2, 2, 1},
     {1, 1, 0},
     {3, 3, 1},
     {0, 0},
     {0.5f, 0.5f},
     {1, -2, 5},
     {0, 1},
     {18, 10, 5}},
    // Top-left anchor of a 100×50 parent pivoted at its centre: (-50, +25) in the parent's units.
    {"top-left anchor",
     {0, 0, 0},
     {1, 1, 1},
     {0, 0, 0},
     {2, 2, 1},
     {100, 50},
     {0.5f, 0.5f},
     {1, 1, 0},
     {0, 1},
     {-98, 52, 0}},
    // Parent pivoted at its lower-left: its centre is (+50, +25) away.
    {"centre anchor of a lower-left pivoted parent",
     {0, 0, 0},
     {1, 1, 1},
     {5, 5, 0},
     {1, 1, 1},
     {100, 50},
     {0, 0},
     {0, 0, 0},
     {0.5f, 0.5f},
     {55, 30, 0}},
};

class PlacementTest : public SceneGraphTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(PlacementTest, WorldPositionAndItsInverse) {
    const PlacementCase& c = GetParam();
    GameObject& grand = app.CreateRoot("Grand");
    grand.localPosition = c.grandPosition;
    grand.localScale = c.grandScale;
    GameObject& parent = grand.CreateChild("Parent");
    parent.localPosition = c.parentLocal;
    parent.localScale = c.parentScale;
    parent.size = c.parentSize;
    parent.pivot = c.parentPivot;
    GameObject& child = parent.CreateChild("Child");
    child.localPosition = c.childLocal;
    child.anchor = c.childAnchor;

    ExpectNear(child.WorldPosition(), c.expectedChildWorld, c.name);
    // Setting the world position back finds the same local position.
    const Vec3 local = child.localPosition;
    child.localPosition = {};
    child.SetWorldPosition(c.expectedChildWorld);
    ExpectNear(child.localPosition, local, std::string(c.name) + " (inverse)");
}

INSTANTIATE_TEST_SUITE_P(Cases, PlacementTest, ::testing::ValuesIn(PLACEMENT_CASES), CaseName<PlacementCase>);

TEST_F(SceneGraphTest, SetParentKeepsWorldPlacementOrLocalValues) {
    GameObject& from = app.CreateRoot("From");
    from.localPosition = {3, 4, 0};
    from.localScale = {2, 2, 1};
    GameObject& to = app.CreateRoot("To");
    to.localPosition = {-10, 10, 0};
    to.localScale = {4, 0.5f, 1};
    to.size = {40, 40};
    GameObject& moved = from.CreateChild("Moved");
    moved.localPosition = {1, 1, 0};
    moved.anchor = {1, 0};
    moved.localScale = {3, 3, 1};

    const Vec3 world = moved.WorldPosition();
    const Vec3 worldScale = moved.WorldScale();
    moved.SetParent(&to, true);
    EXPECT_EQ(moved.Parent(), &to);
    EXPECT_EQ(to.GetChild(0), &moved);
    EXPECT_EQ(from.ChildCount(), 0u);
    ExpectNear(moved.WorldPosition(), world, "world position kept");
    ExpectNear(moved.WorldScale(), worldScale, "world scale kept");

    // Without keepWorld the local values ride along and the world placement follows the new parent.
    const Vec3 local = moved.localPosition;
    const Vec3 localScale = moved.localScale;
    moved.SetParent(&from, false);
    EXPECT_EQ(moved.localPosition, local);
    EXPECT_EQ(moved.localScale, localScale);

    // To the scene root and back: still a root of the app, world kept.
    const Vec3 beforeRoot = moved.WorldPosition();
    moved.SetParent(nullptr, true);
    EXPECT_EQ(moved.Parent(), nullptr);
    EXPECT_EQ(app.Roots().back().get(), &moved);
    ExpectNear(moved.WorldPosition(), beforeRoot, "world kept as a root");
}

TEST_F(SceneGraphTest, SetParentRefusesToMakeACycle) {
    GameObject& root = app.CreateRoot("Root");
    GameObject& child = root.CreateChild("Child");
    GameObject& grandChild = child.CreateChild("GrandChild");
    root.SetParent(&grandChild);
    EXPECT_EQ(root.Parent(), nullptr);
    EXPECT_EQ(grandChild.Parent(), &child);
    child.SetParent(&child);
    EXPECT_EQ(child.Parent(), &root);
}

TEST_F(SceneGraphTest, SiblingOrderAndGetChild) {
    GameObject& root = app.CreateRoot("Root");
    GameObject& a = root.CreateChild("A");
    GameObject& b = root.CreateChild("B");
    GameObject& c = root.CreateChild("C");
    a.SetAsLastSibling();
    EXPECT_EQ(root.GetChild(0), &b);
    EXPECT_EQ(root.GetChild(1), &c);
    EXPECT_EQ(root.GetChild(2), &a);
    EXPECT_EQ(root.GetChild(3), nullptr);
    EXPECT_EQ(a.SiblingIndex(), 2);
    // A root moves among the roots, which is the drawing order.
    GameObject& other = app.CreateRoot("Other");
    root.SetAsLastSibling();
    EXPECT_EQ(app.Roots().back().get(), &root);
    EXPECT_EQ(other.SiblingIndex(), 0);
}

TEST_F(SceneGraphTest, FindIsDepthFirstSelfFirstAndScoped) {
    GameObject& root = app.CreateRoot("Panel");
    GameObject& first = root.CreateChild("First");
    GameObject& deep = first.CreateChild("Label");
    GameObject& second = root.CreateChild("Second");
    GameObject& shallow = second.CreateChild("Label");
    GameObject& selfNamed = second.CreateChild("Second");

    EXPECT_EQ(root.Find("Panel"), &root);
    // Depth-first: the label under the first child comes before the one under the second.
    EXPECT_EQ(root.Find("Label"), &deep);
    EXPECT_EQ(second.Find("Label"), &shallow);
    EXPECT_EQ(second.Find("Second"), &second) << "self before its children";
    EXPECT_EQ(selfNamed.Find("Label"), nullptr) << "only the subtree is searched";
    EXPECT_EQ(first.Find("Panel"), nullptr);
    EXPECT_EQ(root.FindPath("Second/Label"), &shallow);
    EXPECT_EQ(root.FindPath("Second/Missing"), nullptr);
    EXPECT_EQ(app.Find("Label"), &deep);
}

TEST_F(SceneGraphTest, ObjectsGoingAtTheEndOfTheFrameAreNotFound) {
    GameObject& root = app.CreateRoot("Root");
    GameObject& doomed = root.CreateChild("Doomed");
    doomed.CreateChild("Inner");
    GameObject& keep = root.CreateChild("Inner");
    doomed.Destroy();
    // The doomed object and everything under it are gone as far as searches go.
    EXPECT_EQ(root.Find("Doomed"), nullptr);
    EXPECT_EQ(root.Find("Inner"), &keep);
    EXPECT_EQ(app.Find("Inner"), &keep);
    EXPECT_EQ(doomed.Find("Inner"), nullptr);
    EXPECT_TRUE(doomed.GetChild(0)->IsDestroyPending()) << "a child goes with its parent";
}

TEST_F(SceneGraphTest, ActiveInHierarchyFollowsEveryAncestor) {
    GameObject& root = app.CreateRoot("Root");
    GameObject& mid = root.CreateChild("Mid");
    GameObject& leaf = mid.CreateChild("Leaf");
    EXPECT_TRUE(leaf.activeInHierarchy());
    root.SetActive(false);
    EXPECT_FALSE(leaf.activeInHierarchy());
    EXPECT_TRUE(leaf.activeSelf());
    root.SetActive(true);
    leaf.SetActive(false);
    EXPECT_FALSE(leaf.activeInHierarchy());
    EXPECT_TRUE(mid.activeInHierarchy());
}

// Notes its OnDestroy in a shared list; optionally destroys another object from there.
class DestroyProbe : public Component {
public:
    std::vector<std::string>* events = nullptr;
    GameObject* alsoDestroy = nullptr;
    void OnDestroy() override {
        events->push_back(gameObject().name);
        if (alsoDestroy != nullptr) {
            alsoDestroy->Destroy();
        }
    }
};

TEST_F(SceneGraphTest, DestroyWaitsForTheEndOfTheFrameAndTakesTheChildren) {
    std::vector<std::string> events;
    GameObject& root = app.CreateRoot("Root");
    GameObject& parent = root.CreateChild("Parent");
    GameObject& child = parent.CreateChild("Child");
    GameObject& other = app.CreateRoot("Other");
    parent.AddComponent<DestroyProbe>().events = &events;
    child.AddComponent<DestroyProbe>().events = &events;
    auto& chained = child.AddComponent<DestroyProbe>();
    chained.events = &events;
    chained.alsoDestroy = &other;
    other.AddComponent<DestroyProbe>().events = &events;

    parent.Destroy();
    parent.Destroy();
    EXPECT_EQ(root.ChildCount(), 1u) << "still there until the frame ends";
    EXPECT_TRUE(events.empty());

    app.Frame(0.016f);
    EXPECT_EQ(root.ChildCount(), 0u);
    // Children first, each OnDestroy once; an object destroyed from OnDestroy goes in the same frame.
    EXPECT_EQ(events, (std::vector<std::string>{"Child", "Child", "Parent", "Other"}));
    EXPECT_EQ(app.Find("Other"), nullptr);
    ASSERT_EQ(app.Roots().size(), 1u);
}

} // namespace
} // namespace platform
