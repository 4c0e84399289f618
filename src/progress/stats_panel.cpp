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
    // The pairs hold the caption first and the file second, and the first matching file wins. A
    // name not in the list is shown as it is, which is how DAILY_MAGAZINE can serve as its own
    // caption.
    for (const auto& [caption, file] : captionsOfFiles) {
        if (file == name) {
            return caption;
        }
    }
    return name;
}

} // namespace

// The figures of StatisticsText as name and value pairs, such as "best.11x11" with "12:05". Times
// go through PlayTime; everything else is a plain number.
std::vector<std::pair<std::string, std::string>> StatisticsLines(
    const Statistics& statistics, const std::vector<std::pair<std::string, std::string>>& captionsOfFiles) {
    std::vector<std::pair<std::string, std::string>> lines;
    lines.emplace_back("solved", std::to_string(statistics.solved));
    // Files that share a caption are summed into one line: counts of 3 and 2 show as 5. The map
    // also puts the lines in caption order.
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

// The blank lines between the sections matter beyond looks: TextInTwoColumns can cut only at one
// of them, so a section added without a blank line before it stays in its neighbour's column.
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
    // The leading line break makes the blank line, since the line before has already ended with
    // its own.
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

std::pair<std::string, std::string> TextInTwoColumns(const std::string& text) {
    // Holds the offset at which each line begins; a line is blank when the character at its start
    // is itself a line break.
    std::vector<size_t> lineStarts{0};
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
        lineStarts.push_back(at + 1);
    }
    const size_t middle = lineStarts.size() / 2;
    // The blank line nearest the middle, and the text's lines before and after it.
    size_t best = std::string::npos;
    size_t bestDistance = 0;
    // The first and last lines are left out, so there is a line on both sides of the cut and the
    // "- 1" below can't go under zero.
    for (size_t line = 1; line + 1 < lineStarts.size(); ++line) {
        if (text[lineStarts[line]] != '\n') {
            continue;
        }
        // The values are unsigned, so the smaller is taken from the larger.
        const size_t distance = line > middle ? line - middle : middle - line;
        // Strictly less, so of two blank lines equally far from the middle the earlier one wins.
        if (best == std::string::npos || distance < bestDistance) {
            best = line;
            bestDistance = distance;
        }
    }
    if (best == std::string::npos) {
        return {text, ""};
    }
    return {text.substr(0, lineStarts[best] - 1), text.substr(lineStarts[best] + 1)};
}

std::string StreakText(const Statistics& statistics) {
    return "Beruntun " + std::to_string(statistics.streak) + " hari · Terbaik " +
           std::to_string(statistics.bestStreak);
}

void StatsPanel::Start() {
    // The label is optional. Its streak is read for the clock's today, so a streak that has lapsed
    // is judged by the current date.
    if (streakLabel != nullptr) {
        streakLabel->SetText(StreakText(PlayerProgress(App().Store()).ReadStatistics(App().GetClock().Today())));
    }
}

void StatsPanel::OnOpen() {
    // The text is kept in m_text so that ShowInColumns can lay it out again without reading the
    // store. It is set before the menu becomes active, so the menu doesn't open on the previous
    // figures.
    m_text = StatisticsText(PlayerProgress(App().Store()).ReadStatistics(App().GetClock().Today()), captionsOfFiles);
    ShowText();
    if (menu != nullptr) {
        menu->SetActive(true);
    }
}

void StatsPanel::OnClose() {
    if (menu != nullptr) {
        menu->SetActive(false);
    }
}

void StatsPanel::ShowInColumns(bool columns) {
    // May be called whether the menu is open or not: the choice is remembered and the next OnOpen
    // uses it.
    m_columns = columns;
    ShowText();
}

void StatsPanel::ShowText() {
    if (body == nullptr) {
        return;
    }
    // Two columns need the second label; without it the whole text goes into the body, whatever
    // m_columns says.
    if (m_columns && secondColumn != nullptr) {
        auto [left, right] = TextInTwoColumns(m_text);
        body->SetText(left);
        secondColumn->SetText(right);
    } else {
        body->SetText(m_text);
        if (secondColumn != nullptr) {
            // Clears the right half left from an earlier two-column layout, which would otherwise
            // repeat part of the body.
            secondColumn->SetText("");
        }
    }
}

} // namespace progress
