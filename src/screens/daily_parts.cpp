// The streak line over the logo, "TTS Harian" and "Statistik" side by side, and the statistics panel.
#include "screens/daily_parts.h"

#include "library/catalogue_reader.h"
#include "daily/daily_screen.h"
#include "daily/idle_daily_maker.h"
#include "progress/stats_panel.h"
#include "screens/game_screens.h"
#include "screens/library_parts.h"
#include "screens/library_theme.h"
#include "screens/panel_arrangement.h"

#include <filesystem>

namespace screens {

namespace {

namespace theme = library_theme;
using namespace library_parts;

// Captions of the catalogue's magazines by their files' own names (a stack's members too).
std::vector<std::pair<std::string, std::string>> CatalogueCaptions(platform::Application& app) {
    std::vector<std::pair<std::string, std::string>> captions;
    auto fileName = [](const std::string& file) { return std::filesystem::path(file).filename().string(); };
    for (const library::Magazine& entry : library::LoadCatalogue(app.Assets(), CATALOGUE_ASSET, app.GetLog())) {
        if (entry.isStack) {
            for (const library::SingleMagazine& member : entry.stackContent) {
                captions.emplace_back(member.displayName, fileName(member.dataFile));
            }
        } else {
            captions.emplace_back(entry.displayName, fileName(entry.dataFile));
        }
    }
    return captions;
}

} // namespace

void BuildDailyAndStatistics(platform::Application& app, platform::GameObject& ui) {
    ui.AddComponent<daily::IdleDailyMaker>();
    auto& stats = ui.AddComponent<progress::StatsPanel>();
    stats.captionsOfFiles = CatalogueCaptions(app);
    stats.streakLabel = &AddLabel(Place(ui, "StreakLabel", {0.5f, 1}, {0.5f, 1}, {0, -60, 0}, {1000, 80}), "", 44,
                                  theme::HOME_SUBTITLE, true);
    platform::GameObject& dailyButton =
        Place(ui, "DailyButton", {0.5f, 0.5f}, {0.5f, 0.5f}, {-165, -620, 0}, {310, 136});
    platform::Button& daily = MakeButton(dailyButton, "TTS Harian", 46, theme::BUTTON_GOLD, [] {});
    // Without a clue book there is no day's puzzle: the button says so and stays.
    daily.AddOnClick([&app, &dailyButton] {
        if (daily::ShippedBook(app) == nullptr) {
            if (platform::GameObject* label = dailyButton.Find("Label")) {
                if (auto* text = label->GetComponent<platform::Text>()) {
                    text->SetText("Belum tersedia");
                }
            }
            return;
        }
        app.LoadScreen(DAILY_SCREEN);
    });
    MakeButton(Place(ui, "StatsButton", {0.5f, 0.5f}, {0.5f, 0.5f}, {165, -620, 0}, {310, 136}), "Statistik", 46,
               theme::BUTTON, [&stats] { stats.OnOpen(); });

    platform::GameObject& panel = MakeMenu(ui, "Stats", {900, 1200}, [&stats] { stats.OnClose(); });
    panel.name = "StatsPanel";
    stats.menu = panel.Parent();
    stats.body = &AddLabel(Place(panel, "StatsText", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60, 0}, {820, 1000}), "", 40,
                           theme::TEXT_DARK, false, platform::TextAlignment::Left);
    MakeButton(Place(panel, "StatsCloseButton", {0.5f, 0}, {0.5f, 0}, {0, 40, 0}, {400, 136}), "Tutup", 46,
               theme::BUTTON_QUIET, [&stats] { stats.OnClose(); });
    // Held sideways the text stands in two columns over "Tutup", in a panel low enough for the
    // screen at its own size.
    platform::GameObject& secondColumn =
        Place(panel, "StatsTextRight", {0.5f, 1}, {0, 1}, {20, -40, 0}, {820, 600});
    stats.secondColumn = &AddLabel(secondColumn, "", 40, theme::TEXT_DARK, false, platform::TextAlignment::Left);
    auto& arrangement = panel.AddComponent<SidewaysArrangement>();
    SidewaysArrangement::Placement& panelSideways = arrangement.Sideways(panel);
    panelSideways.position = {};
    panelSideways.size = {1720, 840};
    SidewaysArrangement::Placement& bodySideways = arrangement.Sideways(*panel.Find("StatsText"));
    bodySideways.anchor = {0.5f, 1};
    bodySideways.pivot = {1, 1};
    bodySideways.position = {-20, -40, 0};
    bodySideways.size = {820, 600};
    // Side by side, the columns' first lines line up at the top.
    stats.secondColumn->fromTop = true;
    arrangement.onTurn = [&stats](bool sideways) {
        stats.body->fromTop = sideways;
        stats.ShowInColumns(sideways);
    };
    arrangement.Arrange();
}

} // namespace screens
