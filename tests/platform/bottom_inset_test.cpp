// The strip kept at the bottom for a banner: overlay roots are laid out above it unless they ignore
// it, and roots drawn later by sort order are hit first.
#include "platform/application.h"
#include "platform/settings_store.h"
#include "platform/widgets.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Lays out overlay roots against a bottom strip and orders them by sortOrder, using a fresh
// Application for each test. The strip is set in reference pixels and reaches the screen through
// OverlayScale, so the screen size is set before the expected edge is worked out. The store and
// log are declared before the app that is given them, so they outlive it.
class BottomInsetTest : public ::testing::Test {
protected:
    std::unique_ptr<SettingsStore> store = MakeMemorySettingsStore();
    CapturingLog log;
    Application app{Services{*store, log, {}}};
};

TEST_F(BottomInsetTest, OverlayRootsKeepClearOfTheStripAtEveryScreenShape) {
    struct Size {
        int width;
        int height;
    };
    GameObject& screenUi = app.CreateRoot("ScreenUi", RenderSpace::Overlay);
    GameObject& bottomBar = screenUi.CreateChild("BottomBar");
    bottomBar.anchor = {0.5f, 0};
    bottomBar.pivot = {0.5f, 0};
    bottomBar.size = {1080, 100};
    GameObject& ads = app.CreateRoot("Ads", RenderSpace::Overlay);
    ads.ignoresBottomInset = true;
    for (const Size& size : {Size{1080, 1920}, Size{1080, 2340}, Size{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        app.SetScreenSize(size.width, size.height);
        app.SetBottomInset(150);
        const float strip = 150 * app.OverlayScale();
        // Screen y grows downwards. At 1080x1920 the scale is 1, so the bar's lower edge rises
        // from 1920 to 1770.
        EXPECT_NEAR(app.ScreenRectOf(bottomBar).bottom, static_cast<float>(size.height) - strip, 0.01f);
        EXPECT_EQ(ads.size, app.OverlaySize());
        app.SetBottomInset(0);
        EXPECT_NEAR(app.ScreenRectOf(bottomBar).bottom, static_cast<float>(size.height), 0.01f);
    }
}

TEST_F(BottomInsetTest, AHigherSortingOrderIsDrawnAndHitAboveRootsMadeLater) {
    GameObject& top = app.CreateRoot("Top", RenderSpace::Overlay);
    // Top is made first, so creation order alone would put Screen above it.
    top.sortOrder = 10;
    top.AddComponent<Image>();
    GameObject& screen = app.CreateRoot("Screen", RenderSpace::Overlay);
    screen.AddComponent<Image>();
    const std::vector<GameObject*> order = app.RootsInDrawOrder();
    ASSERT_EQ(order.size(), 2u);
    // Roots are listed from back to front, so the last one is topmost.
    EXPECT_EQ(order.back(), &top);
    EXPECT_EQ(app.HitTest({540, 960}), &top);
}

} // namespace
} // namespace platform
