// The browser front end: the page's canvas in, pointer and key events in, frames out through
// the browser's animation frames, drawn only when something changed; idle, it wakes twice a
// second so the play timer's text stays current.
#include "daily/daily_puzzle.h"
#include "input/physical_keys.h"
#include "platform/application.h"
#include "platform/asset_source.h"
#include "platform/frame_step.h"
#include "platform/log.h"
#include "platform/widgets.h"
#include "progress/daily_screen.h"
#include "puzzle/puzzle_writer.h"
#include "render/scene_renderer.h"
#include "screens/game_screens.h"
#include "screens/store_notice.h"
#include "screens/game_start.h"
#include "screens/theme_palette.h"
#include "web/web_canvas.h"
#include "web/web_device.h"
#include "web/web_share.h"
#include "web/web_store.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr double IDLE_WAKE_MS = platform::FrameStep::IDLE_WAKE_SECONDS * 1000.0;
// The game's files are packed with the page into this folder of the browser's memory.
constexpr const char* PACKED_FILES = "/resources";

// clang-format off
EM_JS(void, tts_console, (int level, const char* text), {
    const line = UTF8ToString(text);
    if (level === 2) console.error(line); else if (level === 1) console.warn(line); else console.info(line);
});

EM_JS(void, tts_page_start, (), {
    const canvas = document.getElementById('game');
    Module.ttsContext = canvas.getContext('2d', {alpha: false});
    const fit = () => {
        const ratio = window.devicePixelRatio || 1;
        const width = Math.max(1, Math.round(canvas.clientWidth * ratio));
        const height = Math.max(1, Math.round(canvas.clientHeight * ratio));
        if (canvas.width !== width || canvas.height !== height) {
            canvas.width = width;
            canvas.height = height;
            Module.ttsContext.ttsFillKey = undefined;
        }
        Module._tts_resize(width, height);
    };
    Module.ttsFit = fit;
    window.addEventListener('resize', fit);
    window.addEventListener('orientationchange', fit);
    const at = (event) => {
        const box = canvas.getBoundingClientRect();
        const ratio = canvas.width / Math.max(1, box.width);
        return [(event.clientX - box.left) * ratio, (event.clientY - box.top) * ratio];
    };
    // Pointer events give every finger its own id; the phases are the game's touch phases.
    const send = (phase) => (event) => {
        event.preventDefault();
        if (phase === 0) canvas.setPointerCapture(event.pointerId);
        const [x, y] = at(event);
        Module._tts_pointer(event.pointerId, phase, x, y, event.pointerType === 'mouse' ? 1 : 0);
    };
    canvas.addEventListener('pointerdown', send(0));
    canvas.addEventListener('pointermove', send(1));
    canvas.addEventListener('pointerup', send(3));
    canvas.addEventListener('pointercancel', send(4));
    canvas.addEventListener('wheel', (event) => {
        event.preventDefault();
        const [x, y] = at(event);
        Module._tts_wheel(-event.deltaY / 100, x, y);
    }, {passive: false});
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());
    // Physical keys in the game's neutral terms (the order of input::NeutralKey).
    const named = {Backspace: 1, ArrowLeft: 2, ArrowRight: 3, ArrowUp: 4, ArrowDown: 5, Tab: 6, ' ': 7,
                   Escape: 8, '+': 9, '=': 9, '-': 10, '0': 11};
    const ids = {};
    let nextId = 1;
    // Undo (12) and redo (13) as chords: Ctrl or Cmd with Z, Y, or Shift+Z.
    const chords = {z: 12, y: 13};
    const key = (down) => (event) => {
        const command = (event.ctrlKey || event.metaKey) && !event.altKey;
        let chord = command ? chords[event.key.toLowerCase()] : undefined;
        if (chord === 12 && event.shiftKey) chord = 13;
        const letter = chord === undefined && event.key.length === 1 && /[a-z]/i.test(event.key)
            ? event.key.toLowerCase() : "";
        const kind = chord !== undefined ? chord : letter ? 0 : named[event.key];
        if (kind === undefined && down) return;
        const id = ids[event.code] || (ids[event.code] = nextId++);
        if (chord !== undefined || (kind !== undefined && !event.ctrlKey && !event.metaKey)) event.preventDefault();
        Module._tts_key(down ? 1 : 0, id, kind || 0, letter ? letter.charCodeAt(0) : 0, event.ctrlKey ? 1 : 0,
                        event.altKey ? 1 : 0, event.metaKey ? 1 : 0, event.repeat ? 1 : 0);
    };
    window.addEventListener('keydown', key(true));
    window.addEventListener('keyup', key(false));
    fit();
});
// clang-format on

// The browser's (and so the system's) dark preference, for a player who has not chosen a look.
EM_JS(int, tts_prefers_dark, (), {
    return window.matchMedia && window.matchMedia('(prefers-color-scheme: dark)').matches ? 1 : 0;
});

EM_JS(float, tts_device_pixel_ratio, (), {
    const canvas = document.getElementById('game');
    return canvas.width / Math.max(1, canvas.getBoundingClientRect().width);
});

std::string JsonEscaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
            out += buffer;
        } else {
            out += c;
        }
    }
    return out;
}

// Timings the page's tests read: page load to the first drawn frame, and the last input to
// the frame that showed it.
EM_JS(void, tts_report_frame, (double inputAt, double drawnAt), {
    if (Module.ttsFirstFrameMs === undefined) Module.ttsFirstFrameMs = drawnAt;
    if (inputAt > 0) Module.ttsInputToFrameMs = drawnAt - inputAt;
    Module.ttsFramesDrawn = (Module.ttsFramesDrawn || 0) + 1;
});

class BrowserLog final : public platform::Log {
public:
    void Write(platform::LogLevel level, std::string_view text) override {
        const std::string line(text);
        tts_console(level == platform::LogLevel::Error ? 2 : level == platform::LogLevel::Warning ? 1 : 0,
                    line.c_str());
    }
};

struct Game {
    BrowserLog log;
    web::OpenedStore store;
    std::unique_ptr<platform::AssetSource> assets;
    std::unique_ptr<platform::Application> app;
    std::unique_ptr<platform::FrameStep> step;
    std::unique_ptr<input::PhysicalKeys> keys;
    web::WebCanvas canvas;
    // The page's canvas keeps its pixels between frames: only what changed is drawn again.
    render::SceneDrawer drawer;
    bool looping = false;
    double lastFrameMs = 0;
    // When the oldest input not yet shown arrived (0: none waiting).
    double inputAt = 0;
    // Browser pointer id → the game's finger id (the lowest free one; 0 is the primary pointer).
    std::map<long, int> fingers;
};

Game* g_game = nullptr;

bool Busy(const Game& game) {
    return game.step->WantsFrames(!game.fingers.empty());
}

void Step(Game& game, double nowMs) {
    const float seconds = game.lastFrameMs > 0 ? static_cast<float>((nowMs - game.lastFrameMs) / 1000.0) : 0.0f;
    game.lastFrameMs = nowMs;
    if (game.step->Step(seconds)) {
        game.drawer.Draw(game.canvas, *game.app);
        game.step->Drawn();
        tts_report_frame(game.inputAt, emscripten_get_now());
        game.inputAt = 0;
    }
}

void IdleWake(void*);

EM_BOOL AnimationFrame(double nowMs, void*) {
    Game& game = *g_game;
    Step(game, nowMs);
    if (Busy(game)) {
        return EM_TRUE;
    }
    game.looping = false;
    emscripten_set_timeout(IdleWake, IDLE_WAKE_MS, nullptr);
    return EM_FALSE;
}

void Wake() {
    if (!g_game->looping) {
        g_game->looping = true;
        emscripten_request_animation_frame_loop(AnimationFrame, nullptr);
    }
}

void IdleWake(void*) {
    if (g_game->looping) {
        return;
    }
    Step(*g_game, emscripten_get_now());
    if (Busy(*g_game)) {
        Wake();
    } else {
        emscripten_set_timeout(IdleWake, IDLE_WAKE_MS, nullptr);
    }
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void tts_resize(int width, int height) {
    if (g_game == nullptr) {
        return;
    }
    g_game->canvas.SetSize(width, height);
    if (width != g_game->app->ScreenWidth() || height != g_game->app->ScreenHeight()) {
        g_game->app->SetScreenSize(width, height);
    }
    g_game->step->Invalidate();
    // A resized canvas has lost its pixels.
    g_game->drawer.Invalidate();
    Wake();
}

EMSCRIPTEN_KEEPALIVE void tts_pointer(long pointerId, int phase, float x, float y, int isMouse) {
    if (g_game == nullptr) {
        return;
    }
    Game& game = *g_game;
    const auto touchPhase = static_cast<platform::TouchPhase>(phase);
    auto known = game.fingers.find(pointerId);
    if (touchPhase == platform::TouchPhase::Began) {
        if (known != game.fingers.end()) {
            return;
        }
        int id = 0;
        for (bool taken = true; taken;) {
            taken = std::any_of(game.fingers.begin(), game.fingers.end(),
                                [id](const auto& entry) { return entry.second == id; });
            id += taken ? 1 : 0;
        }
        known = game.fingers.emplace(pointerId, id).first;
    } else if (known == game.fingers.end()) {
        // A mouse moving with no button held, or a finger the game never saw go down.
        (void)isMouse;
        return;
    }
    game.app->GetInput().Queue({known->second, touchPhase, {x, y}});
    if (game.inputAt == 0) {
        game.inputAt = emscripten_get_now();
    }
    if (touchPhase == platform::TouchPhase::Ended || touchPhase == platform::TouchPhase::Canceled) {
        game.fingers.erase(known);
    }
    Wake();
}

// For the page's own tests and tools: where a shown object is, in CSS pixels, and its text, as
// JSON ({} when no object of that name is shown). The caller frees the text.
EMSCRIPTEN_KEEPALIVE char* tts_locate(const char* name) {
    std::string json = "{}";
    if (g_game != nullptr && name != nullptr) {
        platform::GameObject* object = g_game->app->Find(name);
        if (object != nullptr && object->activeInHierarchy() && !object->IsDestroyPending()) {
            const auto box = g_game->app->ScreenRectOf(*object);
            const float ratio = tts_device_pixel_ratio();
            std::string text;
            if (const auto* label = object->GetComponentInChildren<platform::Text>()) {
                text = label->text();
            }
            json = "{\"left\":" + std::to_string(box.left / ratio) + ",\"top\":" + std::to_string(box.top / ratio) +
                   ",\"right\":" + std::to_string(box.right / ratio) +
                   ",\"bottom\":" + std::to_string(box.bottom / ratio) + ",\"text\":\"" + JsonEscaped(text) + "\"}";
        }
    }
    char* copy = static_cast<char*>(std::malloc(json.size() + 1));
    std::memcpy(copy, json.c_str(), json.size() + 1);
    return copy;
}

EMSCRIPTEN_KEEPALIVE void tts_key(int down, long keyId, int key, int letter, int ctrl, int alt, int gui, int repeat) {
    if (g_game == nullptr) {
        return;
    }
    if (down == 0) {
        g_game->keys->KeyUp(keyId);
    } else if (key >= 0 && key <= static_cast<int>(input::NeutralKey::Redo)) {
        g_game->keys->KeyDown(keyId, static_cast<input::NeutralKey>(key), static_cast<char>(letter),
                              {ctrl != 0, alt != 0, gui != 0}, repeat != 0);
    }
    Wake();
}

EMSCRIPTEN_KEEPALIVE void tts_wheel(float steps, float x, float y) {
    if (g_game != nullptr && steps != 0 && std::isfinite(steps)) {
        g_game->app->GetInput().QueueZoom(steps, {x, y});
        Wake();
    }
}

// For the page's tests: the day's puzzle of a date (YYYY-MM-DD) as a magazine file, exactly as the
// runner's `dump puzzle` writes it natively; the empty text when it cannot be made. The caller frees it.
EMSCRIPTEN_KEEPALIVE char* tts_daily_puzzle(const char* dateText) {
    std::string text;
    const std::optional<platform::LocalDate> date = platform::ParseDate(dateText != nullptr ? dateText : "");
    const daily::DailyBook* book = g_game != nullptr ? progress::ShippedBook(*g_game->app) : nullptr;
    if (date && book != nullptr) {
        g_game->app->Guard("the day's puzzle", [&] {
            const puzzle::aPuzzle record = daily::MakeDailyPuzzle(*date, *book);
            text = puzzle::MagazineText(record.title.value_or(""), {record});
        });
    }
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

} // extern "C"

int main() {
    g_game = new Game();
    Game& game = *g_game;
    game.store = web::OpenBrowserSettingsStore(game.log);
    game.assets = platform::MakeFolderAssetSource(PACKED_FILES);
    game.app = std::make_unique<platform::Application>(
        platform::Services{*game.store.store, game.log, web::QueryBrowserDevice(), game.assets.get()});
    static web::BrowserAppControl control(game.log);
    game.app->SetAppControl(&control);
    game.step = std::make_unique<platform::FrameStep>(*game.app);
    game.keys = std::make_unique<input::PhysicalKeys>(*game.app);
    tts_page_start();
    screens::SetPlatformPrefersDark(tts_prefers_dark() != 0);
    screens::StartGame(*game.app, {.houseAds = true});
    game.app->LoadScreen(screens::HOME_SCREEN);
    Wake();
    return 0;
}
