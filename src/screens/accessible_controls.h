// The controls a finger could press on the screen on show, named as a screen reader says them:
// the page's hidden buttons stand for these, and pressing one presses the control.
#pragma once

#include "platform/announcer.h"
#include "platform/application.h"

#include <vector>

namespace screens {

struct ControlOnShow {
    platform::AccessibleControl control;
    platform::GameObject* object = nullptr;
};

// In tree order (the order the screen's design builds them), only those a finger on their centre
// would reach now (an open menu hides what lies under its shade). Board cells and the keyboard's
// letter keys are left out: the physical keyboard and the announcements stand for them.
std::vector<ControlOnShow> ControlsOnShow(const platform::Application& app);

// The descriptions alone.
std::vector<platform::AccessibleControl> DescribeControls(const std::vector<ControlOnShow>& controls);

} // namespace screens
