// Play operations the build and numbering call into. Selection, checking and completion are
// connected by the play work; until then they leave the board as built.
#include "board/grid_manager.h"

namespace board {

void SingleCell::OnSetAsSelectedCell() {}

void GridManager::OnSetSelectedCell(SingleCell* /*cell*/) {}

void GridManager::OnCheckForCompletion() {}

void GridManager::OnDefineAllWords() {}

} // namespace board
