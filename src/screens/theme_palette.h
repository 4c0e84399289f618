// The light and dark looks of every screen: one set of colours is in use at a time, chosen before
// a screen is built (the screens read the theme's colours as they build).
#pragma once

#include "platform/application.h"

namespace screens {

// Switches every theme colour to the dark look (true) or back to the light one.
void UseDarkTheme(bool dark);
bool DarkThemeInUse();
// The player's choice from the store (light when none is stored), put in use.
void UseStoredTheme(const platform::SettingsStore& store);
// The options menu's switch: stores the choice, puts it in use and builds the screen on show
// again in it.
void ChooseDarkTheme(platform::Application& app, bool dark);

} // namespace screens
