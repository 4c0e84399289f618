// A marker the screen design may place beside the coin label; it has no fields or behaviour.
#pragma once

#include "platform/component.h"

namespace library {

class Coins : public platform::Component {};

} // namespace library
