// The debug mode switches.
#include "diagnostics/debug_mode.h"

namespace diagnostics {

// Keeps one program-wide set of switches, built on the first call; an explicit debugMode, even
// false, outranks both autoSolve and the stored setting.
DebugSwitches& ProgramDebugSwitches() {
    static DebugSwitches switches;
    return switches;
}

bool IsDebugModeOn(const platform::SettingsStore& store) {
    const DebugSwitches& switches = ProgramDebugSwitches();
    if (switches.debugMode) {
        return *switches.debugMode;
    }
    return switches.autoSolve || store.GetInt(KEY_DEBUG_MODE) == 1;
}

} // namespace diagnostics
