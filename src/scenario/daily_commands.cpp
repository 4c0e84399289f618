// A script's own calendar (the chosen date, then whole days as the frames' time runs on from its
// midnight), the puzzle on show written as a magazine file, the statistics and the share line.
#include "scenario/daily_commands.h"

#include "board/grid_manager.h"
#include "library/catalogue_reader.h"
#include "progress/player_progress.h"
#include "progress/stats_panel.h"
#include "puzzle/puzzle_writer.h"
#include "scenario/scenario_runner.h"
#include "screens/game_screens.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>

namespace scenario {

namespace {

// The script's date at the app time it was set; every 24 hours of frames after it is the next day.
class ScriptClock final : public platform::Clock {
public:
    // The day is kept as a plain number, so adding days needs no care for the ends of months or
    // years.
    ScriptClock(const platform::Application& app, platform::LocalDate date)
        : m_app(app), m_day(platform::DayNumber(date)), m_since(app.GetTime().realtimeSinceStartup) {}
    platform::LocalDate Today() const override {
        // Rounded down to whole days of 86400 seconds. A date set at app time 100 still holds at
        // 86499 and becomes the next day at 86500.
        const double days = std::floor((m_app.GetTime().realtimeSinceStartup - m_since) / 86400.0);
        return platform::DateOfDay(m_day + static_cast<int64_t>(days));
    }

private:
    // Held by reference and asked for the time at each call, so the application has to outlive the
    // clock.
    const platform::Application& m_app;
    int64_t m_day;
    double m_since;
};

// Pairs each magazine's display name with the bare name of its data file, for the statistics
// lines. An entry marked as a stack adds no pair of its own, only those of its members.
std::vector<std::pair<std::string, std::string>> CatalogueCaptions(platform::Application& app) {
    std::vector<std::pair<std::string, std::string>> captions;
    auto fileName = [](const std::string& file) { return std::filesystem::path(file).filename().string(); };
    // The catalogue reader logs into this local object, which is dropped on return, so its
    // messages stay out of the dump.
    platform::CapturingLog quiet;
    for (const library::Magazine& entry : library::LoadCatalogue(app.Assets(), screens::CATALOGUE_ASSET, quiet)) {
        for (const library::SingleMagazine& member : entry.stackContent) {
            captions.emplace_back(member.displayName, fileName(member.dataFile));
        }
        if (!entry.isStack) {
            captions.emplace_back(entry.displayName, fileName(entry.dataFile));
        }
    }
    return captions;
}

} // namespace

void DumpAllStatistics(platform::Application& app, std::ostream& out) {
    // The statistics are read from the store at each call, against the app's clock, so a `date`
    // given earlier in the script decides which day counts as today.
    const progress::Statistics statistics = progress::PlayerProgress(app.Store()).ReadStatistics(app.GetClock().Today());
    for (const auto& [key, value] : progress::StatisticsLines(statistics, CatalogueCaptions(app))) {
        out << key << "=" << value << '\n';
    }
}

void AddDailyCommands(ScenarioRunner& runner) {
    // One clock per runner, replaced by each `date`.
    auto clock = std::make_shared<std::unique_ptr<ScriptClock>>();
    // The handler captures the shared holder, which keeps the current clock alive for as long as
    // the handler exists.
    runner.AddCommand("date", [clock](ScenarioRunner& r, const std::vector<std::string>& words, std::string& why) {
        const std::optional<platform::LocalDate> date = words.size() == 2 ? platform::ParseDate(words[1]) : std::nullopt;
        if (!date) {
            why = "usage: date YYYY-MM-DD (a real date)";
            return false;
        }
        auto next = std::make_unique<ScriptClock>(r.App(), *date);
        // The app gets a bare pointer to the new clock before the old one is destroyed by the move
        // below. In the other order it would hold a dangling pointer for a moment.
        r.App().SetClock(next.get());
        *clock = std::move(next);
        return true;
    });
    runner.AddCommand("dump puzzle", [](ScenarioRunner& r, const std::vector<std::string>& words, std::string& why) {
        // The two words of the command count too, so the file name is the third.
        if (words.size() != 3) {
            why = "usage: dump puzzle FILE";
            return false;
        }
        const board::GridManager* grid = board::GridManager::Instance;
        if (grid == nullptr) {
            why = "no puzzle on show to write";
            return false;
        }
        std::ofstream file(words[2], std::ios::binary | std::ios::trunc);
        // The writer takes a list of puzzles, so the one on show goes in as a magazine of one,
        // under its own title.
        file << puzzle::MagazineText(grid->currentPuzzle.title.value_or(""), {grid->currentPuzzle});
        // Flushing pushes out the buffered bytes, so a file that could not be opened and a write
        // that failed both show up here.
        if (!file.flush()) {
            why = "cannot write the puzzle to " + words[2];
            return false;
        }
        (void)r;
        return true;
    });
    runner.AddCommand("dump share", [](ScenarioRunner& r, const std::vector<std::string>& words, std::string& why) {
        if (words.size() != 2) {
            why = "usage: dump share";
            return false;
        }
        // With no puzzle on show this still succeeds and writes an empty line, whereas `dump
        // puzzle` fails in that case.
        const board::GridManager* grid = board::GridManager::Instance;
        r.Out() << (grid != nullptr ? grid->ShareText() : "") << '\n';
        return true;
    });
}

} // namespace scenario
