// The scenario commands that come with the library: store, scroll and dump library.
#pragma once

namespace scenario {

class ScenarioRunner;

void AddLibraryCommands(ScenarioRunner& runner);

} // namespace scenario
