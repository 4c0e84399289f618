// Pinch zoom, one-finger pan and recentring of the board's view.
#include "input/zoom_pan_view.h"

#include "platform/application.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/input.h"

#include <algorithm>
#include <cmath>

namespace input {

ZoomPanView* ZoomPanView::Instance = nullptr;

namespace {

float Distance(platform::Vec2 a, platform::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool Finite(platform::Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The range of camera centres along one axis that keep `need` of the board's extent in a view
// `halfView` wide each side of its centre.
void CentreRange(float boardLow, float boardHigh, float halfView, float& low, float& high) {
    const float need = std::min((boardHigh - boardLow) / 4.0f, 2.0f * halfView);
    low = boardLow + need - halfView;
    high = boardHigh - need + halfView;
}

// Clamps to the range, widened to take in `current`: a view already out of range is not pulled
// back with a jump, it only cannot go further out.
float ClampTowards(float target, float current, float low, float high) {
    return std::clamp(target, std::min(low, current), std::max(high, current));
}

} // namespace

void ZoomPanView::Awake() {
    Instance = this;
    TakeFit();
}

void ZoomPanView::Start() { FollowLayout(); }

void ZoomPanView::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

platform::Camera& ZoomPanView::ViewCamera() const { return App().MainCamera(); }

float ZoomPanView::CameraUnitsPerViewUnit() const {
    return m_fittedSize > 0 ? m_fittedSize / LARGEST_SIZE : 1.0f;
}

void ZoomPanView::TakeFit() {
    const platform::Camera& camera = ViewCamera();
    m_fittedSize = camera.orthographicSize() > 0 ? camera.orthographicSize() : LARGEST_SIZE;
    m_fittedPosition = camera.position();
    Remember();
}

void ZoomPanView::Remember() {
    m_lastSize = ViewCamera().orthographicSize();
    m_lastPosition = ViewCamera().position();
}

void ZoomPanView::FollowLayout() {
    const platform::Camera& camera = ViewCamera();
    if (camera.orthographicSize() != m_lastSize || !(camera.position() == m_lastPosition)) {
        TakeFit();
    }
}

float ZoomPanView::orthographicSize() const {
    return ViewCamera().orthographicSize() / CameraUnitsPerViewUnit();
}

void ZoomPanView::SetOrthographicSize(float size) {
    FollowLayout();
    ViewCamera().SetOrthographicSize(size * CameraUnitsPerViewUnit());
    Remember();
}

void ZoomPanView::Update() {
    FollowLayout();
    const platform::Input& input = App().GetInput();
    for (const platform::Touch& touch : input.Touches()) {
        if (touch.phase == platform::TouchPhase::Began || m_fingerStarts.count(touch.fingerId) == 0) {
            m_fingerStarts[touch.fingerId] = touch.position;
        }
    }
    // A touch the system cancelled has no position to trust: such a frame moves nothing.
    const bool cancelled = std::any_of(input.Touches().begin(), input.Touches().end(), [](const platform::Touch& t) {
        return t.phase == platform::TouchPhase::Canceled || !Finite(t.position) || !Finite(t.deltaPosition);
    });
    if (!cancelled) {
        // Fingers lifting this frame are no longer down: the end of a pinch keeps its size.
        const platform::Touch* down[2] = {nullptr, nullptr};
        int downCount = 0;
        for (const platform::Touch& touch : input.Touches()) {
            if (touch.phase != platform::TouchPhase::Ended) {
                if (downCount < 2) {
                    down[downCount] = &touch;
                }
                ++downCount;
            }
        }
        if (downCount == 2) {
            Pinch(*down[0], *down[1]);
        } else if (downCount == 1) {
            Pan(*down[0]);
        }
    }
    if (input.ZoomDelta() != 0) {
        ZoomBySteps(input.ZoomDelta(), input.ZoomCentre());
    }
    for (const platform::Touch& touch : input.Touches()) {
        if (touch.phase == platform::TouchPhase::Ended || touch.phase == platform::TouchPhase::Canceled) {
            m_fingerStarts.erase(touch.fingerId);
        }
    }
    Remember();
}

void ZoomPanView::Pinch(const platform::Touch& first, const platform::Touch& second) {
    const platform::Vec2 firstBefore{first.position.x - first.deltaPosition.x,
                                     first.position.y - first.deltaPosition.y};
    const platform::Vec2 secondBefore{second.position.x - second.deltaPosition.x,
                                      second.position.y - second.deltaPosition.y};
    const float before = Distance(firstBefore, secondBefore);
    const float now = Distance(first.position, second.position);

    float size = orthographicSize();
    if (size <= SMALLEST_SIZE) {
        size = SMALLEST_SIZE_RESTART;
    }
    if (size > LARGEST_SIZE) {
        size = LARGEST_SIZE;
    }
    if (size > SMALLEST_SIZE && size <= LARGEST_SIZE) {
        size += (before - now) * orthoZoomSpeed;
        if (size < SIZE_FLOOR) {
            size = SIZE_FLOOR;
        }
    }
    SetOrthographicSize(size);
    speed = TOUCH_FACTOR_VS_ZOOM / size;

    // Once the fingers' spread has changed by more than a wobble, this is a pinch: whatever
    // either finger pressed is not pressed any more.
    const float slop = App().GetInput().TapSlop();
    const auto firstStart = m_fingerStarts.find(first.fingerId);
    const auto secondStart = m_fingerStarts.find(second.fingerId);
    if (firstStart != m_fingerStarts.end() && secondStart != m_fingerStarts.end() &&
        std::fabs(now - Distance(firstStart->second, secondStart->second)) > slop) {
        App().CancelPress(first.fingerId);
        App().CancelPress(second.fingerId);
    }
}

void ZoomPanView::Pan(const platform::Touch& touch) {
    if (touch.phase != platform::TouchPhase::Moved || orthographicSize() >= PAN_BELOW_SIZE) {
        return;
    }
    // Screen y grows downwards and the world's upwards: the content follows the finger.
    const float step = speed * PAN_FACTOR * CameraUnitsPerViewUnit();
    const platform::Vec3 at = ViewCamera().position();
    MoveBounded({at.x - touch.deltaPosition.x * step, at.y + touch.deltaPosition.y * step, at.z});
    ReleaseFromUi(touch.fingerId, touch.position);
}

void ZoomPanView::ReleaseFromUi(int fingerId, platform::Vec2 position) {
    const auto start = m_fingerStarts.find(fingerId);
    if (start != m_fingerStarts.end() && Distance(start->second, position) > App().GetInput().TapSlop()) {
        App().CancelPress(fingerId);
    }
}

void ZoomPanView::MoveBounded(platform::Vec3 target) {
    platform::Camera& camera = ViewCamera();
    if (board != nullptr && !board->IsDestroyPending()) {
        platform::Vec2 lowerLeft;
        platform::Vec2 upperRight;
        board->WorldRect(lowerLeft, upperRight);
        const float halfHeight = camera.orthographicSize();
        const float halfWidth = App().ScreenHeight() > 0 ? halfHeight * static_cast<float>(App().ScreenWidth()) /
                                                               static_cast<float>(App().ScreenHeight())
                                                         : halfHeight;
        const platform::Vec3 current = camera.position();
        float low = 0;
        float high = 0;
        CentreRange(lowerLeft.x, upperRight.x, halfWidth, low, high);
        target.x = ClampTowards(target.x, current.x, low, high);
        CentreRange(lowerLeft.y, upperRight.y, halfHeight, low, high);
        target.y = ClampTowards(target.y, current.y, low, high);
    }
    camera.SetPosition(target);
    Remember();
}

void ZoomPanView::OnAutoPanTo(const platform::Vec3& panTarget) {
    FollowLayout();
    if (orthographicSize() < RECENTRE_BELOW_SIZE) {
        ViewCamera().SetPosition({panTarget.x, panTarget.y, CAMERA_Z});
        Remember();
    }
}

void ZoomPanView::ZoomBySteps(float steps, platform::Vec2 aboutScreenPoint) {
    FollowLayout();
    if (!std::isfinite(steps) || steps == 0 || !Finite(aboutScreenPoint)) {
        return;
    }
    platform::Camera& camera = ViewCamera();
    const float oldSize = orthographicSize();
    const float newSize =
        std::clamp(oldSize * std::pow(STEP_FACTOR, steps), SMALLEST_SIZE_RESTART, LARGEST_SIZE);
    // Zoomed all the way out is the whole board where the layout put it, however it was panned.
    if (newSize >= LARGEST_SIZE) {
        ResetZoom();
        return;
    }
    // The world point under the pointer stays under it.
    const platform::Vec3 anchor = camera.ScreenToWorld(aboutScreenPoint);
    const platform::Vec3 at = camera.position();
    const float ratio = oldSize > 0 ? newSize / oldSize : 1.0f;
    SetOrthographicSize(newSize);
    speed = TOUCH_FACTOR_VS_ZOOM / newSize;
    MoveBounded({anchor.x + (at.x - anchor.x) * ratio, anchor.y + (at.y - anchor.y) * ratio, at.z});
}

void ZoomPanView::ResetZoom() {
    FollowLayout();
    platform::Camera& camera = ViewCamera();
    camera.SetOrthographicSize(m_fittedSize);
    camera.SetPosition(m_fittedPosition);
    speed = TOUCH_FACTOR_VS_ZOOM / LARGEST_SIZE;
    Remember();
}

} // namespace input
