// The statistics as the player reads them, from the store each time they are shown.
#include "progress/stats_panel.h"

#include "platform/application.h"
#include "platform/game_object.h"
#include "platform/widgets.h"
#include "progress/player_progress.h"
#include "progress/share_text.h"

#include <algorithm>

namespace progress {

namespace {

// The caption of a counted magazine name.
std::string CaptionOf(const std::string& name,
                      const std::vector<std::pair<std::string, std::string>>& captionsOfFiles) {
    for (const auto& [caption, file] : captionsOfFiles) {
        if (file == name) {
            return caption;
        }
    }
    return name;
}

} // namespace

std::vector<std::pair<std::string, std::string>> StatisticsLines(
    const Statistics& statistics, const std::vector<std::pair<std::string, std::string>>& captionsOfFiles) {
    std::vector<std::pair<std::string, std::string>> lines;
    lines.emplace_back("solved", std::to_string(statistics.solved));
    std::map<std::string, int32_t> byCaption;
    for (const auto& [name, count] : statistics.solvedByMagazine) {
        byCaption[CaptionOf(name, captionsOfFiles)] += count;
    }
    for (const auto& [caption, count] : byCaption) {
        lines.emplace_back("solved." + caption, std::to_string(count));
    }
    lines.emplace_back("streak", std::to_string(statistics.streak));
    lines.emplace_back("bestStreak", std::to_string(statistics.bestStreak));
    for (const auto& [size, times] : statistics.timesBySize) {
        const std::string board = std::to_string(size) + "x" + std::to_string(size);
        lines.emplace_back("best." + board, PlayTime(times.bestSeconds));
        lines.emplace_back("average." + board, PlayTime(times.averageSeconds));
    }
    lines.emplace_back("hints", std::to_string(statistics.hints));
    lines.emplace_back("checks", std::to_string(statistics.checks));
    return lines;
}

std::string StatisticsText(const Statistics& statistics,
                           const std::vector<std::pair<std::string, std::string>>& captionsOfFiles) {
    std::string text = "Statistik\n\nTTS selesai: " + std::to_string(statistics.solved) + "\n";
    std::map<std::string, int32_t> byCaption;
    for (const auto& [name, count] : statistics.solvedByMagazine) {
        byCaption[CaptionOf(name, captionsOfFiles)] += count;
    }
    for (const auto& [caption, count] : byCaption) {
        text += "  " + caption + ": " + std::to_string(count) + "\n";
    }
    text += "\nBeruntun: " + std::to_string(statistics.streak) + " hari (terbaik " +
            std::to_string(statistics.bestStreak) + ")\n";
    for (const auto& [size, times] : statistics.timesBySize) {
        text += "Papan " + std::to_string(size) + "×" + std::to_string(size) + ": tercepat " +
                PlayTime(times.bestSeconds) + ", rata-rata " + PlayTime(times.averageSeconds) + "\n";
    }
    text += "\nBantuan dipakai: " + std::to_string(statistics.hints) + "\nCek dipakai: " +
            std::to_string(statistics.checks);
    return text;
}

std::string StreakText(const Statistics& statistics) {
    return "Beruntun " + std::to_string(statistics.streak) + " hari · Terbaik " +
           std::to_string(statistics.bestStreak);
}

void StatsPanel::Start() {
    if (streakLabel != nullptr) {
        streakLabel->SetText(StreakText(PlayerProgress(App().Store()).ReadStatistics(App().GetClock().Today())));
    }
}

void StatsPanel::OnOpen() {
    if (body != nullptr) {
        body->SetText(StatisticsText(PlayerProgress(App().Store()).ReadStatistics(App().GetClock().Today()), captionsOfFiles));
    }
    if (menu != nullptr) {
        menu->SetActive(true);
    }
}

void StatsPanel::OnClose() {
    if (menu != nullptr) {
        menu->SetActive(false);
    }
}

} // namespace progress
