// Runs a scenario script against the real screens, through the real input path, with no window.
#pragma once

#include "platform/application.h"
#include "platform/log.h"
#include "platform/settings_store.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace scenario {

// The exit status of a run: 0 when every line ran, 2 for a bad script or a tap that cannot land.
inline constexpr int EXIT_OK = 0;
inline constexpr int EXIT_SCRIPT_ERROR = 2;

class ScenarioRunner {
public:
    // The runner plays on `store`; its log is captured for "dump log" and echoed to `echo`.
    ScenarioRunner(platform::SettingsStore& store, std::ostream& out, std::ostream& errors,
                   platform::Log* echo = nullptr);
    ~ScenarioRunner();

    int Run(std::istream& script);
    // One line; false stops the run (the message has been written to `errors`).
    bool RunLine(const std::string& line, int lineNumber);

    platform::Application& App() { return *m_app; }
    platform::CapturingLog& CapturedLog() { return m_log; }

    // A back end that can draw (the renderer) writes a screenshot of the current frame.
    using ScreenshotWriter = std::function<bool(platform::Application&, const std::string& file, std::string& why)>;
    void SetScreenshotWriter(ScreenshotWriter writer) { m_screenshotWriter = std::move(writer); }

    // Extra commands that later subsystems add ("key", "type", ...): return false with `why`
    // set to stop the run.
    using Command = std::function<bool(ScenarioRunner&, const std::vector<std::string>& words, std::string& why)>;
    void AddCommand(std::string name, Command command);

    // Taps the shown object of that name, as a finger would; false and `why` when it cannot.
    bool Tap(const std::string& name, std::string& why);
    void RunFrames(int count, float deltaSeconds);
    std::ostream& Out() { return m_out; }

private:
    bool RunCommand(const std::string& line, int lineNumber);
    bool Dump(const std::vector<std::string>& words, std::string& why);
    void DumpBoard();
    void DumpFound();
    void DumpStore();
    void DumpLog();
    bool DumpObject(const std::string& name, std::string& why);
    void DumpTree();
    void LoadPuzzle(const std::string& file, int index);

    platform::SettingsStore& m_store;
    std::ostream& m_out;
    std::ostream& m_errors;
    platform::CapturingLog m_log;
    std::unique_ptr<platform::AssetSource> m_assets;
    std::unique_ptr<platform::Application> m_app;
    ScreenshotWriter m_screenshotWriter;
    std::vector<std::pair<std::string, Command>> m_commands;
    // Whether the run has begun on the home screen or on what its first command opened.
    bool m_startDecided = false;
};

// Finds the shown object named `name` (first in tree order) on the screen on show.
platform::GameObject* FindShown(platform::Application& app, const std::string& name);

// "#RRGGBBAA", each component rounded from 0..1 to 0..255.
std::string ColorHex(const platform::Color& color);

} // namespace scenario
