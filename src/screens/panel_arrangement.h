// A menu panel's second arrangement for a screen held sideways, where the tallest panels would
// have to be drawn too small to read: their parts stand in columns instead, at their own size.
#pragma once

#include "platform/component.h"
#include "platform/vec.h"

#include <deque>
#include <functional>

namespace platform {
class GameObject;
}

namespace screens {

class SidewaysArrangement : public platform::Component {
public:
    // Where a part stands: its rect in its parent's.
    struct Placement {
        platform::Vec2 anchor;
        platform::Vec2 pivot;
        platform::Vec3 position;
        platform::Vec2 size;
    };

    // The part's place held sideways, to be changed by the caller: it starts as the part's
    // place now, which stays its upright one. The panel itself may be a part (its size). The
    // reference stays valid while the arrangement lives.
    Placement& Sideways(platform::GameObject& part);
    // Told each time the panel turns to the other arrangement (true: sideways), after the parts
    // have moved: a part that is more than moved (a text split into columns) follows here.
    std::function<void(bool sideways)> onTurn;

    void Start() override { Arrange(); }
    void Update() override { Arrange(); }
    // Puts the parts in the arrangement for the screen's shape now (at once when built, as a tap
    // may come before the first frame), then fits the panel to the screen's height.
    void Arrange();
    bool IsSideways() const { return m_sideways; }

private:
    struct Part {
        platform::GameObject* object = nullptr;
        Placement upright;
        Placement sideways;
    };
    // A deque: a part's place, handed out by Sideways, stays put while more parts come.
    std::deque<Part> m_parts;
    bool m_sideways = false;
    bool m_arranged = false;
};

} // namespace screens
