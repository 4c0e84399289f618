// Draws an application's scene graph: world objects through the camera, then the overlay UI.
#pragma once

#include "render/canvas.h"
#include "render/pictures.h"

#include <string>
#include <vector>

namespace platform {
class Application;
class CellGrid;
}

namespace render {

// One whole frame of `app` onto `canvas` (which must be the app's screen size).
void DrawScene(Canvas& canvas, platform::Application& app);

// One thing the scene draws: a picture or a text, with the pixels it may touch.
struct DrawCommand {
    const void* source = nullptr; // the widget it comes from
    bool isText = false;
    Rect rect;
    Rect reach;       // rect grown by what the picture or text may paint outside it
    std::string name; // the picture's sprite, or the text
    Color color;
    float radius = 0;
    Look look = Look::Normal;
    TextStyle style;
    // World objects stay inside the camera's view area: the command draws only inside `clip`.
    bool clipped = false;
    Rect clip;
    // A grid of cells drawn as one picture: its widget and the revision of its cells.
    const platform::CellGrid* cells = nullptr;
    unsigned long cellsRevision = 0;

    bool SameLook(const DrawCommand& other) const;
};

// What one frame of `app` draws, in drawing order.
std::vector<DrawCommand> CollectScene(platform::Application& app);

// What one frame redrew.
struct FrameDamage {
    bool whole = true;
    std::vector<Rect> rects; // redrawn areas (whole pixels) when not whole
    float area = 0;          // pixels redrawn
};

// Draws frames onto a canvas that keeps its pixels between frames (an offscreen surface or a
// render target): the first frame whole, later ones only where something drawn changed.
class SceneDrawer {
public:
    FrameDamage Draw(Canvas& canvas, platform::Application& app);
    // Forgets the last frame: the next one is drawn whole.
    void Invalidate() { m_last.clear(); }

private:
    std::vector<DrawCommand> m_last;
    int m_width = 0;
    int m_height = 0;
};

} // namespace render
