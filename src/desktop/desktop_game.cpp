// The desktop program: command line, settings store location, the SDL2 window and its frame
// loop, which draws only when something changed and otherwise sleeps until the next event.
#include "desktop/desktop_game.h"

#include "desktop/input_translator.h"
#include "desktop/sdl_device.h"
#include "desktop/window_title.h"
#include "diagnostics/debug_mode.h"
#include "platform/asset_source.h"
#include "platform/frame_step.h"
#include "platform/host/resources_folder.h"
#include "platform/numbers.h"
#include "platform/settings_store.h"
#include "platform/text_asset.h"
#include "puzzle/open_magazine.h"
#include "render/sdl/window_painter.h"
#include "screens/game_screens.h"
#include "screens/store_notice.h"
#include "screens/game_start.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <iostream>
#include <system_error>
#include <vector>

namespace desktop {

namespace {

// With nothing moving, the loop still wakes this often so the play timer's text stays current.
constexpr int IDLE_WAKE_MS = static_cast<int>(platform::FrameStep::IDLE_WAKE_SECONDS * 1000);
constexpr double FRAME_SECONDS = 1.0 / 60.0;

bool ParseInt(const char* text, int& out) {
    try {
        out = platform::ParseDecimalInt(std::string_view(text), "argument");
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Warnings and errors reach the terminal; information lines only when asked for.
class DesktopLog final : public platform::Log {
public:
    explicit DesktopLog(bool verbose) : m_verbose(verbose) {}
    void Write(platform::LogLevel level, std::string_view text) override {
        if (m_verbose || level != platform::LogLevel::Info) {
            m_stderr.Write(level, text);
        }
    }

private:
    bool m_verbose;
    platform::StderrLog m_stderr;
};

struct WindowCloser {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct SdlSession {
    ~SdlSession() { SDL_Quit(); }
};

// Quitting closes the window as its close button does; addresses go to the system's browser
// or store app (never through a shell), except on a window-less driver, where they are logged.
class SdlAppControl final : public platform::AppControl {
public:
    explicit SdlAppControl(platform::Log& log) : m_log(log) {}
    void Quit() override {
        SDL_Event event{};
        event.type = SDL_QUIT;
        SDL_PushEvent(&event);
    }
    void OpenUrl(std::string_view address) override {
        const char* driver = SDL_GetCurrentVideoDriver();
        if (driver == nullptr || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) {
            m_log.Info("no display to open " + std::string(address) + " on");
            return;
        }
        if (SDL_OpenURL(std::string(address).c_str()) != 0) {
            m_log.Warning("cannot open " + std::string(address) + ": " + SDL_GetError());
        }
    }

    // The desktop has no share sheet: the line goes to the clipboard, ready to paste.
    void Share(std::string_view text) override {
        if (SDL_SetClipboardText(std::string(text).c_str()) != 0) {
            m_log.Warning(std::string("cannot copy the line to the clipboard: ") + SDL_GetError());
        } else {
            m_log.Info("copied to the clipboard: " + std::string(text));
        }
    }

private:
    platform::Log& m_log;
};

} // namespace

bool MayClose(platform::SettingsStore& store, const std::function<bool(size_t waiting)>& askToLeaveAnyway) {
    if (store.FlushBeforeExit()) {
        return true;
    }
    return askToLeaveAnyway(store.PendingWrites());
}

namespace {

// The window's question when closing would drop what waits: stay (the default) or leave anyway.
// Without a display to ask on, there is no one to ask: the game closes, as the log will say.
bool AskToLeaveAnyway(SDL_Window* window, size_t waiting) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) {
        return true;
    }
    const std::string message = std::to_string(waiting) +
                                " perubahan belum tersimpan karena penyimpanan belum dapat ditulis. "
                                "Tunggu sebentar agar tersimpan, atau keluar dan kehilangan perubahan itu?";
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Tunggu"},
        {0, 1, "Keluar tanpa menyimpan"},
    };
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_WARNING, window, "Kemajuan belum tersimpan", message.c_str(),
                                 static_cast<int>(std::size(buttons)), buttons, nullptr};
    int chosen = 0;
    if (SDL_ShowMessageBox(&box, &chosen) != 0) {
        return true;
    }
    return chosen == 1;
}

} // namespace

bool ParseArguments(int argc, const char* const* argv, Options& options, std::string& why) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        auto next = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                why = std::string(argument) + " needs " + what;
                return nullptr;
            }
            return argv[++i];
        };
        if (argument == "--store") {
            const char* path = next("a file path");
            if (path == nullptr) {
                return false;
            }
            options.store = path;
        } else if (argument == "--puzzle") {
            const char* file = next("a puzzle file");
            if (file == nullptr) {
                return false;
            }
            options.puzzleFile = file;
            if (i + 1 < argc && argv[i + 1][0] != '-') {
                if (!ParseInt(argv[i + 1], options.puzzleIndex) || options.puzzleIndex < 0) {
                    why = "puzzle index \"" + std::string(argv[i + 1]) + "\" is not a whole number from 0";
                    return false;
                }
                ++i;
            }
        } else if (argument == "--size") {
            const char* size = next("WIDTHxHEIGHT");
            if (size == nullptr) {
                return false;
            }
            const std::string text = size;
            const size_t cross = text.find('x');
            if (cross == std::string::npos || !ParseInt(text.substr(0, cross).c_str(), options.width) ||
                !ParseInt(text.substr(cross + 1).c_str(), options.height) || options.width < 100 ||
                options.height < 100) {
                why = "window size \"" + text + "\" is not WIDTHxHEIGHT of at least 100x100";
                return false;
            }
        } else if (argument == "--verbose") {
            options.verbose = true;
        } else if (argument == "--debug") {
            options.debug = true;
        } else if (argument == "--auto-solve") {
            options.autoSolve = true;
        } else if (argument == "--no-ads") {
            options.noAds = true;
        } else if (argument == "--quit-after-first-frame") {
            options.quitAfterFirstFrame = true;
        } else if (argument == "--quit-after") {
            const char* seconds = next("a number of seconds");
            char* end = nullptr;
            options.quitAfterSeconds = seconds != nullptr ? std::strtod(seconds, &end) : 0;
            if (seconds == nullptr || end == seconds || *end != '\0' || options.quitAfterSeconds <= 0) {
                why = "--quit-after needs a positive number of seconds";
                return false;
            }
        } else {
            why = "unknown argument \"" + std::string(argument) + "\"";
            return false;
        }
    }
    return true;
}

std::filesystem::path DefaultStorePath() {
    std::filesystem::path folder;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data == '/') {
        folder = data;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home) {
        folder = std::filesystem::path(home) / ".local" / "share";
    } else {
        folder = ".";
    }
    return folder / "tts" / "store.db";
}

bool OpenPuzzle(platform::Application& app, const std::filesystem::path& file, int index) {
    std::string why;
    auto text = platform::LoadTextAsset(file, &why);
    if (!text) {
        app.GetLog().Error("puzzle file " + why);
        return false;
    }
    if (!puzzle::OpenMagazine(app, std::move(*text), index)) {
        return false;
    }
    app.LoadScreen(screens::GAME_SCREEN);
    return true;
}

namespace {

using Clock = std::chrono::steady_clock;

// Without a window there is nothing to play in: the player is told why, and how to play headless.
int NoDisplay(std::string_view cause) {
    std::cerr << "tts: no display to open a window on (" << cause
              << "); play headless with tts-scenario SCRIPT, or set SDL_VIDEODRIVER=offscreen\n";
    return 1;
}

// SDL's video, on a real display unless a window-less driver was asked for; 0 when it is up.
int StartVideo() {
    // The mouse stays a mouse; real touches come as finger events.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return NoDisplay(std::string("no X server or Wayland; ") + SDL_GetError());
    }
    // SDL falls back to a window-less driver when it finds no display; that is only wanted when
    // asked for (timing runs and tests set SDL_VIDEODRIVER=offscreen).
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    if (driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        (requested == nullptr || std::strcmp(requested, driver) != 0)) {
        SDL_Quit();
        return NoDisplay("no X server or Wayland found");
    }
    return 0;
}

// The window and the painter of the scene; `failed` is the exit code when one of them could not
// be made (the reason said on the terminal). The game draws every pixel itself, so the window
// needs no renderer: the frame goes to the window's own surface, and the program never starts a
// graphics driver (on a machine without a GPU, a whole compiler) to show it.
struct Window {
    std::unique_ptr<SDL_Window, WindowCloser> window;
    std::unique_ptr<render::WindowPainter> painter;
    int failed = 0;
};

Window OpenWindow(const Options& options, const render::FontFiles& fonts) {
    Window made;
    made.window.reset(SDL_CreateWindow(std::string(WINDOW_TITLE).c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!made.window) {
        made.failed = NoDisplay(SDL_GetError());
        return made;
    }
    // Where the system gives windows a surface of their own, it is used as it is: left to itself,
    // SDL would start a graphics renderer only to stand in for it.
    const char* driver = SDL_GetCurrentVideoDriver();
    for (const char* native : {"x11", "windows", "offscreen", "dummy"}) {
        if (driver != nullptr && std::strcmp(driver, native) == 0) {
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
    }
    int width = 0;
    int height = 0;
    if (!render::WindowPainter::SurfaceSize(made.window.get(), width, height)) {
        std::cerr << "tts: cannot draw in the window: " << SDL_GetError() << "\n";
        made.failed = 1;
        return made;
    }
    try {
        made.painter = std::make_unique<render::WindowPainter>(made.window.get(), fonts);
    } catch (const std::exception& error) {
        std::cerr << "tts: " << error.what() << " (name another .ttf file in the setting "
                  << render::FONT_SETTING << " or the environment variable " << render::FONT_ENVIRONMENT
                  << ")\n";
        made.failed = 1;
    }
    return made;
}

// The frame loop: events in, one step, and a drawing of what changed, until the window closes
// (or the time the options gave runs out).
void PlayUntilClosed(platform::Application& app, Window& window, InputTranslator& translator,
                     WindowTitleAnnouncer& announcer, const std::function<void()>& fitToWindow,
                     const Options& options, platform::Log& log, Clock::time_point started) {
    Clock::time_point last = Clock::now();
    platform::FrameStep step(app);
    bool running = true;
    bool presented = false;
    while (running) {
        const Clock::time_point frameStart = Clock::now();
        const bool busy = step.WantsFrames(translator.PointerHeld());
        auto handle = [&](const SDL_Event& event) {
            switch (event.type) {
            case SDL_QUIT:
                // Letters that still wait for the file are not dropped without asking.
                running = !MayClose(app.Store(),
                                    [&](size_t waiting) { return AskToLeaveAnyway(window.window.get(), waiting); });
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    fitToWindow();
                    step.Invalidate();
                } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    step.Invalidate();
                }
                break;
            case SDL_DROPFILE:
                if (event.drop.file != nullptr) {
                    OpenPuzzle(app, event.drop.file, 0);
                    SDL_free(event.drop.file);
                }
                break;
            default:
                translator.Handle(event);
                break;
            }
        };
        SDL_Event event;
        bool have = busy ? SDL_PollEvent(&event) != 0 : SDL_WaitEventTimeout(&event, IDLE_WAKE_MS) != 0;
        while (have) {
            handle(event);
            have = SDL_PollEvent(&event) != 0;
        }
        if (!running) {
            break;
        }
        const Clock::time_point now = Clock::now();
        const float seconds = std::chrono::duration<float>(now - last).count();
        last = now;
        // Before the step: a title the step sets on the new screen stays.
        announcer.FollowScreen(app.CurrentScreen());
        if (step.Step(seconds)) {
            // Only what changed is drawn again, unless the window itself asked for all of it.
            window.painter->Paint(app, step.WholeFrameWanted());
            step.Drawn();
            if (!presented) {
                presented = true;
                const double startup = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
                log.Info("first frame on screen after " + std::to_string(static_cast<int>(startup)) + " ms");
                if (options.quitAfterFirstFrame) {
                    running = false;
                }
            }
        }
        if (options.quitAfterSeconds > 0 &&
            std::chrono::duration<double>(Clock::now() - started).count() >= options.quitAfterSeconds) {
            running = false;
        }
        // Moving frames are paced to 60 a second (nothing else holds the loop back); the last
        // frame of the run ends at once.
        const double spent = std::chrono::duration<double>(Clock::now() - frameStart).count();
        if (running && busy && spent < FRAME_SECONDS) {
            SDL_Delay(static_cast<Uint32>((FRAME_SECONDS - spent) * 1000.0));
        }
    }
}

} // namespace

int RunGame(const Options& options) {
    const auto started = Clock::now();
    DesktopLog log(options.verbose);
    if (const int failed = StartVideo(); failed != 0) {
        return failed;
    }
    SdlSession session;

    const std::filesystem::path storePath = options.store.value_or(DefaultStorePath());
    std::error_code folderError;
    if (storePath.has_parent_path()) {
        std::filesystem::create_directories(storePath.parent_path(), folderError);
    }
    std::unique_ptr<platform::SettingsStore> store = platform::OpenSqliteSettingsStore(storePath, log);

    std::string why;
    std::string fontWarning;
    const auto fonts = render::FindFont(store.get(), why, &fontWarning);
    if (!fontWarning.empty()) {
        log.Warning(fontWarning);
    }
    if (!fonts) {
        std::cerr << "tts: " << why << "\n";
        return 1;
    }
    Window window = OpenWindow(options, *fonts);
    if (window.failed != 0) {
        return window.failed;
    }

    const auto assets = platform::MakeFolderAssetSource(platform::FindResourcesFolder());
    platform::Application app(platform::Services{*store, log, QuerySdlDevice(window.window.get()), assets.get()});
    SdlAppControl control(log);
    app.SetAppControl(&control);
    WindowTitleAnnouncer announcer(window.window.get());
    app.SetAnnouncer(&announcer);
    // Without --debug the store's setting decides.
    if (options.debug) {
        diagnostics::ProgramDebugSwitches().debugMode = true;
    }
    diagnostics::ProgramDebugSwitches().autoSolve = options.autoSolve;
    InputTranslator translator(app);
    const std::function<void()> fitToWindow = [&] {
        int pixelWidth = 0;
        int pixelHeight = 0;
        int windowWidth = 0;
        int windowHeight = 0;
        render::WindowPainter::SurfaceSize(window.window.get(), pixelWidth, pixelHeight);
        SDL_GetWindowSize(window.window.get(), &windowWidth, &windowHeight);
        if (pixelWidth <= 0 || pixelHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) {
            return;
        }
        if (pixelWidth != app.ScreenWidth() || pixelHeight != app.ScreenHeight()) {
            app.SetScreenSize(pixelWidth, pixelHeight);
        }
        translator.SetPixelScale(static_cast<float>(pixelWidth) / static_cast<float>(windowWidth),
                                 static_cast<float>(pixelHeight) / static_cast<float>(windowHeight));
    };
    fitToWindow();
    screens::StartGame(app, {.houseAds = !options.noAds});
    if (options.puzzleFile) {
        OpenPuzzle(app, *options.puzzleFile, options.puzzleIndex);
    } else {
        app.LoadScreen(screens::HOME_SCREEN);
    }
    PlayUntilClosed(app, window, translator, announcer, fitToWindow, options, log, started);
    return 0;
}

} // namespace desktop
