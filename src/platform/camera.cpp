// World-to-screen mapping of the orthographic camera.
#include "platform/camera.h"

namespace platform {

// Maps between world units and pixels with one scale taken from the screen height; the width only
// moves the centre. Setters raise a change count, which Application adds to its own so that a
// window knows to redraw. The view area takes no part in the mapping.
void Camera::SetOrthographicSize(float size) {
    if (size != m_orthographicSize) {
        m_orthographicSize = size;
        ++m_changeCount;
    }
}

void Camera::SetPosition(const Vec3& position) {
    if (!(position == m_position)) {
        m_position = position;
        ++m_changeCount;
    }
}

void Camera::SetScreenSize(int width, int height) {
    m_screenWidth = width;
    m_screenHeight = height;
    ++m_changeCount;
}

void Camera::SetViewArea(const ScreenArea& area) {
    // The first area set counts as a change even if it equals the whole screen.
    if (!m_hasViewArea || area.left != m_viewArea.left || area.top != m_viewArea.top ||
        area.right != m_viewArea.right || area.bottom != m_viewArea.bottom) {
        m_hasViewArea = true;
        m_viewArea = area;
        ++m_changeCount;
    }
}

void Camera::ClearViewArea() {
    if (m_hasViewArea) {
        m_hasViewArea = false;
        ++m_changeCount;
    }
}

Camera::ScreenArea Camera::ViewArea() const {
    return m_hasViewArea ? m_viewArea
                         : ScreenArea{0, 0, static_cast<float>(m_screenWidth), static_cast<float>(m_screenHeight)};
}

float Camera::UnitsPerPixel() const {
    // Size 5 on a height of 1920 gives 10 / 1920, about 0.0052 units per pixel.
    return m_screenHeight > 0 ? 2.0f * m_orthographicSize / static_cast<float>(m_screenHeight) : 0.0f;
}

Vec2 Camera::WorldToScreen(const Vec3& world) const {
    const float pixelsPerUnit = m_orthographicSize > 0 ? static_cast<float>(m_screenHeight) / (2.0f * m_orthographicSize) : 0.0f;
    // World y grows upwards and screen y downwards, hence the minus. With the default camera,
    // world (1, 1) lands at (540 + 192, 960 - 192) = (732, 768).
    return {static_cast<float>(m_screenWidth) / 2.0f + (world.x - m_position.x) * pixelsPerUnit,
            static_cast<float>(m_screenHeight) / 2.0f - (world.y - m_position.y) * pixelsPerUnit};
}

Vec3 Camera::ScreenToWorld(const Vec2& screen) const {
    const float unitsPerPixel = UnitsPerPixel();
    return {m_position.x + (screen.x - static_cast<float>(m_screenWidth) / 2.0f) * unitsPerPixel,
            m_position.y - (screen.y - static_cast<float>(m_screenHeight) / 2.0f) * unitsPerPixel, 0};
}

} // namespace platform
