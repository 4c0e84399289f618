// The engine's runtime: scene roots, screens, the frame loop, time, input, camera and services.
#pragma once

#include "platform/ad_network.h"
#include "platform/announcer.h"
#include "platform/app_control.h"
#include "platform/asset_source.h"
#include "platform/camera.h"
#include "platform/clock.h"
#include "platform/device_info.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/settings_store.h"

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Graphic;

// Builds a fresh object tree (created as a scene root) and returns its root.
using Prefab = std::function<GameObject&(Application&)>;
// Builds a screen's objects.
using ScreenBuilder = std::function<void(Application&)>;

struct Time {
    double time = 0;               // scaled seconds since start-up
    double realtimeSinceStartup = 0;
    float deltaTime = 0;           // last frame's duration, scaled
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    long frameCount = 0;
};

// Outside services an application needs (the app owns none of them, so tests can swap them).
struct Services {
    SettingsStore& store;
    Log& log;
    DeviceInfo device;
    // The game's bundled files; none when not given (tests that bring their own puzzles).
    const AssetSource* assets = nullptr;
};

class Application {
public:
    explicit Application(Services services);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    SettingsStore& Store() const { return m_services.store; }
    Log& GetLog() const { return m_services.log; }
    const DeviceInfo& Device() const { return m_services.device; }
    Camera& MainCamera() { return m_camera; }
    Input& GetInput() { return m_input; }
    const Time& GetTime() const { return m_time; }
    void SetTimeScale(float scale) { m_time.timeScale = scale; }

    // Screen size in pixels.
    void SetScreenSize(int width, int height);
    int ScreenWidth() const { return m_screenWidth; }
    int ScreenHeight() const { return m_screenHeight; }

    // Overlay UI is laid out in reference pixels, scaled to fit the screen: 1080 × 1920 held
    // upright, 1920 × 1080 held sideways, so a reference pixel is about as big on a phone either way.
    static constexpr float REFERENCE_WIDTH = 1080;
    static constexpr float REFERENCE_HEIGHT = 1920;
    float OverlayScale() const;
    Vec2 OverlaySize() const;
    Vec2 OverlayToScreen(const Vec3& overlay) const;
    Vec2 ScreenToOverlay(const Vec2& screen) const;
    // The strip at the bottom that the banner takes, in reference pixels (0 while no banner shows).
    // Overlay roots are laid out above it (unless they ignore it); a screen that fits the camera
    // to its layout reads it to keep the world clear of the strip too.
    float BottomInset() const { return m_bottomInset; }
    void SetBottomInset(float referencePixels);

    // The advertising SDK (nullptr: the game plays without ads).
    AdNetwork* Ads() const { return m_adNetwork; }
    void SetAdNetwork(AdNetwork* network) { m_adNetwork = network; }
    // What assistive technology hears (nullptr: nothing listens).
    Announcer* GetAnnouncer() const { return m_announcer; }
    void SetAnnouncer(Announcer* announcer) { m_announcer = announcer; }

    // The local date (the device's unless a test or a script chose another clock).
    const Clock& GetClock() const { return m_clock != nullptr ? *m_clock : m_systemClock; }
    void SetClock(const Clock* clock) { m_clock = clock; }

    // Screen position of any object's position, in its own space.
    Vec2 ToScreen(const GameObject& object, const Vec3& point) const;
    // An object's rect on the screen, in pixels (left, top, right, bottom).
    struct ScreenRect {
        float left = 0, top = 0, right = 0, bottom = 0;
        bool Contains(const Vec2& point) const {
            return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
        }
    };
    ScreenRect ScreenRectOf(const GameObject& object) const;

    // Scene.
    GameObject& CreateRoot(std::string name, RenderSpace space = RenderSpace::World);
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return m_roots; }
    // First object of that name among the live roots, in tree order.
    GameObject* Find(std::string_view name) const;
    // First shown object of that name (itself and its parents active), roots in drawing order:
    // what a player could touch by that name when several share it (each ad's close button).
    GameObject* FindShown(std::string_view name) const;
    // Roots in drawing order: world roots, then overlay roots, each by sort order.
    std::vector<GameObject*> RootsInDrawOrder() const;

    // Clone a template at a position and rotation (world placement of the clone's root).
    GameObject& Instantiate(const Prefab& prefab, const Vec3& position, const Vec3& rotation = {});

    // Screens: loading takes effect at the end of the frame.
    void RegisterScreen(std::string name, ScreenBuilder builder);
    bool HasScreen(std::string_view name) const;
    void LoadScreen(std::string_view name);
    const std::string& CurrentScreen() const { return m_currentScreen; }
    // The game's bundled files (the catalogue and the magazines).
    const AssetSource& Assets() const { return m_services.assets != nullptr ? *m_services.assets : NoAssets(); }
    // Runs a pending screen load now (for tools that have no frame running).
    void ApplyPendingScreenLoad();

    // One frame of `deltaSeconds` of real time.
    // Told at the end of every frame: the game shows while saving fails.
    void SetStoreWatcher(std::function<void()> watcher) { m_storeWatcher = std::move(watcher); }
    void Frame(float deltaSeconds);

    // Runs a game step with failure containment: an exception is logged at error level with
    // its type and message, and the app goes on.
    template <class F> bool Guard(std::string_view where, F&& step) {
        try {
            step();
            return true;
        } catch (...) {
            LogFailure(where, std::current_exception());
            return false;
        }
    }
    // The same, naming the step only when it failed (names cost a demangle or a concatenation,
    // and steps run thousands of times a frame).
    template <class W, class F> bool GuardNamed(W&& describe, F&& step) {
        try {
            step();
            return true;
        } catch (...) {
            LogFailure(describe(), std::current_exception());
            return false;
        }
    }
    void LogFailure(std::string_view where, std::exception_ptr failure);

    // The top-most shown UI element under a screen point (nullptr: none).
    GameObject* HitTest(const Vec2& screenPoint) const;
    // The receiver that a press at this point would reach.
    GameObject* PointerTargetAt(const Vec2& screenPoint) const;
    // The same for many points, the scene's graphics gathered once for all of them.
    std::vector<GameObject*> PointerTargetsAt(const std::vector<Vec2>& screenPoints) const;
    // Gives up the finger's press: its receivers get a cancelled release now, no click follows,
    // and the rest of that finger's movement reaches no element until it lifts.
    void CancelPress(int fingerId);

    // Anything that changes what is drawn bumps this; a window redraws when it moved.
    void MarkChanged() { ++m_changeCount; }
    unsigned long ChangeCount() const { return m_changeCount + m_camera.changeCount(); }
    bool HasTimedWork() const;

    // Application control. Without a back end's control (headless), quitting only marks the
    // request and an address is only logged.
    void SetAppControl(AppControl* control) { m_control = control; }
    void Quit();
    void OpenUrl(std::string_view address);
    bool QuitRequested() const { return m_quitRequested; }
    // Whether a quit button would end anything here: the back end says, else (headless) yes.
    bool CanQuit() const;
    // Shares a line through the back end (headless: only logged); the last one is kept for tests.
    void Share(std::string_view text);
    const std::string& LastShared() const { return m_lastShared; }

    // Internal: components register for start, sequences run.
    void RegisterComponent(Component& component);

private:
    void LayOutOverlayRoots();
    std::vector<Graphic*> GraphicsInDrawOrder() const;
    GameObject* TopHitAmong(const std::vector<Graphic*>& graphics, const Vec2& screenPoint) const;
    void StartPendingComponents();
    void ProcessInput();
    void RunUpdates();
    void RunSequences();
    void DestroyPending();
    // Their OnDestroy first, then they go together: linear in how many go.
    void DestroyObjects(const std::vector<GameObject*>& doomed);
    void CallOnDestroy(GameObject& object);
    void CollectComponents(GameObject& object, std::vector<Component*>& out, bool activeOnly) const;
    void DispatchPointer(const PointerSample& sample);

    Services m_services;
    Camera m_camera;
    Input m_input;
    Time m_time;
    int m_screenWidth = 1080;
    int m_screenHeight = 1920;
    float m_bottomInset = 0;
    AdNetwork* m_adNetwork = nullptr;
    Announcer* m_announcer = nullptr;
    SystemClock m_systemClock;
    const Clock* m_clock = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_roots;
    std::vector<Component*> m_pendingStart;
    std::map<std::string, ScreenBuilder, std::less<>> m_screens;
    std::string m_currentScreen;
    std::string m_pendingScreen;
    bool m_screenLoadPending = false;
    unsigned long m_changeCount = 0;
    std::function<void()> m_storeWatcher;
    AppControl* m_control = nullptr;
    bool m_quitRequested = false;
    std::string m_lastShared;

    struct Press {
        GameObject* target = nullptr;
        Vec2 pressPosition;
        Vec2 lastPosition;
    };
    std::map<int, Press> m_presses;

    friend class GameObject;
    friend class Component;
    void ForgetObjects(const std::vector<GameObject*>& objects);
    void ForgetComponent(Component& component);
};

} // namespace platform
