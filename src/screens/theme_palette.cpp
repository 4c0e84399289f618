// The look in use, switched between the palette's light and dark instances, and the large-text
// option, kept and switched the same way.
#include "screens/theme_palette.h"

#include "board/grid_manager.h"
#include "platform/settings_store.h"
#include "puzzle/settings_keys.h"
#include "puzzle/xml_parser.h"
#include "screens/palette.h"
#include "screens/theme.h"

#include <cmath>

namespace screens {

namespace {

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
    paletteInUse = dark ? DARK_PALETTE : LIGHT_PALETTE;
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
