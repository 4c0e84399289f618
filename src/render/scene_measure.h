// What a person meets on the screen on show, measured as it is drawn: every shown text at the size
// the canvas fits it to, and every control a finger can press, in screen pixels.
#pragma once

#include "render/canvas.h"

#include <string>
#include <vector>

namespace platform {
class Application;
}

namespace render {

struct MeasuredText {
    // The text's object, after its parent's name when it is a part of a control ("HintButton/Label").
    std::string object;
    std::string text;
    Rect rect;
    TextFit fit;
    // Drawn through the camera (the board, the library's shelves), not on the overlay.
    bool inWorld = false;
    // The smaller side of the object it stands in, for texts sized by their cell.
    float parentSide = 0;
    std::string parent;
};

struct MeasuredTarget {
    std::string object;
    bool inWorld = false;
    Rect rect;
};

struct SceneMeasure {
    std::vector<MeasuredText> texts;
    std::vector<MeasuredTarget> targets;
};

// Texts and controls (buttons, toggles, keys) of the frame `app` would draw now, each at
// least partly on the screen.
SceneMeasure MeasureScene(Canvas& canvas, platform::Application& app);

} // namespace render
