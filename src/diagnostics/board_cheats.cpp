// The board on show, as the debug menu knows it.
#include "diagnostics/board_cheats.h"

namespace diagnostics {

BoardCheats* BoardCheats::onShow = nullptr;

} // namespace diagnostics
