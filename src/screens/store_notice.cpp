// The strip under the top bar that tells the player when progress is not being kept: the store
// file could not be used, a damaged one was set aside, or saving fails during play.
#include "screens/store_notice.h"

#include "platform/component.h"
#include "platform/settings_store.h"
#include "platform/widgets.h"
#include "screens/theme.h"

#include <memory>
#include <string>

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

enum class Notice { None, NotKept, Unsaved, MovedAside };

// What the strip should say now, and which notices the player has tapped away.
struct NoticeState {
    Notice shown = Notice::None;
    bool notKeptDismissed = false;
    bool movedAsideDismissed = false;
    // A tap hides the saving notice for its spell; the next spell shows it again.
    bool unsavedDismissed = false;
};

Notice Wanted(const platform::SettingsStore& store, const NoticeState& state) {
    if (!store.IsPersistent() && !store.NotPersistentReason().empty()) {
        return state.notKeptDismissed ? Notice::None : Notice::NotKept;
    }
    if (store.Unsaved()) {
        return state.unsavedDismissed ? Notice::None : Notice::Unsaved;
    }
    if (!store.MovedAsideTo().empty() && !state.movedAsideDismissed) {
        return Notice::MovedAside;
    }
    return Notice::None;
}

std::string_view TextOf(Notice notice) {
    switch (notice) {
    case Notice::NotKept:
        return STORE_NOTICE_TEXT;
    case Notice::Unsaved:
        return STORE_UNSAVED_TEXT;
    case Notice::MovedAside:
        return STORE_MOVED_ASIDE_TEXT;
    case Notice::None:
        break;
    }
    return {};
}

// The strip, made the first time a notice is needed, on a root that survives screen changes.
platform::GameObject& Strip(platform::Application& app, NoticeState& state) {
    if (platform::GameObject* root = app.Find(std::string(STORE_NOTICE_NAME))) {
        if (platform::GameObject* strip = root->Find("StoreNoticeStrip")) {
            return *strip;
        }
    }
    platform::GameObject& root = app.CreateRoot(std::string(STORE_NOTICE_NAME), platform::RenderSpace::Overlay);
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
    text.SetFontSize(NOTICE_FONT_SIZE);
    text.SetColor(theme::STORE_NOTICE_TEXT);
    text.bold = true;

    strip.AddComponent<FullWidth>();

    // Read once, the notice can go: a tap hides it (the saving notice until saving fails again).
    auto& button = strip.AddComponent<platform::Button>();
    platform::GameObject* stripObject = &strip;
    NoticeState* noticeState = &state;
    button.AddOnClick([stripObject, noticeState] {
        switch (noticeState->shown) {
        case Notice::NotKept:
            noticeState->notKeptDismissed = true;
            break;
        case Notice::Unsaved:
            noticeState->unsavedDismissed = true;
            break;
        case Notice::MovedAside:
            noticeState->movedAsideDismissed = true;
            break;
        case Notice::None:
            break;
        }
        noticeState->shown = Notice::None;
        stripObject->SetActive(false);
    });
    return strip;
}

// Brings the strip in line with the store: shown, changed or hidden as the store's state moves.
void Follow(platform::Application& app, NoticeState& state) {
    const platform::SettingsStore& store = app.Store();
    if (!store.Unsaved()) {
        state.unsavedDismissed = false;
    }
    const Notice wanted = Wanted(store, state);
    if (wanted == state.shown) {
        return;
    }
    state.shown = wanted;
    if (wanted == Notice::None) {
        if (platform::GameObject* root = app.Find(std::string(STORE_NOTICE_NAME))) {
            if (platform::GameObject* strip = root->Find("StoreNoticeStrip")) {
                strip->SetActive(false);
            }
        }
        return;
    }
    platform::GameObject& strip = Strip(app, state);
    strip.SetActive(true);
    if (platform::GameObject* label = strip.Find("StoreNoticeLabel")) {
        label->GetComponent<platform::Text>()->SetText(TextOf(wanted));
    }
    app.GetLog().Info("store notice: " + std::string(TextOf(wanted)));
}

} // namespace

platform::GameObject* StoreNoticeStrip(const platform::Application& app) {
    // Among the few roots, not the whole scene: the layout asks every frame.
    for (const auto& root : app.Roots()) {
        if (root->name == STORE_NOTICE_NAME && !root->IsDestroyPending()) {
            return root->Find("StoreNoticeStrip");
        }
    }
    return nullptr;
}

bool ShowStoreNoticeIfNeeded(platform::Application& app) {
    // One state for the run, kept beside the watcher that follows the store every frame.
    auto state = std::make_shared<NoticeState>();
    Follow(app, *state);
    platform::Application* game = &app;
    app.SetStoreWatcher([game, state] { Follow(*game, *state); });
    return state->shown != Notice::None;
}

} // namespace screens
