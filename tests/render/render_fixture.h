// A game screen on the real screen designs, drawn offscreen with the software renderer.
#pragma once

#include "board/grid_manager.h"
#include "render/sdl/software_frame.h"
#include "scenario/scenario_runner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

namespace render_test {

// Throws with the reason when no font is found, so the empty result is never dereferenced.
inline render::FontFiles TestFonts() {
    std::string why;
    auto fonts = render::FindFont(nullptr, why);
    if (!fonts) {
        throw std::runtime_error(why);
    }
    return *fonts;
}

// Run changes the live game, while PixelIn reads the frame as last drawn. A test therefore calls
// Draw after Run and before PixelIn, or it would look up a current rect in an old picture.
class DrawnGame {
public:
    enum class Text { Design, Large };
    DrawnGame(int width, int height, const std::string& fixture = "mini5.xml", Text text = Text::Design)
        : m_store(platform::MakeMemorySettingsStore()),
          m_runner(std::make_unique<scenario::ScenarioRunner>(*m_store, m_out, m_errors)) {
        // The frame below gets the same width and height, so screen rects index its pixels
        // directly.
        Run("screen " + std::to_string(width) + " " + std::to_string(height));
        if (text == Text::Large) {
            Run("store tts.look.largeText int 1");
        }
        Run("puzzle " + std::string(TTS_FIXTURES_DIR) + "/" + fixture + " 0");
        m_frame = std::make_unique<render::SoftwareFrame>(width, height, TestFonts());
    }

    void Run(const std::string& line) {
        // A failed ASSERT leaves only this function; the calling test or the constructor carries
        // on with its next line.
        ASSERT_TRUE(m_runner->RunLine(line, 1)) << line << ": " << m_errors.str();
    }
    platform::Application& App() { return m_runner->App(); }
    scenario::ScenarioRunner& Runner() { return *m_runner; }
    // The instance is global and dereferenced unchecked, so a puzzle must have loaded first.
    board::GridManager& Grid() { return *board::GridManager::Instance; }
    // Draws the frame (only what changed since the last draw) and returns it.
    render::SoftwareFrame& Draw() {
        m_frame->Draw(App());
        return *m_frame;
    }
    render::SoftwareFrame& Frame() { return *m_frame; }
    platform::GameObject& Object(const std::string& name) {
        platform::GameObject* found = scenario::FindShown(App(), name);
        if (found == nullptr) {
            throw std::runtime_error("no shown object " + name);
        }
        return *found;
    }
    platform::Application::ScreenRect RectOf(const std::string& name) {
        return App().ScreenRectOf(Object(name));
    }
    // The pixel at a fraction of an object's screen rect.
    platform::Color PixelIn(const std::string& name, float fx, float fy) {
        // The fraction is truncated to a whole pixel: a rect from 40 to 140 at 0.2 reads column
        // 60. A fraction of 1 lands on the far edge, just past the object.
        const auto rect = RectOf(name);
        return m_frame->Pixel(static_cast<int>(rect.left + (rect.right - rect.left) * fx),
                              static_cast<int>(rect.top + (rect.bottom - rect.top) * fy));
    }

private:
    // The runner is built on the streams and the store, so they are declared before it and
    // destroyed after it.
    std::ostringstream m_out;
    std::ostringstream m_errors;
    std::unique_ptr<platform::SettingsStore> m_store;
    std::unique_ptr<scenario::ScenarioRunner> m_runner;
    std::unique_ptr<render::SoftwareFrame> m_frame;
};

// Colours equal to within one step of 8-bit rounding.
inline ::testing::AssertionResult SameColour(const platform::Color& actual, const platform::Color& expected) {
    // One step apart (1/255) passes and two steps (2/255) fail, judged separately for red, green
    // and blue.
    const float tolerance = 1.5f / 255.0f;
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "colour " << scenario::ColorHex(actual) << ", expected " << scenario::ColorHex(expected);
}

} // namespace render_test
