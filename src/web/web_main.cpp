// The browser front end: the page's canvas in, pointer and key events in, frames out through
// the browser's animation frames, drawn only when something changed; idle, it wakes twice a
// second so the play timer's text stays current.
#include "board/grid_manager.h"
#include "daily/daily_puzzle.h"
#include "daily/daily_screen.h"
#include "input/physical_keys.h"
#include "platform/application.h"
#include "platform/asset_source.h"
#include "platform/finger_ids.h"
#include "platform/frame_step.h"
#include "platform/log.h"
#include "platform/text_asset.h"
#include "platform/widgets.h"
#include "puzzle/open_magazine.h"
#include "puzzle/puzzle_writer.h"
#include "render/scene_measure.h"
#include "render/scene_renderer.h"
#include "screens/accessible_controls.h"
#include "screens/game_screens.h"
#include "screens/store_notice.h"
#include "screens/game_start.h"
#include "screens/theme_palette.h"
#include "web/web_announcer.h"
#include "web/web_canvas.h"
#include "web/web_control.h"
#include "web/web_device.h"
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
    // The time stamp of the oldest press, release or key not yet shown, for the page's tests.
    const stamp = (event) => {
        if (Module.ttsInputStamp === undefined) Module.ttsInputStamp = event.timeStamp;
    };
    const send = (phase) => (event) => {
        event.preventDefault();
        if (phase !== 1) stamp(event);
        if (phase === 0) canvas.setPointerCapture(event.pointerId);
        const [x, y] = at(event);
        Module._tts_pointer(event.pointerId, phase, x, y, event.pointerType === 'mouse' ? 1 : 0,
                            event.timeStamp / 1000);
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
        // Tab moves between the page's controls (the hidden buttons for a screen reader and a
        // keyboard player), and a focused one takes its own Enter and Space.
        if (event.key === 'Tab') return;
        if ((event.key === 'Enter' || event.key === ' ') && event.target.closest &&
            event.target.closest('#tts-controls')) return;
        const command = (event.ctrlKey || event.metaKey) && !event.altKey;
        let chord = command ? chords[event.key.toLowerCase()] : undefined;
        if (chord === 12 && event.shiftKey) chord = 13;
        const letter = chord === undefined && event.key.length === 1 && /[a-z]/i.test(event.key)
            ? event.key.toLowerCase() : "";
        const kind = chord !== undefined ? chord : letter ? 0 : named[event.key];
        if (kind === undefined && down) return;
        const id = ids[event.code] || (ids[event.code] = nextId++);
        stamp(event);
        if (chord !== undefined || (kind !== undefined && !event.ctrlKey && !event.metaKey)) event.preventDefault();
        Module._tts_key(down ? 1 : 0, id, kind || 0, letter ? letter.charCodeAt(0) : 0, event.ctrlKey ? 1 : 0,
                        event.altKey ? 1 : 0, event.metaKey ? 1 : 0, event.repeat ? 1 : 0);
    };
    window.addEventListener('keydown', key(true));
    window.addEventListener('keyup', key(false));
    // A magazine file dropped on the page opens its first puzzle, as on the desktop.
    window.addEventListener('dragover', (event) => event.preventDefault());
    window.addEventListener('drop', (event) => {
        event.preventDefault();
        const file = event.dataTransfer && event.dataTransfer.files[0];
        if (file) file.text().then((text) => Module.ccall('tts_open_puzzle', 'number', ['string'], [text]));
    });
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

// Timings the page's tests read: page load to the first drawn frame, the last input to the
// frame that showed it, and the same from the browser's time stamp of the input event.
EM_JS(void, tts_report_frame, (double inputAt, double drawnAt), {
    if (Module.ttsFirstFrameMs === undefined) Module.ttsFirstFrameMs = drawnAt;
    if (inputAt > 0) Module.ttsInputToFrameMs = drawnAt - inputAt;
    if (Module.ttsInputStamp !== undefined) {
        Module.ttsEventToFrameMs = drawnAt - Module.ttsInputStamp;
        Module.ttsInputStamp = undefined;
    }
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
    web::BrowserAnnouncer announcer;
    // When the controls on show were last described to the page, and when input last came.
    double describedAtMs = -1e9;
    double lastInputMs = -1e9;
    web::WebCanvas canvas;
    // The page's canvas keeps its pixels between frames: only what changed is drawn again.
    render::SceneDrawer drawer;
    bool looping = false;
    double lastFrameMs = 0;
    // When the oldest input not yet shown arrived (0: none waiting).
    double inputAt = 0;
    // Browser pointer id → the game's finger id (the lowest free one; 0 is the primary pointer).
    platform::FingerIds fingers;
};

Game* g_game = nullptr;

bool Busy(const Game& game) {
    return game.step->WantsFrames(!game.fingers.Empty());
}

// The page's buttons follow the controls on show a few times a second at most, and only once
// the player has paused: walking the screen for them (a quarter of a millisecond on a 25×25
// board) never lands on the frame of a key press or a tap.
constexpr double DESCRIBE_EVERY_MS = 200;
constexpr double DESCRIBE_AFTER_INPUT_MS = 150;

void DescribeControlsIfDue(Game& game, double nowMs) {
    if (nowMs - game.describedAtMs < DESCRIBE_EVERY_MS || nowMs - game.lastInputMs < DESCRIBE_AFTER_INPUT_MS) {
        return;
    }
    game.describedAtMs = nowMs;
    game.announcer.DescribeControls(screens::DescribeControls(screens::ControlsOnShow(*game.app)));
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
    web::FollowScreenInHistory();
    DescribeControlsIfDue(game, nowMs);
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

// `seconds`: the event's time stamp, so that two taps handed over in one frame keep their gap.
EMSCRIPTEN_KEEPALIVE void tts_pointer(long pointerId, int phase, float x, float y, int isMouse, double seconds) {
    if (g_game == nullptr) {
        return;
    }
    Game& game = *g_game;
    const auto touchPhase = static_cast<platform::TouchPhase>(phase);
    std::optional<int> known = game.fingers.Find(pointerId);
    if (touchPhase == platform::TouchPhase::Began) {
        if (known) {
            return;
        }
        known = game.fingers.Take(pointerId);
    } else if (!known) {
        // A mouse moving with no button held, or a finger the game never saw go down.
        (void)isMouse;
        return;
    }
    game.app->GetInput().Queue({*known, touchPhase, {x, y}, seconds});
    game.lastInputMs = emscripten_get_now();
    if (game.inputAt == 0) {
        game.inputAt = emscripten_get_now();
    }
    if (touchPhase == platform::TouchPhase::Ended || touchPhase == platform::TouchPhase::Canceled) {
        game.fingers.Release(pointerId);
    }
    // A press or a release is acted on and drawn at once, not at the next animation frame: the
    // canvas shows it at the next composite. Moves wait for the frame, where they are coalesced.
    if (touchPhase != platform::TouchPhase::Moved) {
        Step(game, emscripten_get_now());
    }
    Wake();
}

// For the page's own tests and tools: where a shown object is, in CSS pixels, and its text, as
// JSON ({} when no object of that name is shown). The caller frees the text.
EMSCRIPTEN_KEEPALIVE char* tts_locate(const char* name) {
    std::string json = "{}";
    if (g_game != nullptr && name != nullptr) {
        if (platform::GameObject* object = g_game->app->FindShown(name)) {
            const auto box = g_game->app->ScreenRectOf(*object);
            const float ratio = tts_device_pixel_ratio();
            std::string text;
            if (const auto* label = object->GetComponentInChildren<platform::Text>()) {
                text = label->text();
            }
            json = "{\"left\":" + std::to_string(box.left / ratio) + ",\"top\":" + std::to_string(box.top / ratio) +
                   ",\"right\":" + std::to_string(box.right / ratio) +
                   ",\"bottom\":" + std::to_string(box.bottom / ratio) + ",\"text\":\"" + web::JsonEscaped(text) + "\"}";
        }
    }
    char* copy = static_cast<char*>(std::malloc(json.size() + 1));
    std::memcpy(copy, json.c_str(), json.size() + 1);
    return copy;
}

// For the page's own tests: every text on show at the size it is drawn and every control a finger
// can press, in CSS pixels, as JSON ({"texts": [...], "targets": [...]}). The caller frees the text.
EMSCRIPTEN_KEEPALIVE char* tts_measure() {
    std::string json = "{\"texts\":[";
    if (g_game != nullptr) {
        const float ratio = tts_device_pixel_ratio();
        const render::SceneMeasure measure = render::MeasureScene(g_game->canvas, *g_game->app);
        const auto box = [ratio](const render::Rect& rect) {
            return "\"left\":" + std::to_string(rect.x / ratio) + ",\"top\":" + std::to_string(rect.y / ratio) +
                   ",\"right\":" + std::to_string(rect.Right() / ratio) +
                   ",\"bottom\":" + std::to_string(rect.Bottom() / ratio);
        };
        const char* comma = "";
        for (const render::MeasuredText& text : measure.texts) {
            json += comma;
            comma = ",";
            json += "{\"object\":\"" + web::JsonEscaped(text.object) + "\",\"parent\":\"" +
                    web::JsonEscaped(text.parent) + "\",\"text\":\"" + web::JsonEscaped(text.text) + "\"," +
                    box(text.rect) + ",\"size\":" + std::to_string(text.fit.pixelSize / ratio) +
                    ",\"lines\":" + std::to_string(text.fit.lines) +
                    ",\"parentSide\":" + std::to_string(text.parentSide / ratio) + "}";
        }
        json += "],\"targets\":[";
        comma = "";
        for (const render::MeasuredTarget& target : measure.targets) {
            json += comma;
            comma = ",";
            json += "{\"object\":\"" + web::JsonEscaped(target.object) + "\"," + box(target.rect) + "}";
        }
    } else {
        json += "],\"targets\":[";
    }
    json += "]}";
    char* copy = static_cast<char*>(std::malloc(json.size() + 1));
    std::memcpy(copy, json.c_str(), json.size() + 1);
    return copy;
}

// For the page's own tests: the part of the screen the board is seen through, in CSS pixels,
// and the board's cursor cell and direction, as JSON. The caller frees the text.
EMSCRIPTEN_KEEPALIVE char* tts_board_view() {
    std::string json = "{}";
    if (g_game != nullptr) {
        const platform::Camera::ScreenArea area = g_game->app->MainCamera().ViewArea();
        const float ratio = tts_device_pixel_ratio();
        json = "{\"left\":" + std::to_string(area.left / ratio) + ",\"top\":" + std::to_string(area.top / ratio) +
               ",\"right\":" + std::to_string(area.right / ratio) +
               ",\"bottom\":" + std::to_string(area.bottom / ratio);
        if (const board::GridManager* grid = board::GridManager::Instance; grid != nullptr) {
            json += ",\"selected\":\"" +
                    (grid->selectedCell != nullptr ? web::JsonEscaped(grid->selectedCell->gameObject().name) : "") +
                    "\",\"across\":" + (grid->acrossSelecion ? "true" : "false") +
                    ",\"cells\":" + std::to_string(grid->currentPuzzleCells.size());
        }
        json += "}";
    }
    char* copy = static_cast<char*>(std::malloc(json.size() + 1));
    std::memcpy(copy, json.c_str(), json.size() + 1);
    return copy;
}

EMSCRIPTEN_KEEPALIVE void tts_key(int down, long keyId, int key, int letter, int ctrl, int alt, int gui, int repeat) {
    if (g_game == nullptr) {
        return;
    }
    g_game->lastInputMs = emscripten_get_now();
    if (down == 0) {
        g_game->keys->KeyUp(keyId);
    } else if (key >= 0 && key <= static_cast<int>(input::NeutralKey::Redo)) {
        g_game->keys->KeyDown(keyId, static_cast<input::NeutralKey>(key), static_cast<char>(letter),
                              {ctrl != 0, alt != 0, gui != 0}, repeat != 0);
    }
    // As for a tap: the key's letter is drawn at once.
    Step(*g_game, emscripten_get_now());
    Wake();
}

// A hidden button of the page was pressed: the control at `index` of the list last described,
// if it still bears `name` (else the first of that name), is pressed as a finger would.
EMSCRIPTEN_KEEPALIVE int tts_press_control(int index, const char* name) {
    if (g_game == nullptr || name == nullptr) {
        return 0;
    }
    const auto controls = screens::ControlsOnShow(*g_game->app);
    const screens::ControlOnShow* chosen = nullptr;
    if (index >= 0 && static_cast<size_t>(index) < controls.size() && controls[static_cast<size_t>(index)].control.name == name) {
        chosen = &controls[static_cast<size_t>(index)];
    }
    for (size_t i = 0; chosen == nullptr && i < controls.size(); ++i) {
        if (controls[i].control.name == name) {
            chosen = &controls[i];
        }
    }
    const bool pressed = chosen != nullptr && g_game->keys->PressControl(*chosen->object);
    // The page hears of what changed soon after, not a whole wait later.
    g_game->describedAtMs = -1e9;
    Wake();
    return pressed ? 1 : 0;
}

// A magazine's text (a dropped file): its first puzzle opens on the game screen; a file that
// cannot be read is logged and nothing opens.
EMSCRIPTEN_KEEPALIVE int tts_open_puzzle(const char* xml) {
    if (g_game == nullptr || xml == nullptr) {
        return 0;
    }
    if (!puzzle::OpenMagazine(*g_game->app, platform::TextAsset{"dropped.xml", xml}, 0)) {
        return 0;
    }
    g_game->app->LoadScreen(screens::GAME_SCREEN);
    Wake();
    return 1;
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
    const daily::DailyBook* book = g_game != nullptr ? daily::ShippedBook(*g_game->app) : nullptr;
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
    // Another tab's purchase changes the coin label here: draw it without waiting for a tap.
    game.store = web::OpenBrowserSettingsStore(game.log, [] {
        if (g_game != nullptr && g_game->step) {
            Wake();
        }
    });
    game.assets = platform::MakeFolderAssetSource(PACKED_FILES);
    game.app = std::make_unique<platform::Application>(
        platform::Services{*game.store.store, game.log, web::QueryBrowserDevice(), game.assets.get()});
    game.step = std::make_unique<platform::FrameStep>(*game.app);
    game.keys = std::make_unique<input::PhysicalKeys>(*game.app);
    tts_page_start();
    web::InstallPageControl(*game.app, Wake);
    game.announcer.Start();
    game.app->SetAnnouncer(&game.announcer);
    screens::SetPlatformPrefersDark(tts_prefers_dark() != 0);
    screens::StartGame(*game.app, {.houseAds = true});
    game.app->LoadScreen(screens::HOME_SCREEN);
    Wake();
    return 0;
}
