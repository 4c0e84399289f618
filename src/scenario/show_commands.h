// Scenario commands for people watching a run: a line of narration and the board as text.
#pragma once

namespace scenario {

class ScenarioRunner;

// "echo TEXT" prints TEXT; "show board" prints the board as a grid of letters with the cursor,
// the selected word's clue and the coin balance.
void AddShowCommands(ScenarioRunner& runner);

} // namespace scenario
