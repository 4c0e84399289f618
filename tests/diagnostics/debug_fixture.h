// The game played through the scenario runner with the debug overlay on: real screens, real taps.
#pragma once

#include "board/grid_manager.h"
#include "diagnostics/debug_manager.h"
#include "platform/settings_store.h"
#include "platform/widgets.h"
#include "scenario/scenario_runner.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace debug_test {

inline const std::string MINI5 = std::string(TTS_FIXTURES_DIR) + "/mini5.xml";
// Its first puzzle's solution, row by row: KAPAL / A#A#A / MERAH / A#I#A / ROTAN.
inline constexpr const char* MINI5_TAG = "MINI01";

class DebugFixture {
public:
    DebugFixture() : store(platform::MakeMemorySettingsStore()) {
        runner = std::make_unique<scenario::ScenarioRunner>(*store, out, errors);
    }

    // Runs scenario lines; a line that stops the run fails the test.
    void Run(const std::string& script) {
        std::istringstream in(script);
        EXPECT_EQ(runner->Run(in), 0) << errors.str();
    }
    // Debug mode on, the first mini puzzle open, the menu shown.
    void OpenWithMenu() { Run("debug on\npuzzle " + MINI5 + " 0\ntap DebugButton"); }

    platform::Application& App() { return runner->App(); }
    diagnostics::DebugManager& Debug() const { return *diagnostics::DebugManager::Instance; }
    board::GridManager& Grid() const { return *board::GridManager::Instance; }
    board::SingleCell& Cell(const std::string& name) const { return *Grid().CellNamed(name); }
    std::string Label(const std::string& cell) const { return Cell(cell).theValueObject->text(); }
    bool Shown(const std::string& name) {
        platform::GameObject* object = App().Find(name);
        return object != nullptr && object->activeInHierarchy();
    }
    bool Logged(platform::LogLevel level, const std::string& fragment) const {
        return runner->CapturedLog().Contains(level, fragment);
    }

    std::unique_ptr<platform::SettingsStore> store;
    std::ostringstream out;
    std::ostringstream errors;
    std::unique_ptr<scenario::ScenarioRunner> runner;
};

} // namespace debug_test
