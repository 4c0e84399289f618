// The scenario commands of fingers and the board's view: touch, pinch, drag, dump camera.
#pragma once

namespace scenario {

class ScenarioRunner;

void AddTouchCommands(ScenarioRunner& runner);

} // namespace scenario
