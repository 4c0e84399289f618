// The scenario commands that drive the ad network: ads fill on|off, ads reward, ads close.
#pragma once

namespace scenario {

class ScenarioRunner;

void AddAdCommands(ScenarioRunner& runner);

} // namespace scenario
