// The scenario commands that play the game screen: key, type, clear, dump state, dump stats.
#pragma once

namespace scenario {

class ScenarioRunner;

void AddPlayCommands(ScenarioRunner& runner);

} // namespace scenario
