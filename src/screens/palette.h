// The game's colours: one palette type, the light look as designed and the dark look as two
// instances of it, and the palette in use that every screen and the drawing read. Design data, kept
// apart from the logic that uses it.
#pragma once

#include "platform/vec.h"

namespace screens {

struct Palette {
    // Board cells: every letter colour reads at 4.5:1 or better on every cell background, and the
    // cursor is darker than the rest of its word, not only of another hue.
    platform::Color cellResting = platform::Color::White();
    platform::Color cellSolid = platform::Color::Black();
    platform::Color selectedPrimary{1.0f, 0.64f, 0.15f, 1.0f};           // the cursor cell
    platform::Color selectedSecondary{0.78f, 0.88f, 1.0f, 1.0f};         // the rest of the word
    platform::Color selectedSecondaryAutoload{0.91f, 0.95f, 1.0f, 1.0f}; // a cell holding a saved letter
    platform::Color pen{0.08f, 0.14f, 0.36f, 1.0f};
    platform::Color pencil{0.25f, 0.27f, 0.31f, 1.0f};
    platform::Color errors{0.58f, 0.0f, 0.03f, 1.0f};
    platform::Color cellNumber{0.20f, 0.22f, 0.28f, 1.0f};
    // A revealed letter's corner: green, far from the red of a wrong letter.
    platform::Color hintMarker{0.0f, 0.42f, 0.34f, 1.0f};
    // A wrong letter's stroke, and the cursor's frame: shapes that read without their colour, each
    // at 3:1 or better on every cell background (the frame also on the word around it).
    platform::Color wrongMark = errors;
    platform::Color cursorFrame{0.05f, 0.10f, 0.30f, 1.0f};
    platform::Color gridLine{0.55f, 0.58f, 0.64f, 1.0f};
    // The game screen's furniture.
    platform::Color background{0.95f, 0.96f, 0.98f, 1.0f};
    platform::Color topBar{0.08f, 0.26f, 0.48f, 1.0f};
    platform::Color topBarText = platform::Color::White();
    platform::Color coin{1.0f, 0.78f, 0.18f, 1.0f};
    // Keyboard, clue line, toolbar and menus.
    platform::Color keyboardPanel{0.86f, 0.88f, 0.92f, 1.0f};
    platform::Color key = platform::Color::White();
    platform::Color keyPressed{0.70f, 0.78f, 0.90f, 1.0f};
    platform::Color keyText{0.10f, 0.12f, 0.18f, 1.0f};
    platform::Color clearButton{0.80f, 0.82f, 0.88f, 1.0f};
    platform::Color clueBar{0.13f, 0.36f, 0.62f, 1.0f};
    platform::Color clueText = platform::Color::White();
    // The clue line lights up in this colour when the clue toggle switches, and fades back.
    platform::Color clueFlash{0.70f, 0.30f, 0.0f, 1.0f};
    platform::Color button{0.14f, 0.40f, 0.70f, 1.0f};
    platform::Color buttonText = platform::Color::White();
    // A button with nothing to do (undo with no step): greyed, as inactive controls are.
    platform::Color buttonInactive{0.55f, 0.60f, 0.68f, 1.0f};
    platform::Color panel = platform::Color::White();
    platform::Color panelText{0.10f, 0.12f, 0.18f, 1.0f};
    platform::Color shade{0.0f, 0.0f, 0.0f, 0.45f};
    platform::Color completionTitle{0.10f, 0.45f, 0.20f, 1.0f};
    // The clue lists: rows on the panel colour, the selected word's row in the clue bar's colours,
    // a filled word's clue in a quieter grey that still reads at 4.5:1.
    platform::Color clueListRow = panel;
    platform::Color clueListText = panelText;
    platform::Color clueListFilledText{0.40f, 0.42f, 0.46f, 1.0f};
    platform::Color clueListSelectedRow = clueBar;
    platform::Color clueListSelectedText = clueText;
    // The toggles' tint by state.
    platform::Color toggleOn{0.09f, 0.30f, 0.55f, 1.0f};
    platform::Color toggleOff{0.30f, 0.34f, 0.42f, 1.0f};
    // The notice that progress will not be kept this run.
    platform::Color storeNotice{0.55f, 0.10f, 0.10f, 0.92f};
    platform::Color storeNoticeText = platform::Color::White();
    // The home and library screens.
    platform::Color libraryTopBar{0.13f, 0.36f, 0.62f, 1.0f};
    platform::Color header{0.89f, 0.92f, 0.96f, 1.0f};
    platform::Color textLight = platform::Color::White();
    platform::Color textDark{0.10f, 0.12f, 0.18f, 1.0f};
    platform::Color textMuted{0.38f, 0.42f, 0.50f, 1.0f};
    platform::Color libraryButton{0.20f, 0.48f, 0.78f, 1.0f};
    platform::Color buttonQuiet{0.55f, 0.60f, 0.68f, 1.0f};
    platform::Color buttonDisabled{0.86f, 0.88f, 0.91f, 1.0f};
    platform::Color buttonGold{0.86f, 0.62f, 0.10f, 1.0f};
    platform::Color message{0.12f, 0.14f, 0.20f, 0.92f};
    platform::Color invisible{0.0f, 0.0f, 0.0f, 0.0f};
    // Tiles.
    platform::Color tileCard = platform::Color::White();
    platform::Color tilePreviewEmpty = platform::Color::White();
    platform::Color tileFilled{0.62f, 0.80f, 1.0f, 1.0f};
    platform::Color tileLockVeil{0.93f, 0.94f, 0.97f, 0.78f};
    platform::Color unitLockVeil{0.93f, 0.94f, 0.97f, 0.62f};
    platform::Color tileLock{0.30f, 0.33f, 0.40f, 1.0f};
    platform::Color tileDone{0.13f, 0.62f, 0.30f, 1.0f};
    platform::Color tileGift{0.86f, 0.62f, 0.10f, 1.0f};
    platform::Color tileNumber{0.13f, 0.36f, 0.62f, 1.0f};
    // Home screen.
    platform::Color homeBackground{0.13f, 0.36f, 0.62f, 1.0f};
    platform::Color homeTitle = platform::Color::White();
    platform::Color homeSubtitle{0.85f, 0.91f, 1.0f, 1.0f};
};

// The light look, as designed.
inline constexpr Palette LIGHT_PALETTE{};

// The dark look: the furniture of every screen goes dark while the board keeps its paper-white
// cells and ink (its letters, selection and marks read as they always do). Every text keeps WCAG
// AA contrast on what it stands on, as in the light look.
constexpr Palette MakeDarkPalette() {
    Palette dark;
    dark.background = {0.07f, 0.08f, 0.10f, 1};
    dark.topBar = {0.10f, 0.13f, 0.20f, 1};
    dark.keyboardPanel = {0.12f, 0.13f, 0.16f, 1};
    dark.key = {0.22f, 0.24f, 0.29f, 1};
    dark.keyPressed = {0.32f, 0.38f, 0.50f, 1};
    dark.keyText = {0.93f, 0.94f, 0.96f, 1};
    dark.clearButton = {0.36f, 0.38f, 0.44f, 1};
    dark.buttonInactive = {0.28f, 0.30f, 0.35f, 1};
    dark.panel = {0.16f, 0.17f, 0.21f, 1};
    dark.panelText = {0.92f, 0.93f, 0.95f, 1};
    dark.completionTitle = {0.45f, 0.85f, 0.55f, 1};
    dark.clueListRow = {0.16f, 0.17f, 0.21f, 1};
    dark.clueListText = {0.92f, 0.93f, 0.95f, 1};
    dark.clueListFilledText = {0.62f, 0.64f, 0.68f, 1};
    dark.libraryTopBar = {0.10f, 0.13f, 0.20f, 1};
    dark.header = {0.14f, 0.16f, 0.20f, 1};
    dark.textDark = {0.92f, 0.93f, 0.95f, 1};
    dark.textMuted = {0.66f, 0.69f, 0.75f, 1};
    dark.tileCard = {0.18f, 0.20f, 0.25f, 1};
    dark.buttonDisabled = {0.22f, 0.24f, 0.29f, 1};
    dark.tileLockVeil = {0.10f, 0.11f, 0.14f, 0.78f};
    dark.unitLockVeil = {0.10f, 0.11f, 0.14f, 0.62f};
    dark.tileLock = {0.75f, 0.78f, 0.84f, 1};
    dark.tileNumber = {0.62f, 0.80f, 1.0f, 1};
    dark.homeBackground = {0.08f, 0.12f, 0.20f, 1};
    return dark;
}
inline constexpr Palette DARK_PALETTE = MakeDarkPalette();

// Every look the game has, for whatever must hold in each of them.
inline constexpr const Palette* PALETTES[] = {&LIGHT_PALETTE, &DARK_PALETTE};

// The palette in use: chosen before a screen is built (theme_palette.h), read as it builds.
inline Palette paletteInUse = LIGHT_PALETTE;

} // namespace screens
