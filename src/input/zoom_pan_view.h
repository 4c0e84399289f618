// The board's view: a two-finger pinch zooms about the fingers, a one-finger drag pans, and a
// newly selected cell comes to the middle of the board's area while zoomed in.
#pragma once

#include "platform/camera.h"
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
// The board's area is the camera's view area: the view keeps the board inside it, brings the
// cursor to its middle, and moves only for fingers that went down on the board there.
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

    // A box of the world (the selected word's cells), lower left and upper right.
    struct WorldBox {
        platform::Vec2 lowerLeft;
        platform::Vec2 upperRight;
    };
    // While zoomed in below size 3: `panTarget` (a world position, the cursor cell's centre)
    // comes to the middle of the board's area, and `keepWhole` (the selected word), when it fits
    // in the area, is moved into it whole. Zoomed in less, the view stays unless that would
    // leave `cell` (the cursor's box) out of the area: then it moves the least that brings the
    // word (when it fits) or the cell in.
    void OnAutoPanTo(const platform::Vec3& panTarget, const WorldBox* keepWhole = nullptr,
                     const WorldBox* cell = nullptr);

    // The layout placed the board anew (a new screen shape, the banner, the clue panel): the
    // camera `cameraSize` and `cameraPosition` show the whole board in the camera's view area.
    // Zoomed in, the view keeps its size and the board point in the middle of its area.
    void TakeLayout(float cameraSize, const platform::Vec3& cameraPosition);

    // The view's size (5 = the whole board) and the camera's placement behind it; a new size
    // keeps the board point in the middle of the area.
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
    // Takes the camera as it stands as the whole-board fit, and its view area as the board's.
    void TakeFit();
    void TakeArea();
    // The world point in the middle of the board's area.
    platform::Vec2 Middle() const;
    // The camera position that puts world point `middle` in the middle of the area.
    platform::Vec3 CameraFor(platform::Vec2 middle) const;
    // The finger went down on the board (inside its area, on no control over it).
    bool StartedOnBoard(int fingerId) const;
    bool OnBoard(platform::Vec2 screenPoint) const;
    // The design moved the camera since this view last did: that is the new fit.
    void FollowLayout();
    void Remember();
    void Pinch(const platform::Touch& first, const platform::Touch& second);
    void Pan(const platform::Touch& touch);
    void ReleaseIfPinching(const platform::Touch& first, const platform::Touch& second);
    // Moves the camera to `target`, bounded so the board stays in its area: along each axis a board
    // larger than the box the layout fitted it into covers that box, a smaller one lies wholly
    // inside it. A corner cell can so stay under the fingers that zoom on it, and the board never
    // slides further off than the fit's own margins.
    void MoveBounded(platform::Vec3 target);
    // Gives up the finger's press once it has travelled past the tap slop: a pinch or a pan is
    // not a tap on what it started on.
    void ReleaseFromUi(int fingerId, platform::Vec2 position);

    float m_fittedSize = 0;
    platform::Vec3 m_fittedPosition{0, 0, CAMERA_Z};
    float m_lastSize = 0;
    platform::Vec3 m_lastPosition;
    // The area's centre less the screen's, in world units per unit of camera size (x right,
    // y up): the area's middle is the camera's position plus this times its size.
    platform::Vec2 m_middlePerSize;
    // The board's rect on the screen at the whole-board fit, within the area (pixels).
    platform::Camera::ScreenArea m_fitBox;
    struct FingerStart {
        platform::Vec2 at;
        bool onBoard = false;
    };
    // Where each finger on the screen went down, and whether that was on the board.
    std::map<int, FingerStart> m_fingerStarts;
};

} // namespace input
