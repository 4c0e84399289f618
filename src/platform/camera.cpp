// World-to-screen mapping of the orthographic camera.
#include "platform/camera.h"

#include <algorithm>

namespace platform {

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

void Camera::SetViewportBottom(float pixels) {
    if (pixels != m_viewportBottom) {
        m_viewportBottom = pixels;
        ++m_changeCount;
    }
}

float Camera::ViewHeight() const {
    return std::max(0.0f, static_cast<float>(m_screenHeight) - m_viewportBottom);
}

float Camera::UnitsPerPixel() const {
    const float height = ViewHeight();
    return height > 0 ? 2.0f * m_orthographicSize / height : 0.0f;
}

Vec2 Camera::WorldToScreen(const Vec3& world) const {
    const float height = ViewHeight();
    const float pixelsPerUnit = m_orthographicSize > 0 ? height / (2.0f * m_orthographicSize) : 0.0f;
    return {static_cast<float>(m_screenWidth) / 2.0f + (world.x - m_position.x) * pixelsPerUnit,
            height / 2.0f - (world.y - m_position.y) * pixelsPerUnit};
}

Vec3 Camera::ScreenToWorld(const Vec2& screen) const {
    const float unitsPerPixel = UnitsPerPixel();
    return {m_position.x + (screen.x - static_cast<float>(m_screenWidth) / 2.0f) * unitsPerPixel,
            m_position.y - (screen.y - ViewHeight() / 2.0f) * unitsPerPixel, 0};
}

} // namespace platform
