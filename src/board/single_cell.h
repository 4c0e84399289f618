// One board cell: its solution character, the player's letter, its number and its visuals.
#pragma once

#include "platform/component.h"
#include "platform/vec.h"

#include <cstdint>
#include <string>

namespace platform {
class Text;
class Image;
class Toggle;
} // namespace platform

namespace board {

class SingleCell : public platform::Component {
public:
    enum class CellTypes : int32_t { Empty = 0, Black = 1, Invisible = 2, ContainLetter = 3 };

    CellTypes CellType = CellTypes::Empty;
    std::string defaultValue;
    std::string inputValue;
    int32_t fontSize = 0;
    platform::Text* theValueObject = nullptr;
    platform::Image* theBackgroundObject = nullptr;
    platform::Image* theCornerTriangleObject = nullptr;
    platform::Text* cellNumberingObject = nullptr;
    // A letter a check found wrong is struck through, so it reads as wrong without its colour;
    // the cursor wears a dark frame, so it stands out from its word by lightness, not hue alone.
    platform::Image* theWrongMarkObject = nullptr;
    platform::Image* theCursorFrameObject = nullptr;
    platform::Color normalColor;
    platform::Color wrongColor;
    platform::Color pencilColor;
    bool isHint = false;
    bool isWrong = false;
    bool isPencil = false;
    int32_t cellNumeredWith = 0;
    bool numbered = false;
    int32_t cellAcrossOrder = 0;
    int32_t cellDownOrder = 0;
    bool isDownStartWord = false;
    bool isAcrossStartWord = false;
    SingleCell* reflectedCell = nullptr;
    platform::Toggle* acrossSelectionToggle = nullptr;

    // The cell's tap handler: selects the cell, direction from its down start mark.
    void OnSetAsSelectedCell();
    // A word-strip cell's tap: no action.
    void OnReflectSelectedCell() {}
};

// The cell visuals' coloured part; no logic reads it.
class CellShape : public platform::Component {
public:
    platform::Image* CellColoredPart = nullptr;
};

} // namespace board
