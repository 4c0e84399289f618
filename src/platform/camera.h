// The orthographic camera through which world-space objects (board, tiles) are seen.
#pragma once

#include "platform/vec.h"

namespace platform {

class Camera {
public:
    // Half the height of the view, in world units.
    float orthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size);
    Vec3 position() const { return m_position; }
    void SetPosition(const Vec3& position);
    // Moves along the camera's own axes (no rotation: the world axes).
    void Translate(const Vec3& delta) { SetPosition(m_position + delta); }

    void SetScreenSize(int width, int height);

    Vec2 WorldToScreen(const Vec3& world) const;
    Vec3 ScreenToWorld(const Vec2& screen) const;
    // World units per screen pixel.
    float UnitsPerPixel() const;

    // The part of the screen the camera's world is seen through (pixels, origin top left): world
    // objects are drawn and touched only inside it. The whole screen unless a screen sets one.
    struct ScreenArea {
        float left = 0, top = 0, right = 0, bottom = 0;
        float Width() const { return right - left; }
        float Height() const { return bottom - top; }
        Vec2 Centre() const { return {(left + right) / 2.0f, (top + bottom) / 2.0f}; }
        bool Contains(const Vec2& point) const {
            return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
        }
    };
    void SetViewArea(const ScreenArea& area);
    void ClearViewArea();
    bool HasViewArea() const { return m_hasViewArea; }
    // The set area, or the whole screen.
    ScreenArea ViewArea() const;

    unsigned changeCount() const { return m_changeCount; }

private:
    float m_orthographicSize = 5;
    Vec3 m_position{0, 0, -10};
    int m_screenWidth = 1080;
    int m_screenHeight = 1920;
    unsigned m_changeCount = 0;
    bool m_hasViewArea = false;
    ScreenArea m_viewArea;
};

} // namespace platform
