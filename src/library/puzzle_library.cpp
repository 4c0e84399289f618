// Program-wide state of the library controller.
#include "library/puzzle_library.h"

namespace library {

int32_t PuzzleLibrary::coinsGame = PuzzleLibrary::STARTING_COINS;

} // namespace library
