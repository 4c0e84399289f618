// The "progress will not be kept" strip under the top bar.
#include "screens/store_notice.h"

#include "platform/component.h"
#include "platform/settings_store.h"
#include "platform/widgets.h"
#include "screens/theme.h"

namespace screens {

namespace {

// Above every screen's own overlay.
constexpr int NOTICE_SORT_ORDER = 100;
constexpr int NOTICE_FONT_SIZE = 34;

// Keeps the strip as wide as the screen when the window changes shape.
class FullWidth final : public platform::Component {
public:
    void Update() override {
        const float width = App().OverlaySize().x;
        gameObject().size.x = width;
        for (const auto& child : gameObject().Children()) {
            child->size.x = width;
        }
    }
};

} // namespace

bool ShowStoreNoticeIfNeeded(platform::Application& app) {
    const platform::SettingsStore& store = app.Store();
    if (store.IsPersistent() || store.NotPersistentReason().empty()) {
        return false;
    }
    platform::GameObject& root =
        app.CreateRoot(std::string(STORE_NOTICE_NAME), platform::RenderSpace::Overlay);
    root.DontDestroyOnLoad();
    root.sortOrder = NOTICE_SORT_ORDER;
    root.size = app.OverlaySize();

    platform::GameObject& strip = root.CreateChild("StoreNoticeStrip");
    strip.anchor = {0.5f, 1};
    strip.pivot = {0.5f, 1};
    strip.localPosition = {0, -theme::STORE_NOTICE_TOP, 0};
    strip.size = {app.OverlaySize().x, theme::STORE_NOTICE_HEIGHT};
    auto& background = strip.AddComponent<platform::Image>();
    background.SetColor(theme::STORE_NOTICE);
    background.SetSprite("bar");

    platform::GameObject& label = strip.CreateChild("StoreNoticeLabel");
    label.size = strip.size;
    auto& text = label.AddComponent<platform::Text>();
    text.SetText(STORE_NOTICE_TEXT);
    text.SetFontSize(NOTICE_FONT_SIZE);
    text.SetColor(theme::STORE_NOTICE_TEXT);
    text.bold = true;

    strip.AddComponent<FullWidth>();

    // Read once, the notice can go: a tap on it hides it for the rest of the run.
    auto& button = strip.AddComponent<platform::Button>();
    platform::GameObject* stripObject = &strip;
    button.AddOnClick([stripObject] { stripObject->SetActive(false); });
    return true;
}

} // namespace screens
