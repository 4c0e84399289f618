// The desktop program's pieces: its command line, where its store lives, and the window loop.
#pragma once

#include "platform/application.h"
#include "platform/log.h"

#include "platform/settings_store.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace desktop {

struct Options {
    std::optional<std::filesystem::path> store;
    std::optional<std::filesystem::path> puzzleFile;
    int puzzleIndex = 0;
    // The window's size in screen coordinates: portrait, phone shaped.
    int width = 540;
    int height = 960;
    bool verbose = false;
    // The developer's debug overlay on every screen; auto-solve also opens every board solved.
    bool debug = false;
    bool autoSolve = false;
    // Play without any ad network: every ad reports as not loaded.
    bool noAds = false;
    // For timing runs: stop after the first frame is on screen, or after so many seconds.
    bool quitAfterFirstFrame = false;
    double quitAfterSeconds = 0;
};

inline constexpr const char* USAGE =
    "usage: tts [--store PATH] [--puzzle FILE [INDEX]] [--size WIDTHxHEIGHT] [--verbose] [--debug] "
    "[--auto-solve] [--no-ads]";

// False, with `why`, on a command line it cannot follow.
bool ParseArguments(int argc, const char* const* argv, Options& options, std::string& why);

// $XDG_DATA_HOME/tts/store.db, else ~/.local/share/tts/store.db.
std::filesystem::path DefaultStorePath();

// Points the loader at `file`, parses it and opens puzzle `index` on the game screen. A file
// that cannot be read or parsed, or lacks that puzzle, opens nothing: false, with the reason
// logged as an error.
bool OpenPuzzle(platform::Application& app, const std::filesystem::path& file, int index);

// Whether the game may close now. What waits for the store's file gets a last, longer chance;
// when writes still wait (a full disk, a lock held on), `askToLeaveAnyway` is asked with how many,
// and the game stays open unless it says yes. Nothing is asked when everything is saved.
bool MayClose(platform::SettingsStore& store, const std::function<bool(size_t waiting)>& askToLeaveAnyway);

// Opens the window and plays until it is closed; the process's exit status.
int RunGame(const Options& options);

} // namespace desktop
