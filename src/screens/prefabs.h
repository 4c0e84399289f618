// Templates the screen designs clone (the board cell) and the miniatures' picture of cells.
#pragma once

#include "platform/application.h"

#include <string>

namespace platform {
class CellGrid;
}

namespace screens {

// A board cell of the given pitch (world units) and letter size.
platform::Prefab MakeCellPrefab(float pitch, int fontSize);

// A miniature's picture of cells under `parent`, from its top left corner, empty cells in
// `empty`; the miniature sizes it when it draws.
platform::CellGrid& AddMiniaturePicture(platform::GameObject& parent, std::string name, const platform::Color& empty);

} // namespace screens
