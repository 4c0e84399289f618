// Fingers on the screen, as a script plays them: one finger at a time (touch), two fingers
// spreading or closing (pinch), one finger sliding (drag); and the board view's camera.
#include "scenario/touch_commands.h"

#include "input/zoom_pan_view.h"
#include "scenario/scenario_runner.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <set>

namespace scenario {

namespace {

// Finger ids run from 0 to 9. The usage and error texts spell that range out, so they must change
// together with this number.
constexpr int FINGER_COUNT = 10;
constexpr int DEFAULT_STEPS = 10;
// Seconds per simulated frame: gestures advance at 60 frames a second of game time.
constexpr float FRAME = 1.0f / 60.0f;

// %g keeps six significant digits and drops trailing zeros, so 5.0 prints as "5" and 0.25 as
// "0.25".
std::string Number(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

// The whole word must be a number: "12px" fails because parsing stops before the end. strtof also
// accepts "inf" and "nan" and turns an overflow into infinity, which isfinite refuses. `out` is
// written even when the result is false.
bool ParseFloat(const std::string& text, float& out) {
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return !text.empty() && end != text.c_str() && *end == '\0' && std::isfinite(out);
}

// Decimal only, and `out` keeps its value on failure. The range is checked while the value is
// still a long, so the cast to int cannot lose anything; a number too long for strtol comes back
// as the long's limit and fails the same check.
bool ParseInt(const std::string& text, int& out) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || end == text.c_str() || *end != '\0' || value < -1000000 || value > 1000000) {
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

// Fingers the script holds down, so a move or lift names a finger that is on the screen.
struct Fingers {
    std::set<int> down;
    // The lowest id above `after` that is not held, or -1 when there is none. With finger 0 held,
    // Free() gives 1 and Free(1) gives 2.
    int Free(int after = -1) const {
        for (int id = after + 1; id < FINGER_COUNT; ++id) {
            if (down.count(id) == 0) {
                return id;
            }
        }
        return -1;
    }
};

// Only queues the event; the caller runs a frame afterwards. Pinch relies on this to put both
// fingers' events into the same frame.
void Send(ScenarioRunner& runner, int finger, platform::TouchPhase phase, platform::Vec2 at) {
    runner.App().GetInput().Queue({finger, phase, at});
}

// Plays one event and one frame, and remembers the finger between script lines. Each check comes
// before the set is changed or anything is sent, so a refused line leaves the held fingers as they
// were.
bool Touch(ScenarioRunner& runner, Fingers& fingers, const std::vector<std::string>& words, std::string& why) {
    int finger = 0;
    float x = 0;
    float y = 0;
    const std::string usage = "usage: touch down|move|up ID X Y (ID 0..9, X and Y in screen pixels)";
    if (words.size() != 5 || !ParseInt(words[2], finger) || !ParseFloat(words[3], x) || !ParseFloat(words[4], y)) {
        why = usage;
        return false;
    }
    if (finger < 0 || finger >= FINGER_COUNT) {
        why = "touch: finger " + words[2] + " is not one of 0..9";
        return false;
    }
    const std::string& what = words[1];
    const bool isDown = fingers.down.count(finger) != 0;
    platform::TouchPhase phase = platform::TouchPhase::Began;
    if (what == "down") {
        if (isDown) {
            why = "touch down: finger " + words[2] + " is already down";
            return false;
        }
        fingers.down.insert(finger);
    } else if (what == "move" || what == "up") {
        if (!isDown) {
            why = "touch " + what + ": finger " + words[2] + " is not down";
            return false;
        }
        if (what == "up") {
            // The id becomes free again for a later touch, pinch or drag. The lift is sent at the
            // X and Y of this line, not at the finger's last position.
            fingers.down.erase(finger);
            phase = platform::TouchPhase::Ended;
        } else {
            phase = platform::TouchPhase::Moved;
        }
    } else {
        why = usage;
        return false;
    }
    Send(runner, finger, phase, {x, y});
    runner.RunFrames(1, FRAME);
    return true;
}

// Reads the optional step count at index `at`: a missing word gives the default, a present one
// must be 1 to 10000. The lower bound also keeps the gestures from dividing by zero.
bool Steps(const std::vector<std::string>& words, size_t at, int& steps) {
    steps = DEFAULT_STEPS;
    return words.size() <= at || (ParseInt(words[at], steps) && steps >= 1 && steps <= 10000);
}

// Plays a whole gesture in steps + 2 frames: press, moves, lift. Its two fingers are never entered
// in `fingers`, since both are lifted before it returns; those held by "touch" stay down
// throughout.
bool Pinch(ScenarioRunner& runner, Fingers& fingers, const std::vector<std::string>& words, std::string& why) {
    float x = 0;
    float y = 0;
    float from = 0;
    float to = 0;
    int steps = 0;
    if (words.size() < 5 || words.size() > 6 || !ParseFloat(words[1], x) || !ParseFloat(words[2], y) ||
        !ParseFloat(words[3], from) || !ParseFloat(words[4], to) || !Steps(words, 5, steps)) {
        why = "usage: pinch X Y D0 D1 [STEPS] (pixels; STEPS from 1, default 10)";
        return false;
    }
    if (from < 0 || to < 0) {
        why = "pinch: the fingers' distances " + words[3] + " and " + words[4] + " cannot be negative";
        return false;
    }
    const int first = fingers.Free();
    // When no finger is free, `first` is -1 and this search starts again from 0, so it finds none
    // either and both come out as -1.
    const int second = fingers.Free(first);
    if (first < 0 || second < 0) {
        why = "pinch: two free fingers are needed, and the script holds " + std::to_string(fingers.down.size());
        return false;
    }
    // Side by side across the centre.
    auto place = [&](float distance, platform::TouchPhase phase) {
        Send(runner, first, phase, {x - distance / 2, y});
        Send(runner, second, phase, {x + distance / 2, y});
        runner.RunFrames(1, FRAME);
    };
    place(from, platform::TouchPhase::Began);
    // Starts at 1 because the press already stands at `from`; the last step reaches `to`. "pinch
    // 400 300 100 200 4" presses at x 350 and 450, moves through distances 125, 150, 175 and 200,
    // and lifts at x 300 and 500.
    for (int i = 1; i <= steps; ++i) {
        place(from + (to - from) * static_cast<float>(i) / static_cast<float>(steps), platform::TouchPhase::Moved);
    }
    place(to, platform::TouchPhase::Ended);
    return true;
}

// The one-finger counterpart of Pinch, using the lowest free finger without recording it. With the
// default 10 steps it takes 12 frames, a fifth of a second of game time.
bool Drag(ScenarioRunner& runner, Fingers& fingers, const std::vector<std::string>& words, std::string& why) {
    float x0 = 0;
    float y0 = 0;
    float x1 = 0;
    float y1 = 0;
    int steps = 0;
    if (words.size() < 5 || words.size() > 6 || !ParseFloat(words[1], x0) || !ParseFloat(words[2], y0) ||
        !ParseFloat(words[3], x1) || !ParseFloat(words[4], y1) || !Steps(words, 5, steps)) {
        why = "usage: drag X0 Y0 X1 Y1 [STEPS] (pixels; STEPS from 1, default 10)";
        return false;
    }
    const int finger = fingers.Free();
    if (finger < 0) {
        why = "drag: every finger is already down";
        return false;
    }
    Send(runner, finger, platform::TouchPhase::Began, {x0, y0});
    runner.RunFrames(1, FRAME);
    for (int i = 1; i <= steps; ++i) {
        // The fraction of the way covered, from 1/steps to 1: "drag 0 0 100 0" moves the finger 10
        // pixels a frame.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        Send(runner, finger, platform::TouchPhase::Moved, {x0 + (x1 - x0) * t, y0 + (y1 - y0) * t});
        runner.RunFrames(1, FRAME);
    }
    // Lifts at the end point exactly as the script gave it, free of any rounding in the
    // interpolated moves.
    Send(runner, finger, platform::TouchPhase::Ended, {x1, y1});
    runner.RunFrames(1, FRAME);
    return true;
}

void DumpCamera(ScenarioRunner& runner) {
    const platform::Camera& camera = runner.App().MainCamera();
    const platform::Vec3 at = camera.position();
    std::ostream& out = runner.Out();
    out << "orthographicSize=" << Number(camera.orthographicSize()) << '\n'
        << "position=" << Number(at.x) << "," << Number(at.y) << "," << Number(at.z) << '\n';
    // The camera's lines are printed in either case; without a ZoomPanView, speed reads \N and the
    // viewSize line is left out.
    if (const input::ZoomPanView* view = input::ZoomPanView::Instance) {
        // The view's own size: 5 is the whole board.
        out << "speed=" << Number(view->speed) << '\n' << "viewSize=" << Number(view->orthographicSize()) << '\n';
    } else {
        out << "speed=\\N\n";
    }
}

} // namespace

void AddTouchCommands(ScenarioRunner& runner) {
    // One record of held fingers shared by the three gesture commands, so pinch and drag avoid a
    // finger that "touch" holds. The lambdas own it jointly, which keeps it alive after this
    // function returns and from one script line to the next.
    auto fingers = std::make_shared<Fingers>();
    runner.AddCommand("touch", [fingers](ScenarioRunner& r, const std::vector<std::string>& words, std::string& why) {
        return Touch(r, *fingers, words, why);
    });
    runner.AddCommand("pinch", [fingers](ScenarioRunner& r, const std::vector<std::string>& words, std::string& why) {
        return Pinch(r, *fingers, words, why);
    });
    runner.AddCommand("drag", [fingers](ScenarioRunner& r, const std::vector<std::string>& words, std::string& why) {
        return Drag(r, *fingers, words, why);
    });
    runner.AddCommand("dump camera", [](ScenarioRunner& r, const std::vector<std::string>& words, std::string& why) {
        // The command's name is itself two words and `words` includes both, so 2 means that no
        // argument follows.
        if (words.size() != 2) {
            why = "usage: dump camera";
            return false;
        }
        DumpCamera(r);
        return true;
    });
}

} // namespace scenario
