// The dark look: the furniture of every screen goes dark while the board keeps its paper-white
// cells and ink (its letters, selection and marks read as they always do). Every text keeps
// WCAG AA contrast on what it stands on, as in the light look. The large-text option is kept and
// switched the same way.
#include "screens/theme_palette.h"

#include "board/grid_manager.h"
#include "platform/settings_store.h"
#include "puzzle/settings_keys.h"
#include "puzzle/xml_parser.h"
#include "screens/library_theme.h"
#include "screens/theme.h"

#include <cmath>
#include <vector>

namespace screens {

namespace {

struct Shade {
    platform::Color* colour;
    platform::Color dark;
    platform::Color light;
};

std::vector<Shade>& Palette() {
    namespace game = theme;
    namespace lib = library_theme;
    static std::vector<Shade> shades = [] {
        std::vector<Shade> list = {
            {&game::BACKGROUND, {0.07f, 0.08f, 0.10f, 1}, {}},
            {&game::TOP_BAR, {0.10f, 0.13f, 0.20f, 1}, {}},
            {&game::KEYBOARD_PANEL, {0.12f, 0.13f, 0.16f, 1}, {}},
            {&game::KEY, {0.22f, 0.24f, 0.29f, 1}, {}},
            {&game::KEY_PRESSED, {0.32f, 0.38f, 0.50f, 1}, {}},
            {&game::KEY_TEXT, {0.93f, 0.94f, 0.96f, 1}, {}},
            {&game::CLEAR_BUTTON, {0.36f, 0.38f, 0.44f, 1}, {}},
            {&game::BUTTON_INACTIVE, {0.28f, 0.30f, 0.35f, 1}, {}},
            {&game::PANEL, {0.16f, 0.17f, 0.21f, 1}, {}},
            {&game::PANEL_TEXT, {0.92f, 0.93f, 0.95f, 1}, {}},
            {&game::COMPLETION_TITLE, {0.45f, 0.85f, 0.55f, 1}, {}},
            {&game::CLUE_LIST_ROW, {0.16f, 0.17f, 0.21f, 1}, {}},
            {&game::CLUE_LIST_TEXT, {0.92f, 0.93f, 0.95f, 1}, {}},
            {&game::CLUE_LIST_FILLED_TEXT, {0.62f, 0.64f, 0.68f, 1}, {}},
            {&lib::TOP_BAR, {0.10f, 0.13f, 0.20f, 1}, {}},
            {&lib::HEADER, {0.14f, 0.16f, 0.20f, 1}, {}},
            {&lib::TEXT_DARK, {0.92f, 0.93f, 0.95f, 1}, {}},
            {&lib::TEXT_MUTED, {0.66f, 0.69f, 0.75f, 1}, {}},
            {&lib::PANEL, {0.16f, 0.17f, 0.21f, 1}, {}},
            {&lib::TILE_CARD, {0.18f, 0.20f, 0.25f, 1}, {}},
            {&lib::BUTTON_DISABLED, {0.22f, 0.24f, 0.29f, 1}, {}},
            {&lib::TILE_LOCK_VEIL, {0.10f, 0.11f, 0.14f, 0.78f}, {}},
            {&lib::UNIT_LOCK_VEIL, {0.10f, 0.11f, 0.14f, 0.62f}, {}},
            {&lib::TILE_LOCK, {0.75f, 0.78f, 0.84f, 1}, {}},
            {&lib::TILE_NUMBER, {0.62f, 0.80f, 1.0f, 1}, {}},
            {&lib::HOME_BACKGROUND, {0.08f, 0.12f, 0.20f, 1}, {}},
        };
        // The light look is the theme as designed: kept before anything is switched.
        for (Shade& shade : list) {
            shade.light = *shade.colour;
        }
        return list;
    }();
    return shades;
}

bool g_dark = false;
bool g_platformPrefersDark = false;
bool g_largeText = false;

// The screen on show is built again in the new look, on the cell the player was on.
// The game screen comes back on the cell the player was on, with its menu and its undo.
void RebuildTheScreen(platform::Application& app) {
    if (puzzle::XMLParser::Instance != nullptr) {
        puzzle::XMLParser::Instance->resumeLastCell = true;
    }
    if (board::GridManager::Instance != nullptr) {
        board::GridManager::Instance->CarryOverForRebuild();
    }
    app.LoadScreen(app.CurrentScreen());
    app.MarkChanged();
}

} // namespace

void UseDarkTheme(bool dark) {
    for (const Shade& shade : Palette()) {
        *shade.colour = dark ? shade.dark : shade.light;
    }
    g_dark = dark;
}

bool DarkThemeInUse() { return g_dark; }

void SetPlatformPrefersDark(bool dark) { g_platformPrefersDark = dark; }

void UseStoredTheme(const platform::SettingsStore& store) {
    UseDarkTheme(store.HasKey(puzzle::KEY_DARK_MODE) ? store.GetInt(puzzle::KEY_DARK_MODE) != 0
                                                     : g_platformPrefersDark);
    UseLargeText(store.GetInt(puzzle::KEY_LARGE_TEXT) != 0);
}

void ChooseDarkTheme(platform::Application& app, bool dark) {
    app.Store().SetInt(puzzle::KEY_DARK_MODE, dark ? 1 : 0);
    UseDarkTheme(dark);
    RebuildTheScreen(app);
}

void UseLargeText(bool large) { g_largeText = large; }

bool LargeTextInUse() { return g_largeText; }

float TextScale() { return g_largeText ? theme::LARGE_TEXT_SCALE : 1.0f; }

int ScaledFontSize(int designSize) {
    return static_cast<int>(std::lround(static_cast<float>(designSize) * TextScale()));
}

void ChooseLargeText(platform::Application& app, bool large) {
    app.Store().SetInt(puzzle::KEY_LARGE_TEXT, large ? 1 : 0);
    UseLargeText(large);
    RebuildTheScreen(app);
}

} // namespace screens
