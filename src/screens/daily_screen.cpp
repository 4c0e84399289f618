// The day's screen: its title, the calendar of the last 30 days (today last, solved days marked) and the
// way home.
#include "platform/clock.h"
#include "daily/daily_screen.h"
#include "daily/idle_daily_maker.h"
#include "screens/debug_overlay.h"
#include "screens/game_screens.h"
#include "screens/library_parts.h"
#include "screens/library_theme.h"

#include <algorithm>

namespace screens {

namespace {

namespace theme = library_theme;
using namespace library_parts;

// An entry holds "Kam 26 Nov" on one line at the smallest text size, and takes a thumb.
constexpr float ENTRY_WIDTH = 246;
constexpr float ENTRY_HEIGHT = 140;
constexpr float ENTRY_GAP = 16;
constexpr int DAY_FONT = 36;

const char* const MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "Mei", "Jun", "Jul", "Agu", "Sep", "Okt", "Nov", "Des"};
const char* const WEEKDAYS[] = {"Sen", "Sel", "Rab", "Kam", "Jum", "Sab", "Min"};

} // namespace

void BuildDailyScreen(platform::Application& app) {
    app.MainCamera().SetPosition({0, 0, -10});
    platform::GameObject& ui = app.CreateRoot("DailyUI", platform::RenderSpace::Overlay);
    ui.size = app.OverlaySize();
    AddPicture(Place(ui, "DailyBackground", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {8000, 8000}), theme::HOME_BACKGROUND, "")
        .raycastTarget = false;
    // Held sideways the screen is low: the title and its line closer to the top, the way home in
    // the top-left corner, and the calendar in fewer, longer rows.
    const bool sideways = app.ScreenWidth() > app.ScreenHeight();
    AddLabel(Place(ui, "DailyTitle", {0.5f, 1}, {0.5f, 1}, {0, sideways ? -30.0f : -80.0f, 0}, {1000, 120}),
             "TTS Harian", 80, theme::HOME_TITLE, true);
    platform::Text& status =
        AddLabel(Place(ui, "DailyStatus", {0.5f, 1}, {0.5f, 1}, {0, sideways ? -140.0f : -200.0f, 0}, {1000, 80}),
                 "Pilih hari; hari Minggu: Jumbo Minggu", 40, theme::HOME_SUBTITLE);
    // As many columns as the screen's width holds: four upright, eight held sideways.
    const int columns = std::clamp(static_cast<int>((ui.size.x - 40 + ENTRY_GAP) / (ENTRY_WIDTH + ENTRY_GAP)), 1, 8);
    const int rows = (daily::CALENDAR_DAYS + columns - 1) / columns;
    const float CALENDAR_WIDTH = static_cast<float>(columns) * ENTRY_WIDTH + static_cast<float>(columns - 1) * ENTRY_GAP;
    const float CALENDAR_HEIGHT = static_cast<float>(rows) * ENTRY_HEIGHT + static_cast<float>(rows - 1) * ENTRY_GAP;
    // Upright, centred; held sideways, under the status line.
    platform::GameObject& calendar =
        sideways ? Place(ui, "DailyCalendar", {0.5f, 1}, {0.5f, 1}, {0, -240, 0}, {CALENDAR_WIDTH, CALENDAR_HEIGHT})
                 : Place(ui, "DailyCalendar", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40, 0}, {CALENDAR_WIDTH, CALENDAR_HEIGHT});
    auto& screen = ui.AddComponent<daily::DailyScreen>();
    // While the player looks at the calendar, today's puzzle goes on being made.
    ui.AddComponent<daily::IdleDailyMaker>();
    screen.statusLabel = &status;
    screen.makeEntry = [&calendar, &screen, columns](int index, const platform::LocalDate& date,
                                            bool solved) -> platform::GameObject& {
        const float x = static_cast<float>(index % columns) * (ENTRY_WIDTH + ENTRY_GAP) + ENTRY_WIDTH / 2;
        const float y = -static_cast<float>(index / columns) * (ENTRY_HEIGHT + ENTRY_GAP) - ENTRY_HEIGHT / 2;
        platform::GameObject& entry =
            Place(calendar, "day-" + platform::DateText(date), {0, 1}, {0.5f, 0.5f}, {x, y, 0},
                  {ENTRY_WIDTH, ENTRY_HEIGHT});
        const bool today = index == daily::CALENDAR_DAYS - 1;
        // Solved days are green, today gold.
        const std::string caption = std::string(WEEKDAYS[platform::Weekday(date)]) + " " +
                                    std::to_string(date.day) + " " + MONTHS[date.month - 1];
        MakeButton(entry, caption, DAY_FONT, solved ? theme::TILE_DONE : today ? theme::BUTTON_GOLD : theme::BUTTON,
                   [&screen, date] { screen.OnOpenDay(date); });
        return entry;
    };
    platform::GameObject& home = sideways ? Place(ui, "HomeButton", {0, 1}, {0, 1}, {24, -24, 0}, {320, 136})
                                          : Place(ui, "HomeButton", {0.5f, 0}, {0.5f, 0}, {0, 80, 0}, {500, 136});
    MakeButton(home, "Beranda", 46,
               theme::BUTTON_QUIET, [&app] { app.LoadScreen(HOME_SCREEN); });
    PlaceDebugOverlay(app);
}

} // namespace screens
