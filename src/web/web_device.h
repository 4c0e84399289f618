// Device facts in the browser.
#pragma once

#include "platform/device_info.h"

namespace web {

platform::DeviceInfo QueryBrowserDevice();

} // namespace web
