// The camera's fit squeezed or let out about the top bar's edge when the banner's strip changes.
#include "screens/board_fit.h"

#include "platform/application.h"

namespace screens {

void BoardFitAboveBanner::Follow() {
    platform::Application& app = App();
    const float inset = app.BottomInset();
    if (inset == m_fittedInset || topBar == nullptr || bottomBar == nullptr) {
        return;
    }
    // Screen pixels: the band's top stays, its bottom has moved up by the change of the strip.
    const float top = app.ScreenRectOf(*topBar).bottom;
    const float bottomNow = app.ScreenRectOf(*bottomBar).top;
    const float bottomBefore = bottomNow + (inset - m_fittedInset) * app.OverlayScale();
    m_fittedInset = inset;
    if (bottomNow <= top || bottomBefore <= top) {
        return; // no band left to fit into: the view stays as it was
    }
    const float squeeze = (bottomNow - top) / (bottomBefore - top);
    platform::Camera& camera = app.MainCamera();
    const float halfScreen = static_cast<float>(app.ScreenHeight()) / 2.0f;
    const float pixelsPerUnit = halfScreen / camera.orthographicSize();
    // The world point on the top bar's edge keeps its place on the screen.
    const float worldAtTop = camera.position().y + (halfScreen - top) / pixelsPerUnit;
    const float newPixelsPerUnit = pixelsPerUnit * squeeze;
    camera.SetOrthographicSize(camera.orthographicSize() / squeeze);
    const platform::Vec3 position = camera.position();
    camera.SetPosition({position.x, worldAtTop - (halfScreen - top) / newPixelsPerUnit, position.z});
}

} // namespace screens
