// The day's screen: its title, the calendar of the last 30 days (today last, solved days marked) and the
// way home.
#include "platform/clock.h"
#include "daily/daily_screen.h"
#include "screens/debug_overlay.h"
#include "screens/game_screens.h"
#include "screens/library_parts.h"
#include "screens/library_theme.h"

namespace screens {

namespace {

namespace theme = library_theme;
using namespace library_parts;

constexpr int CALENDAR_COLUMNS = 5;
constexpr float ENTRY_WIDTH = 190;
constexpr float ENTRY_HEIGHT = 170;
constexpr float ENTRY_GAP = 16;

const char* const MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "Mei", "Jun", "Jul", "Agu", "Sep", "Okt", "Nov", "Des"};
const char* const WEEKDAYS[] = {"Sen", "Sel", "Rab", "Kam", "Jum", "Sab", "Min"};

} // namespace

void BuildDailyScreen(platform::Application& app) {
    app.MainCamera().SetPosition({0, 0, -10});
    platform::GameObject& ui = app.CreateRoot("DailyUI", platform::RenderSpace::Overlay);
    ui.size = app.OverlaySize();
    AddPicture(Place(ui, "DailyBackground", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {8000, 8000}), theme::HOME_BACKGROUND, "")
        .raycastTarget = false;
    AddLabel(Place(ui, "DailyTitle", {0.5f, 1}, {0.5f, 1}, {0, -80, 0}, {1000, 120}), "TTS Harian", 80,
             theme::HOME_TITLE, true);
    platform::Text& status = AddLabel(Place(ui, "DailyStatus", {0.5f, 1}, {0.5f, 1}, {0, -200, 0}, {1000, 80}),
                                      "Pilih hari; hari Minggu: Jumbo Minggu", 40, theme::HOME_SUBTITLE);
    constexpr float CALENDAR_WIDTH = CALENDAR_COLUMNS * ENTRY_WIDTH + (CALENDAR_COLUMNS - 1) * ENTRY_GAP;
    constexpr float CALENDAR_HEIGHT = 6 * ENTRY_HEIGHT + 5 * ENTRY_GAP;
    platform::GameObject& calendar =
        Place(ui, "DailyCalendar", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40, 0}, {CALENDAR_WIDTH, CALENDAR_HEIGHT});
    auto& screen = ui.AddComponent<daily::DailyScreen>();
    screen.statusLabel = &status;
    screen.makeEntry = [&calendar, &screen](int index, const platform::LocalDate& date,
                                            bool solved) -> platform::GameObject& {
        const float x = static_cast<float>(index % CALENDAR_COLUMNS) * (ENTRY_WIDTH + ENTRY_GAP) + ENTRY_WIDTH / 2;
        const float y = -static_cast<float>(index / CALENDAR_COLUMNS) * (ENTRY_HEIGHT + ENTRY_GAP) - ENTRY_HEIGHT / 2;
        platform::GameObject& entry =
            Place(calendar, "day-" + platform::DateText(date), {0, 1}, {0.5f, 0.5f}, {x, y, 0},
                  {ENTRY_WIDTH, ENTRY_HEIGHT});
        const bool today = index == daily::CALENDAR_DAYS - 1;
        // Solved days are green, today gold.
        const std::string caption = std::string(WEEKDAYS[platform::Weekday(date)]) + " " +
                                    std::to_string(date.day) + " " + MONTHS[date.month - 1];
        MakeButton(entry, caption, 30, solved ? theme::TILE_DONE : today ? theme::BUTTON_GOLD : theme::BUTTON,
                   [&screen, date] { screen.OnOpenDay(date); });
        return entry;
    };
    MakeButton(Place(ui, "HomeButton", {0.5f, 0}, {0.5f, 0}, {0, 80, 0}, {500, 120}), "Beranda", 46,
               theme::BUTTON_QUIET, [&app] { app.LoadScreen(HOME_SCREEN); });
    PlaceDebugOverlay(app);
}

} // namespace screens
