// Templates the screen designs clone: the board cell.
#pragma once

#include "platform/application.h"

namespace screens {

// A board cell of the given pitch (world units) and letter size.
platform::Prefab MakeCellPrefab(float pitch, int fontSize);

} // namespace screens
