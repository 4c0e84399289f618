// The light and dark looks of every screen: one set of colours is in use at a time, chosen before
// a screen is built (the screens read the theme's colours as they build).
#pragma once

#include "platform/application.h"

namespace screens {

// Switches every theme colour to the dark look (true) or back to the light one.
void UseDarkTheme(bool dark);
bool DarkThemeInUse();
// What the platform says of the system's look (the browser tells; SDL 2 on the desktop cannot),
// used while the player has not chosen.
void SetPlatformPrefersDark(bool dark);
// The player's choice from the store (else the platform's preference), put in use.
void UseStoredTheme(const platform::SettingsStore& store);
// The options menu's switch: stores the choice, puts it in use and builds the screen on show
// again in it.
void ChooseDarkTheme(platform::Application& app, bool dark);

} // namespace screens
