// The scenario commands of the debug overlay: debug on|off, dump debug.
#include "scenario/debug_commands.h"

#include "diagnostics/debug_manager.h"
#include "diagnostics/debug_mode.h"
#include "platform/widgets.h"
#include "scenario/scenario_runner.h"

#include <ostream>

namespace scenario {

namespace {

// Two script commands work the debug overlay: one flips the program-wide debug switch, the other
// writes the overlay's current values as key=value lines to the runner's output. They share no
// state of their own, and the dump reads whatever the live overlay holds at that moment. Label
// texts go through a helper that turns a missing label into an empty value, so a dump keeps the
// same keys in the same order.
std::string TextOf(const platform::Text* label) { return label != nullptr ? label->text() : ""; }

bool SwitchDebugMode(ScenarioRunner&, const std::vector<std::string>& words, std::string& why) {
    if (words.size() != 2 || (words[1] != "on" && words[1] != "off")) {
        why = "usage: debug on|off";
        return false;
    }
    // The check above let only two words through, so whatever is not "on" here is "off".
    diagnostics::ProgramDebugSwitches().debugMode = words[1] == "on";
    return true;
}

bool DumpDebug(ScenarioRunner& runner, const std::vector<std::string>& words, std::string& why) {
    if (words.size() != 2) {
        why = "usage: dump debug";
        return false;
    }
    const diagnostics::DebugManager* debug = diagnostics::DebugManager::Instance;
    // Having no overlay is a valid state: the command succeeds and writes no lines, so a script
    // sees it as empty output.
    if (debug == nullptr) {
        return true;
    }
    std::ostream& out = runner.Out();
    // The menu counts as shown (1) only when it exists and is active in the hierarchy; otherwise
    // the line says 0.
    out << "aspectRatio=" << debug->aspectRatio << '\n'
        << "screenResolution=" << TextOf(debug->screenResolution) << '\n'
        << "version=" << TextOf(debug->versionObject) << '\n'
        << "sFPS=" << debug->sFPS << '\n'
        << "fpsColor=" << ColorHex(debug->fpsColor) << '\n'
        << "menuShown=" << (debug->debugMenu != nullptr && debug->debugMenu->activeInHierarchy() ? 1 : 0) << '\n'
        << "displayVeltraVersion=" << TextOf(debug->displayVeltraVersion) << '\n'
        << "displayOS=" << TextOf(debug->displayOS) << '\n'
        << "displayProcessor=" << TextOf(debug->displayProcessor) << '\n'
        << "displayMemory=" << TextOf(debug->displayMemory) << '\n'
        << "displayGFXMemory=" << TextOf(debug->displayGFXMemory) << '\n'
        << "displayGFXDeviceID=" << TextOf(debug->displayGFXDeviceID) << '\n'
        << "displayGFXDeviceName=" << TextOf(debug->displayGFXDeviceName) << '\n'
        << "displayGFXVendor=" << TextOf(debug->displayGFXVendor) << '\n';
    return true;
}

} // namespace

// Registering also resets the switches. They belong to the program and not to the runner, so a
// second runner in the same process would otherwise inherit the debug mode of the first.
void AddDebugCommands(ScenarioRunner& runner) {
    // Every run starts in the normal mode; the script (or the store's setting) turns it on.
    diagnostics::ProgramDebugSwitches() = {};
    runner.AddCommand("debug", SwitchDebugMode);
    runner.AddCommand("dump debug", DumpDebug);
}

} // namespace scenario
