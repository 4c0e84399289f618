// Pinch zoom about the fingers, one-finger pan and recentring of the board's view, all kept
// inside the board's area.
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

// Zoomed no further out than this, the view is the whole board.
constexpr float WHOLE_BOARD_SLACK = 1e-4f;
// A word shown whole keeps this share of the area's shorter side clear around it.
constexpr float WORD_MARGIN_SHARE = 0.02f;

float Distance(platform::Vec2 a, platform::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool Finite(platform::Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

platform::Vec2 Midpoint(platform::Vec2 a, platform::Vec2 b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// The camera's position along one axis that keeps a board from `low` to `high` over the box the
// layout fitted it into, the box standing `boxLow` to `boxHigh` from the camera's position: a
// board larger than the box covers it, a smaller one lies wholly inside it.
float BoundPosition(float position, float low, float high, float boxLow, float boxHigh) {
    const float first = low - boxLow;
    const float last = high - boxHigh;
    return first <= last ? std::clamp(position, first, last) : std::clamp(position, last, first);
}

// Moves `middle` the least along one axis so that `low`..`high` lies within `halfView` of it
// (less a margin), when it can.
float TakeInWhole(float middle, float low, float high, float halfView, float margin) {
    const float reach = halfView - margin;
    if (high - low > 2 * reach) {
        return middle;
    }
    return std::clamp(middle, high - reach, low + reach);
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

void ZoomPanView::TakeArea() {
    const platform::Application& app = App();
    const platform::Camera& camera = ViewCamera();
    const platform::Camera::ScreenArea area = camera.ViewArea();
    const platform::Vec2 centre = area.Centre();
    const float height = static_cast<float>(std::max(1, app.ScreenHeight()));
    const float width = static_cast<float>(app.ScreenWidth());
    // One unit of camera size is half the screen's height in world units.
    m_middlePerSize = {(centre.x - width / 2) * 2 / height, -(centre.y - height / 2) * 2 / height};
    // Where the whole-board fit shows the board, as far as the area reaches.
    m_fitBox = {};
    if (board != nullptr && !board->IsDestroyPending() && m_fittedSize > 0) {
        platform::Vec2 lowerLeft;
        platform::Vec2 upperRight;
        board->WorldRect(lowerLeft, upperRight);
        const float pixelsPerUnit = height / (2 * m_fittedSize);
        auto screenX = [&](float x) { return width / 2 + (x - m_fittedPosition.x) * pixelsPerUnit; };
        auto screenY = [&](float y) { return height / 2 - (y - m_fittedPosition.y) * pixelsPerUnit; };
        m_fitBox = {std::max(area.left, screenX(lowerLeft.x)), std::max(area.top, screenY(upperRight.y)),
                    std::min(area.right, screenX(upperRight.x)), std::min(area.bottom, screenY(lowerLeft.y))};
    }
}

void ZoomPanView::TakeFit() {
    const platform::Camera& camera = ViewCamera();
    m_fittedSize = camera.orthographicSize() > 0 ? camera.orthographicSize() : LARGEST_SIZE;
    m_fittedPosition = camera.position();
    TakeArea();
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

platform::Vec2 ZoomPanView::Middle() const {
    const platform::Camera& camera = ViewCamera();
    const platform::Vec3 at = camera.position();
    return {at.x + m_middlePerSize.x * camera.orthographicSize(), at.y + m_middlePerSize.y * camera.orthographicSize()};
}

platform::Vec3 ZoomPanView::CameraFor(platform::Vec2 middle) const {
    const float size = ViewCamera().orthographicSize();
    return {middle.x - m_middlePerSize.x * size, middle.y - m_middlePerSize.y * size, CAMERA_Z};
}

void ZoomPanView::TakeLayout(float cameraSize, const platform::Vec3& cameraPosition) {
    FollowLayout();
    platform::Camera& camera = ViewCamera();
    const float size = orthographicSize();
    const bool zoomed = m_fittedSize > 0 && size < LARGEST_SIZE - WHOLE_BOARD_SLACK;
    const platform::Vec2 middle = Middle();
    m_fittedSize = cameraSize > 0 ? cameraSize : LARGEST_SIZE;
    m_fittedPosition = cameraPosition;
    TakeArea();
    if (!zoomed) {
        camera.SetOrthographicSize(m_fittedSize);
        camera.SetPosition(m_fittedPosition);
        Remember();
        return;
    }
    // The same view size of the new fit, the same board point in the middle of the new area.
    camera.SetOrthographicSize(size * CameraUnitsPerViewUnit());
    MoveBounded(CameraFor(middle));
}

float ZoomPanView::orthographicSize() const {
    return ViewCamera().orthographicSize() / CameraUnitsPerViewUnit();
}

void ZoomPanView::SetOrthographicSize(float size) {
    FollowLayout();
    // About the middle of the board's area.
    const platform::Vec2 middle = Middle();
    ViewCamera().SetOrthographicSize(size * CameraUnitsPerViewUnit());
    ViewCamera().SetPosition(CameraFor(middle));
    Remember();
}

bool ZoomPanView::OnBoard(platform::Vec2 screenPoint) const {
    if (!ViewCamera().ViewArea().Contains(screenPoint)) {
        return false;
    }
    // A control drawn over the board (a menu's shade, an ad, the keyboard) takes the touch.
    const platform::GameObject* target = App().HitTest(screenPoint);
    return target == nullptr || target->Space() == platform::RenderSpace::World;
}

bool ZoomPanView::StartedOnBoard(int fingerId) const {
    const auto start = m_fingerStarts.find(fingerId);
    return start != m_fingerStarts.end() && start->second.onBoard;
}

void ZoomPanView::Update() {
    FollowLayout();
    const platform::Input& input = App().GetInput();
    for (const platform::Touch& touch : input.Touches()) {
        if (touch.phase == platform::TouchPhase::Began || m_fingerStarts.count(touch.fingerId) == 0) {
            m_fingerStarts[touch.fingerId] = {touch.position, Finite(touch.position) && OnBoard(touch.position)};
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
        // Fingers that went down on a menu, an ad or a list are theirs, not the board's.
        if (downCount == 2) {
            if (StartedOnBoard(down[0]->fingerId) && StartedOnBoard(down[1]->fingerId)) {
                Pinch(*down[0], *down[1]);
            }
            ReleaseIfPinching(*down[0], *down[1]);
        } else if (downCount == 1 && StartedOnBoard(down[0]->fingerId)) {
            Pan(*down[0]);
        }
    }
    if (input.ZoomDelta() != 0 && Finite(input.ZoomCentre()) && OnBoard(input.ZoomCentre())) {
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
    platform::Camera& camera = ViewCamera();
    // The board point between the fingers before this frame's move stays between them after it.
    const platform::Vec3 anchor = camera.ScreenToWorld(Midpoint(firstBefore, secondBefore));
    const platform::Vec2 between = Midpoint(first.position, second.position);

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
    if (size >= LARGEST_SIZE) {
        // Out to the whole board: where the layout placed it.
        camera.SetPosition(m_fittedPosition);
        Remember();
    } else {
        const platform::Vec3 under = camera.ScreenToWorld(between);
        const platform::Vec3 at = camera.position();
        MoveBounded({at.x + anchor.x - under.x, at.y + anchor.y - under.y, at.z});
    }
}

void ZoomPanView::ReleaseIfPinching(const platform::Touch& first, const platform::Touch& second) {
    // Once the fingers' spread has changed by more than a wobble, this is a pinch (on the board
    // or not): whatever either finger pressed, a key or a button, is not pressed any more.
    const float now = Distance(first.position, second.position);
    const float slop = App().GetInput().TapSlop();
    const auto firstStart = m_fingerStarts.find(first.fingerId);
    const auto secondStart = m_fingerStarts.find(second.fingerId);
    if (firstStart != m_fingerStarts.end() && secondStart != m_fingerStarts.end() &&
        std::fabs(now - Distance(firstStart->second.at, secondStart->second.at)) > slop) {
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
    if (start != m_fingerStarts.end() && Distance(start->second.at, position) > App().GetInput().TapSlop()) {
        App().CancelPress(fingerId);
    }
}

void ZoomPanView::MoveBounded(platform::Vec3 target) {
    platform::Camera& camera = ViewCamera();
    if (board != nullptr && !board->IsDestroyPending() && m_fitBox.Width() > 0 && m_fitBox.Height() > 0) {
        platform::Vec2 lowerLeft;
        platform::Vec2 upperRight;
        board->WorldRect(lowerLeft, upperRight);
        const float unitsPerPixel = camera.UnitsPerPixel();
        const float halfWidth = static_cast<float>(App().ScreenWidth()) / 2;
        const float halfHeight = static_cast<float>(App().ScreenHeight()) / 2;
        // The fitted box in world units from the camera's position (screen y grows downwards).
        target.x = BoundPosition(target.x, lowerLeft.x, upperRight.x, (m_fitBox.left - halfWidth) * unitsPerPixel,
                                 (m_fitBox.right - halfWidth) * unitsPerPixel);
        target.y = BoundPosition(target.y, lowerLeft.y, upperRight.y, (halfHeight - m_fitBox.bottom) * unitsPerPixel,
                                 (halfHeight - m_fitBox.top) * unitsPerPixel);
    }
    camera.SetPosition(target);
    Remember();
}

void ZoomPanView::OnAutoPanTo(const platform::Vec3& panTarget, const WorldBox* keepWhole, const WorldBox* cell) {
    FollowLayout();
    const float size = orthographicSize();
    const bool recentre = size < RECENTRE_BELOW_SIZE;
    // At the whole board everything is in view.
    if (!recentre && (cell == nullptr || size >= LARGEST_SIZE - WHOLE_BOARD_SLACK)) {
        return;
    }
    const platform::Camera& camera = ViewCamera();
    const platform::Camera::ScreenArea area = camera.ViewArea();
    const float unitsPerPixel = camera.UnitsPerPixel();
    const float halfWidth = area.Width() / 2 * unitsPerPixel;
    const float halfHeight = area.Height() / 2 * unitsPerPixel;
    const float margin = WORD_MARGIN_SHARE * std::min(halfWidth, halfHeight) * 2;
    auto takeIn = [&](platform::Vec2 middle, const WorldBox& box) {
        return platform::Vec2{TakeInWhole(middle.x, box.lowerLeft.x, box.upperRight.x, halfWidth, margin),
                              TakeInWhole(middle.y, box.lowerLeft.y, box.upperRight.y, halfHeight, margin)};
    };
    platform::Vec2 middle{panTarget.x, panTarget.y};
    if (recentre) {
        if (keepWhole != nullptr) {
            middle = takeIn(middle, *keepWhole);
        }
    } else {
        const platform::Vec2 now = Middle();
        middle = takeIn(now, *cell);
        if (middle.x == now.x && middle.y == now.y) {
            return; // the cursor is in view: the view stays
        }
        if (keepWhole != nullptr) {
            middle = takeIn(middle, *keepWhole);
        }
    }
    MoveBounded(CameraFor(middle));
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
