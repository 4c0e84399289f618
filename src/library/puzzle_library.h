// The library screen's controller. Today only its program-wide coin copy exists; the library
// screen itself is built by the library work.
#pragma once

#include <cstdint>

namespace library {

class PuzzleLibrary {
public:
    // The coin balance the library holds; 50 at every program start, before anything is stored.
    static int32_t coinsGame;
    static constexpr int32_t STARTING_COINS = 50;
};

} // namespace library
