// The theme's colours are readable: every text on every background it can stand on meets the
// WCAG AA contrast of 4.5:1, and the selection's colours tell the cursor from its word by
// lightness, not by hue alone, and the marks read by shape at 3:1.
#include "screens/ad_settings.h"
#include "screens/palette.h"
#include "screens/theme.h"
#include "screens/theme_palette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using platform::Color;
namespace theme = screens::theme;

// WCAG relative luminance of an sRGB colour.
double Luminance(const Color& colour) {
    auto linear = [](float channel) {
        const double c = channel;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

double Contrast(const Color& a, const Color& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Hue in degrees, 0 to 360.
double Hue(const Color& c) {
    const float high = std::max({c.r, c.g, c.b});
    const float low = std::min({c.r, c.g, c.b});
    const double chroma = high - low;
    if (chroma <= 0) {
        return 0;
    }
    double hue = 0;
    if (high == c.r) {
        hue = std::fmod((c.g - c.b) / chroma, 6.0);
    } else if (high == c.g) {
        hue = (c.b - c.r) / chroma + 2;
    } else {
        hue = (c.r - c.g) / chroma + 4;
    }
    return std::fmod(hue * 60 + 360, 360);
}

struct Pair {
    const char* text;
    Color foreground;
    const char* background;
    Color back;
};

// Runs `check` with every palette the game has in use, and leaves the light one in use.
template <typename Check>
void InBothLooks(Check check) {
    for (const screens::Palette* palette : screens::PALETTES) {
        SCOPED_TRACE(palette == &screens::DARK_PALETTE ? "dark" : "light");
        screens::paletteInUse = *palette;
        check();
    }
    screens::UseDarkTheme(false);
}

TEST(ThemeContrast, EveryTextMeetsAaOnEveryBackgroundItStandsOn) {
    InBothLooks([] {
    const std::pair<const char*, Color> cellBackgrounds[] = {
        {"resting cell", theme::CELL_RESTING},
        {"cursor", theme::SELECTED_PRIMARY},
        {"selected word", theme::SELECTED_SECONDARY},
        {"saved-letter cell", theme::SELECTED_SECONDARY_AUTOLOAD},
    };
    const std::pair<const char*, Color> cellTexts[] = {
        {"pen letter", theme::PEN},
        {"pencil letter", theme::PENCIL},
        {"wrong letter", theme::ERRORS},
        {"cell number", theme::CELL_NUMBER},
    };
    std::vector<Pair> pairs;
    for (const auto& [text, foreground] : cellTexts) {
        for (const auto& [background, back] : cellBackgrounds) {
            pairs.push_back({text, foreground, background, back});
        }
    }
    const Pair furniture[] = {
        {"key letter", theme::KEY_TEXT, "key", theme::KEY},
        {"key letter", theme::KEY_TEXT, "pressed key", theme::KEY_PRESSED},
        {"clue", theme::CLUE_TEXT, "clue line", theme::CLUE_BAR},
        {"clue", theme::CLUE_TEXT, "flashing clue line", theme::CLUE_FLASH},
        {"button label", theme::BUTTON_TEXT, "button", theme::BUTTON},
        {"toggle label", theme::BUTTON_TEXT, "toggle switched on", theme::TOGGLE_ON},
        {"toggle label", theme::BUTTON_TEXT, "toggle switched off", theme::TOGGLE_OFF},
        {"coin count", theme::TOP_BAR_TEXT, "top bar", theme::TOP_BAR},
        {"menu text", theme::PANEL_TEXT, "panel", theme::PANEL},
        {"completion title", theme::COMPLETION_TITLE, "completion banner", theme::PANEL},
        {"clue in a list", theme::CLUE_LIST_TEXT, "clue list", theme::CLUE_LIST_ROW},
        {"filled word's clue", theme::CLUE_LIST_FILLED_TEXT, "clue list", theme::CLUE_LIST_ROW},
        {"selected clue", theme::CLUE_LIST_SELECTED_TEXT, "selected clue's row", theme::CLUE_LIST_SELECTED_ROW},
    };
    pairs.insert(pairs.end(), std::begin(furniture), std::end(furniture));
    for (const Pair& pair : pairs) {
        EXPECT_GE(Contrast(pair.foreground, pair.back), 4.5) << pair.text << " on " << pair.background;
    }
    // The clue stays readable all through the flash's fade.
    for (float glow = 0; glow <= 1.0f; glow += 0.125f) {
        const Color& a = theme::CLUE_BAR;
        const Color& b = theme::CLUE_FLASH;
        const Color mid{a.r + (b.r - a.r) * glow, a.g + (b.g - a.g) * glow, a.b + (b.b - a.b) * glow, 1};
        EXPECT_GE(Contrast(theme::CLUE_TEXT, mid), 4.5) << "clue at glow " << glow;
    }
    });
}

TEST(ThemeContrast, TheHouseAdsReadInEitherLookTheGameStartsIn) {
    // The ads are designed when the game starts, in the look the store says (a reload in dark).
    InBothLooks([] {
        const platform::HouseAdDesign design = screens::HouseAds();
        std::vector<platform::HouseAdCreative> creatives = design.banners;
        creatives.push_back(design.interstitial);
        creatives.push_back(design.rewarded);
        for (const platform::HouseAdCreative& ad : creatives) {
            EXPECT_GE(Contrast(ad.text, ad.background), 4.5) << ad.title;
        }
        EXPECT_GE(Contrast(design.buttonText, design.button), 4.5) << "the ads' buttons";
    });
}

TEST(ThemeContrast, CursorWordAndRestingCellsDifferInLightnessAndHintsDoNotLookWrong) {
    InBothLooks([] {
    EXPECT_GE(Contrast(theme::SELECTED_PRIMARY, theme::SELECTED_SECONDARY), 1.4) << "cursor against its word";
    EXPECT_GE(Contrast(theme::SELECTED_SECONDARY, theme::SELECTED_SECONDARY_AUTOLOAD), 1.15)
        << "selected word against a saved-letter cell";
    // Buttons stand out from the top bar they sit on.
    EXPECT_GE(Contrast(theme::BUTTON, theme::TOP_BAR), 1.5);
    // A revealed letter's marker is far in hue from a wrong letter's red, and visible on a cell.
    const double apart = std::abs(Hue(theme::HINT_MARKER) - Hue(theme::ERRORS));
    EXPECT_GE(std::min(apart, 360 - apart), 90.0);
    EXPECT_GE(Contrast(theme::HINT_MARKER, theme::CELL_RESTING), 3.0);
    // Pencil and pen letters are told apart.
    EXPECT_GE(Contrast(theme::PEN, theme::PENCIL), 1.4);
    });
}

// The marks that carry meaning by shape (a wrong letter's stroke, a revealed letter's corner, the
// cursor's frame) stand out at WCAG's 3:1 for graphics from every cell background they can lie
// on, and the frame also from the word around the cursor.
TEST(ThemeContrast, MarksMeetThreeToOneOnEveryCellTheyCanLieOn) {
    InBothLooks([] {
        const std::pair<const char*, Color> cells[] = {
            {"resting cell", theme::CELL_RESTING},
            {"cursor", theme::SELECTED_PRIMARY},
            {"selected word", theme::SELECTED_SECONDARY},
            {"saved-letter cell", theme::SELECTED_SECONDARY_AUTOLOAD},
        };
        const std::pair<const char*, Color> marks[] = {
            {"wrong letter's stroke", theme::WRONG_MARK},
            {"revealed letter's corner", theme::HINT_MARKER},
            {"cursor's frame", theme::CURSOR_FRAME},
        };
        for (const auto& [mark, colour] : marks) {
            for (const auto& [cell, back] : cells) {
                EXPECT_GE(Contrast(colour, back), 3.0) << mark << " on " << cell;
            }
        }
    });
}

} // namespace

#include "../board/play_fixture.h"

namespace {

TEST(DarkMode, TheOptionsSwitchStoresTheChoiceAndRebuildsTheScreenOnTheSameCell) {
    play_test::PlayFixture game;
    game.OpenFile(play_test::RUMAH5);
    const platform::Color lightBar = game.App().Find("TopBar")->GetComponent<platform::Image>()->color();
    game.Run("tap 1-1\ntype RU\ntap 3-1\ntap OptionsButton\ntap DarkModeToggle\nframes 2");
    EXPECT_EQ(game.store->GetInt("tts.look.dark"), 1);
    EXPECT_TRUE(screens::DarkThemeInUse());
    EXPECT_EQ(game.Grid().selectedCell, &game.Cell("3-1"));
    // The menu stays open where the switch was pressed, and the letters typed can be undone.
    EXPECT_TRUE(game.Shown("OptionsMenu"));
    game.Run("tap OptionsCloseButton\ntap UndoButton");
    EXPECT_EQ(game.Cell("1-2").inputValue, "");
    EXPECT_EQ(game.Cell("1-1").inputValue, "R");
    EXPECT_NE(game.App().Find("TopBar")->GetComponent<platform::Image>()->color(), lightBar);
    // The board keeps its paper-white cells.
    EXPECT_EQ(game.Cell("2-3").theBackgroundObject->color(), platform::Color::White());
    // A new start of the game comes up dark from the store, and the switch brings light back.
    game.OpenFile(play_test::RUMAH5);
    EXPECT_TRUE(screens::DarkThemeInUse());
    game.Run("tap OptionsButton\ntap DarkModeToggle\nframes 2");
    EXPECT_FALSE(screens::DarkThemeInUse());
    EXPECT_EQ(game.App().Find("TopBar")->GetComponent<platform::Image>()->color(), lightBar);
}

} // namespace
