// The home screen's statistics: the streak line, and the "Statistik" panel it opens.
#pragma once

#include "platform/component.h"
#include "progress/statistics.h"

#include <string>
#include <utility>
#include <vector>

namespace platform {
class GameObject;
class Text;
} // namespace platform

namespace progress {

// The lines of the panel as key=value pairs, captions resolved: (caption, file) pairs name the
// magazines the catalogue knows; any other counted name is shown as it was counted.
std::vector<std::pair<std::string, std::string>> StatisticsLines(
    const Statistics& statistics, const std::vector<std::pair<std::string, std::string>>& captionsOfFiles);

// The panel's text for the player, in Indonesian.
std::string StatisticsText(const Statistics& statistics,
                           const std::vector<std::pair<std::string, std::string>>& captionsOfFiles);

// The panel's text in two columns, for a screen held sideways: cut at the blank line nearest the
// middle of its lines, so that no paragraph is split (all in the first while it has no blank line).
std::pair<std::string, std::string> TextInTwoColumns(const std::string& text);

// "Beruntun 3 hari · Terbaik 5".
std::string StreakText(const Statistics& statistics);

class StatsPanel : public platform::Component {
public:
    platform::Text* streakLabel = nullptr;
    platform::GameObject* menu = nullptr; // the panel with its shade
    platform::Text* body = nullptr;
    // The right column, used while the panel shows its text in two (held sideways).
    platform::Text* secondColumn = nullptr;
    // (caption, magazine file name) of the catalogue's magazines, in catalogue order.
    std::vector<std::pair<std::string, std::string>> captionsOfFiles;

    void Start() override;
    void OnOpen();
    void OnClose();
    // Shows the text in two columns (true) or all in the body.
    void ShowInColumns(bool columns);

private:
    void ShowText();
    std::string m_text;
    bool m_columns = false;
};

} // namespace progress
