// Per-finger touch bookkeeping between frames, and the zoom steps a back end queues.
#include "platform/input.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

// 1.5 % of the shorter screen side, and never below a few pixels: a finger's
// wobble on a phone, a hand's on a mouse.
constexpr float TAP_SLOP_FRACTION = 0.015f;
constexpr float SMALLEST_TAP_SLOP = 6.0f;

} // namespace

void Input::QueueZoom(float steps) {
    if (std::isfinite(steps)) {
        m_queuedZoom += steps;
    }
}

void Input::QueueZoom(float steps, Vec2 about) {
    if (!std::isfinite(steps) || !std::isfinite(about.x) || !std::isfinite(about.y)) {
        return;
    }
    m_queuedZoom += steps;
    m_queuedZoomHasCentre = true;
    m_queuedZoomCentre = about;
}

void Input::SetScreenSize(int width, int height) {
    const float shorter = static_cast<float>(std::min(width, height));
    m_tapSlop = std::max(SMALLEST_TAP_SLOP, shorter * TAP_SLOP_FRACTION);
}

std::vector<PointerSample> Input::BeginFrame(Vec2 screenCentre) {
    m_primaryDown = false;
    m_primaryDownTarget = nullptr;
    m_primaryPresses.clear();
    m_zoomDelta = std::exchange(m_queuedZoom, 0.0f);
    m_zoomCentre = m_queuedZoomHasCentre ? m_queuedZoomCentre : screenCentre;
    m_queuedZoomHasCentre = false;
    // Fingers that ended last frame are gone; the rest stand still unless a sample moves them.
    std::erase_if(m_touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& touch : m_touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    std::vector<PointerSample> samples = std::move(m_queued);
    m_queued.clear();
    return samples;
}

void Input::Apply(const PointerSample& sample) {
    auto it = std::find_if(m_touches.begin(), m_touches.end(),
                           [&](const Touch& t) { return t.fingerId == sample.fingerId; });
    if (it == m_touches.end()) {
        m_touches.push_back({sample.fingerId, sample.position, {}, sample.phase});
    } else {
        it->deltaPosition = {it->deltaPosition.x + sample.position.x - it->position.x,
                             it->deltaPosition.y + sample.position.y - it->position.y};
        it->position = sample.position;
        // A finger that went down and moved in one frame still reads as just begun.
        if (!(it->phase == TouchPhase::Began && sample.phase == TouchPhase::Moved)) {
            it->phase = sample.phase;
        }
    }
    if (sample.fingerId == 0) {
        m_primaryPosition = sample.position;
        if (sample.phase == TouchPhase::Began) {
            m_primaryDown = true;
            m_primaryHeld = true;
            m_primaryDownPosition = sample.position;
            m_primaryPresses.push_back({sample.position, nullptr, sample.timestamp});
        } else if (sample.phase == TouchPhase::Ended || sample.phase == TouchPhase::Canceled) {
            m_primaryHeld = false;
        }
    }
}

} // namespace platform
