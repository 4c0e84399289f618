// Whether the game runs in debug mode: the developer's overlay is placed on the screens only then.
#pragma once

#include "platform/settings_store.h"

#include <optional>
#include <string_view>

namespace diagnostics {

// The stored setting that turns debug mode on (1) for every run on that store.
inline constexpr std::string_view KEY_DEBUG_MODE = "debugMode";

// What the program itself was told (tts --debug / --auto-solve, the scenario's "debug on|off").
struct DebugSwitches {
    // Set: wins over the stored setting; unset: the store decides.
    std::optional<bool> debugMode;
    // Boards open solved on screen; implies debug mode, since the flag lives on the overlay.
    bool autoSolve = false;
};

// The one set of switches of this run of the program.
DebugSwitches& ProgramDebugSwitches();

// Debug mode for the screen about to be built.
bool IsDebugModeOn(const platform::SettingsStore& store);

} // namespace diagnostics
