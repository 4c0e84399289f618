// The scenario commands of the debug overlay: debug on|off, dump debug.
#pragma once

namespace scenario {

class ScenarioRunner;

void AddDebugCommands(ScenarioRunner& runner);

} // namespace scenario
