// tts-scenario: plays a scenario script on the real screens with no window.
#include "platform/log.h"
#include "platform/settings_store.h"
#include "scenario/scenario_runner.h"
#ifdef TTS_HAVE_RENDERER
#include "render/sdl/software_frame.h"
#endif

#include <cstring>
#include <fstream>
#include <iostream>

// The exit code is that of the script run, or EXIT_SCRIPT_ERROR when the arguments do not fit or
// the script file cannot be read.
int main(int argc, char** argv) {
    const char* storePath = nullptr;
    const char* scriptPath = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--store") == 0 && i + 1 < argc) {
            storePath = argv[++i];
        } else if (scriptPath == nullptr) {
            scriptPath = argv[i];
        } else {
            // A second script name clears the first, so the test below prints the usage text
            // instead of running either.
            scriptPath = nullptr;
            break;
        }
    }
    if (scriptPath == nullptr) {
        std::cerr << "usage: tts-scenario [--store PATH] SCRIPT   (SCRIPT - reads standard input)\n";
        return scenario::EXIT_SCRIPT_ERROR;
    }
    platform::StderrLog stderrLog;
    // The runner keeps a reference to this store, so the store is declared first and destroyed
    // after it. Without --store the settings are gone when the process ends.
    std::unique_ptr<platform::SettingsStore> store =
        storePath != nullptr ? platform::OpenSqliteSettingsStore(storePath, stderrLog)
                             : platform::MakeMemorySettingsStore();
    // Only warnings and errors reach the terminal; "dump log" shows every line.
    struct ProblemsOnly final : platform::Log {
        platform::Log& next;
        explicit ProblemsOnly(platform::Log& to) : next(to) {}
        void Write(platform::LogLevel level, std::string_view text) override {
            if (level != platform::LogLevel::Info) {
                next.Write(level, text);
            }
        }
    } echo(stderrLog);
    scenario::ScenarioRunner runner(*store, std::cout, std::cerr, &echo);
#ifdef TTS_HAVE_RENDERER
    // Without a writer the screenshot command fails with a message of its own and ends the script.
    runner.SetScreenshotWriter(render::WriteScreenshot);
#endif
    if (std::strcmp(scriptPath, "-") == 0) {
        return runner.Run(std::cin);
    }
    std::ifstream script(scriptPath);
    if (!script) {
        std::cerr << "cannot read scenario script " << scriptPath << "\n";
        return scenario::EXIT_SCRIPT_ERROR;
    }
    return runner.Run(script);
}
