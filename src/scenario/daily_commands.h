// The scenario commands of the day's puzzle and the statistics: date, dump puzzle, dump stats all,
// dump share.
#pragma once

#include <iosfwd>

namespace platform {
class Application;
}

namespace scenario {

class ScenarioRunner;

void AddDailyCommands(ScenarioRunner& runner);

// key=value lines of the statistics screen, as `dump stats all` writes them.
void DumpAllStatistics(platform::Application& app, std::ostream& out);

} // namespace scenario
