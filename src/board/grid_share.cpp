// What a solve adds to the statistics, and the line the player shares about it.
#include "board/grid_manager.h"

#include "platform/application.h"
#include "progress/daily_tag.h"
#include "progress/player_progress.h"
#include "progress/share_text.h"
#include "progress/statistics.h"
#include "puzzle/xml_parser.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace board {

// Both the recorded solve and the share line take their time from here. The fraction is cut, not
// rounded, so 92.7 seconds count as 92, and a clock reading earlier than the visit's start gives 0
// instead of a negative time.
int32_t GridManager::SecondsTaken() const {
    return static_cast<int32_t>(std::max(0.0, std::trunc(App().GetTime().time - m_visitStart)));
}

void GridManager::RecordTheSolve() {
    const std::string tag = currentPuzzle.tag.value_or("");
    progress::Solve solve;
    // The tag alone decides how the solve is counted: a tag that yields a date puts it under the
    // daily magazine, any other under its file.
    solve.dailyDate = progress::DailyDateOfTag(tag);
    if (solve.dailyDate) {
        solve.magazine = progress::DAILY_MAGAZINE;
    } else {
        // Counted under the magazine file's own name, wherever the game's files lie.
        const puzzle::XMLParser* loader = puzzle::XMLParser::Instance;
        // The loader and its file are each tested before the name is read, since either may be
        // absent.
        const std::string file = loader != nullptr && loader->xmlFile ? loader->xmlFile->name : "";
        solve.magazine = std::filesystem::path(file).filename().string();
    }
    solve.boardSize = m_boardSize;
    solve.seconds = SecondsTaken();
    solve.hints = currentStatistics.hintUsed;
    solve.checks = checksUsed;
    // Two dates go in: the solve carries the puzzle's own date, while Today is the day of playing,
    // and the two differ when an older daily is solved.
    progress::PlayerProgress(App().Store()).RecordSolve(solve, App().GetClock().Today());
}

std::string GridManager::ShareText() const {
    progress::ShareFacts facts;
    facts.title = currentPuzzle.title.value_or("");
    facts.dailyDate = progress::DailyDateOfTag(currentPuzzle.tag.value_or(""));
    facts.seconds = SecondsTaken();
    facts.hints = currentStatistics.hintUsed;
    facts.checks = checksUsed;
    facts.streak = progress::PlayerProgress(App().Store()).ReadStatistics(App().GetClock().Today()).streak;
    return progress::ShareText(facts);
}

} // namespace board
