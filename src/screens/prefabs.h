// Templates the screen designs clone: the board cell and the info screen's miniature cell.
#pragma once

#include "platform/application.h"

namespace screens {

// A board cell of the given pitch (world units) and letter size.
platform::Prefab MakeCellPrefab(float pitch, int fontSize);

// A miniature cell: a plain coloured square that the miniature sizes itself.
platform::Prefab MakeMiniatureCellPrefab();

} // namespace screens
