// The board's view: a two-finger pinch zooms, a one-finger drag pans, and a newly selected cell
// comes to the middle of the screen while zoomed in.
#pragma once

#include "platform/component.h"
#include "platform/vec.h"

#include <map>

namespace platform {
class Camera;
class GameObject;
struct Touch;
} // namespace platform

namespace input {

// Sizes on this view are orthographic sizes measured so that 5 is the layout's whole-board fit:
// the view reads the camera as the screen design fitted it when it starts (and again whenever
// the design moves the camera itself), and maps its own sizes onto the camera's world units.
class ZoomPanView : public platform::Component {
public:
    static ZoomPanView* Instance;

    static constexpr float TOUCH_FACTOR_VS_ZOOM = 0.01f;
    // A pinch starting at or below the smallest size begins again just above it.
    static constexpr float SMALLEST_SIZE = 1.4f;
    static constexpr float SMALLEST_SIZE_RESTART = 1.42f;
    // The whole board.
    static constexpr float LARGEST_SIZE = 5.0f;
    static constexpr float SIZE_FLOOR = 0.1f;
    static constexpr float PAN_BELOW_SIZE = 4.8f;
    static constexpr float RECENTRE_BELOW_SIZE = 3.0f;
    static constexpr float PAN_FACTOR = 0.5f;
    static constexpr float CAMERA_Z = -10.0f;
    // One wheel notch or zoom key: the size shrinks (or grows) by a tenth.
    static constexpr float STEP_FACTOR = 0.9f;

    // Kept for a perspective view, which the game has none of.
    float perspectiveZoomSpeed = 0.01f;
    // Change of the size per pixel of change in the fingers' distance.
    float orthoZoomSpeed = 0.01f;
    // Pan factor, recomputed from the size in every two-finger frame.
    float speed = 0.01f;
    // The board whose rect bounds the pan; nullptr leaves the pan unbounded.
    platform::GameObject* board = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Recentres the view on `panTarget` (a world position) while zoomed in below size 3.
    void OnAutoPanTo(const platform::Vec3& panTarget);

    // The view's size (5 = the whole board) and the camera's placement behind it.
    float orthographicSize() const;
    void SetOrthographicSize(float size);

    // Wheel, trackpad and key zoom: `steps` notches (positive = in) about a screen point, kept
    // within 1.42 and 5.
    void ZoomBySteps(float steps, platform::Vec2 aboutScreenPoint);
    // Back to the whole board as the layout placed it.
    void ResetZoom();

    // Camera size and position of the whole-board fit.
    float fittedCameraSize() const { return m_fittedSize; }
    platform::Vec3 fittedCameraPosition() const { return m_fittedPosition; }

private:
    platform::Camera& ViewCamera() const;
    // World units of the camera per unit of this view's size.
    float CameraUnitsPerViewUnit() const;
    // Takes the camera as it stands as the whole-board fit.
    void TakeFit();
    // The design moved the camera since this view last did: that is the new fit.
    void FollowLayout();
    void Remember();
    void Pinch(const platform::Touch& first, const platform::Touch& second);
    void Pan(const platform::Touch& touch);
    // Moves the camera to `target`, keeping a quarter of the board's width and height in view (or
    // as much of the board as the view holds); a view already outside that only moves back in.
    void MoveBounded(platform::Vec3 target);
    // Gives up the finger's press once it has travelled past the tap slop: a pinch or a pan is
    // not a tap on what it started on.
    void ReleaseFromUi(int fingerId, platform::Vec2 position);

    float m_fittedSize = 0;
    platform::Vec3 m_fittedPosition{0, 0, CAMERA_Z};
    float m_lastSize = 0;
    platform::Vec3 m_lastPosition;
    // Where each finger on the screen went down.
    std::map<int, platform::Vec2> m_fingerStarts;
};

} // namespace input
