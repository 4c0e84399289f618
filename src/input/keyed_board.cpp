// The board on show, as the input layer knows it.
#include "input/keyed_board.h"

namespace input {

KeyedBoard* KeyedBoard::onShow = nullptr;

} // namespace input
