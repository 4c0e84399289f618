// The light and dark looks of every screen, and the large-text option: one set of colours and one
// text size are in use at a time, chosen before a screen is built (the screens read them as they
// build).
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

// Large text: the clue line, the word strip, the clue lists and the menus are built this many
// times their design size (1 while the option is off). Chosen, stored and put in use as the look.
void UseLargeText(bool large);
bool LargeTextInUse();
float TextScale();
// A design font size at the text size in use, rounded to the nearest whole size.
int ScaledFontSize(int designSize);
void ChooseLargeText(platform::Application& app, bool large);

} // namespace screens
