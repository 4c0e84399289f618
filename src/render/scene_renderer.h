// Draws an application's scene graph: world objects through the camera, then the overlay UI.
#pragma once

#include "render/canvas.h"

namespace platform {
class Application;
}

namespace render {

// One whole frame of `app` onto `canvas` (which must be the app's screen size).
void DrawScene(Canvas& canvas, platform::Application& app);

} // namespace render
