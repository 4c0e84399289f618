// The home screen's pieces for the day's puzzle and the statistics: the streak line, the two buttons
// and the "Statistik" panel.
#pragma once

#include "platform/application.h"

namespace screens {

void BuildDailyAndStatistics(platform::Application& app, platform::GameObject& ui);

} // namespace screens
