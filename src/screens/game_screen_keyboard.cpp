// The game screen's keyboard panel: QWERTY letter keys, the clear button, the clue line and the
// word strip.
#include "board/grid_manager.h"
#include "input/input_keyboard.h"
#include "platform/application.h"
#include "screens/game_screen_parts.h"
#include "screens/game_screen_looks.h"
#include "screens/theme.h"
#include "screens/theme_palette.h"

#include <string_view>
#include <tuple>

namespace screens::game_parts {

namespace {

// Puzzle answers are upper case, and so are the keys.
constexpr std::string_view KEY_ROWS[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
// The bottom row moves left to leave room for the clear button.
constexpr float BOTTOM_ROW_SHIFT = -62;
constexpr float CLEAR_BUTTON_WIDTH = 180;

// The cast drops the fraction: a cell of 90 gives 55.8, so size 55. WordStripLayout::Update uses
// the same share when it resizes a cell, so the two must change together.
int StripFontSize(float cell) { return static_cast<int>(cell * 0.62f); }

// Makes one letter key: an invisible touch area holding the resting picture, the hidden pressed
// picture and the caption. `centre` is measured from the middle of the panel's bottom edge.
void MakeKey(platform::GameObject& panel, char letter, platform::Vec3 centre) {
    const std::string name(1, letter);
    platform::GameObject& key =
        Place(panel, "Key" + name, {0.5f, 0}, {0.5f, 0.5f}, centre, {theme::KEY_PITCH, theme::KEY_ROW_PITCH});
    // The key sends the letter after the picture's three-character prefix. The picture is the
    // key as drawn; the whole pitch around it takes the touch.
    const platform::Vec2 drawn{theme::KEY_WIDTH, theme::KEY_HEIGHT};
    // With alpha 0 this image is not seen, but it spans the full pitch, so a tap in the gap
    // between two drawn keys still belongs to a key.
    key.AddComponent<platform::Image>().SetColor({0, 0, 0, 0});
    platform::GameObject& normal = Place(key, "btn" + name, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, drawn);
    platform::Image& normalImage = AddPicture(normal, theme::KEY, "key");
    normalImage.cornerRadius = 0.15f;
    platform::GameObject& pressed = Place(key, "prs" + name, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, drawn);
    platform::Image& pressedImage = AddPicture(pressed, theme::KEY_PRESSED, "key-pressed");
    pressedImage.cornerRadius = 0.15f;
    // The pressed picture lies over the resting one, so it must not catch the touch meant for the
    // key.
    pressedImage.raycastTarget = false;
    pressed.SetActive(false);
    platform::GameObject& caption = Place(key, "Caption" + name, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, drawn);
    AddLabel(caption, name, 56, theme::KEY_TEXT).bold = true;

    auto& keyBehaviour = key.AddConfiguredComponent<input::InputKeyboardKey>([&](input::InputKeyboardKey& k) {
        k.keyDefault = &normalImage;
        k.keyPressed = &pressedImage;
    });
    auto& pointer = key.AddComponent<platform::PointerHandlers>();
    // The handlers run long after this function has returned, so they keep a copy of this pointer.
    // The component sits on the same object as the handlers.
    input::InputKeyboardKey* keyPtr = &keyBehaviour;
    // TakePress decides whether this finger gets the key; when it refuses, the press is not passed
    // on.
    pointer.onDown = [keyPtr](const platform::PointerEvent& event) {
        if (keyPtr->TakePress(event.fingerId)) {
            keyPtr->OnKeyGetPressed();
        }
    };
    pointer.onDrag = [keyPtr](const platform::PointerEvent&) { keyPtr->OnKeyDragged(); };
    // A finger for which EndPress returns false changes nothing. Otherwise the press ends in
    // exactly one of two ways, cancelled or completed.
    pointer.onUp = [keyPtr](const platform::PointerEvent& event) {
        if (!keyPtr->EndPress(event.fingerId)) {
            return;
        }
        if (event.cancelled) {
            keyPtr->OnKeyPressCancelled();
        } else {
            keyPtr->OnKeyHoldsEnd();
        }
    };
}

// Makes one hidden cell of the word strip, with the same kinds of parts as a board cell. The index
// counts from 0 but the name from 1, so index 0 becomes "StripCell1".
board::SingleCell& MakeStripCell(platform::GameObject& strip, int index) {
    // The strip's own layout sizes and places the cells of each word; this is the largest cell.
    const float size = theme::STRIP_CELL_LARGEST;
    // This place and size are only a start: WordStripLayout::Update overwrites both once the cell
    // is shown.
    platform::GameObject& root = Place(strip, "StripCell" + std::to_string(index + 1), {0, 0.5f}, {0, 0.5f},
                                       {size * static_cast<float>(index), 0, 0}, {size, size});
    platform::GameObject& background = Place(root, "Background", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, root.size);
    platform::Image& backgroundImage = AddPicture(background, theme::CELL_RESTING, "cell");
    platform::GameObject& value = Place(root, "Value", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, root.size);
    platform::Text& valueText = AddLabel(value, "", StripFontSize(size), theme::PEN);
    valueText.bold = true;
    // The marker's 0.3 share of the cell is repeated in WordStripLayout::Update, which keeps the
    // proportion when the cell shrinks.
    platform::GameObject& marker = Place(root, "HintMarker", {1, 1}, {1, 1}, {}, {size * 0.3f, size * 0.3f});
    platform::Image& markerImage = AddPicture(marker, theme::HINT_MARKER, "corner-triangle");
    markerImage.raycastTarget = false;
    marker.SetActive(false);
    // The board cell's stroke and cursor frame, mirrored.
    platform::Image* marks[2] = {};
    // Counts the marks made so far and picks the slot for each. The list's order matters: slot 0
    // becomes the wrong mark and slot 1 the cursor frame when the cell is configured below.
    int made = 0;
    for (auto [name, sprite, colour] : {std::tuple{"WrongMark", "wrong-stroke", theme::WRONG_MARK},
                                        std::tuple{"CursorFrame", "cursor-frame", theme::CURSOR_FRAME}}) {
        platform::GameObject& part = Place(root, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, root.size);
        marks[made] = &AddPicture(part, colour, sprite);
        marks[made++]->raycastTarget = false;
        part.SetActive(false);
    }
    auto& cell = root.AddConfiguredComponent<board::SingleCell>([&](board::SingleCell& c) {
        c.CellType = board::SingleCell::CellTypes::ContainLetter;
        c.fontSize = StripFontSize(size);
        c.theValueObject = &valueText;
        c.theBackgroundObject = &backgroundImage;
        c.theCornerTriangleObject = &markerImage;
        c.theWrongMarkObject = marks[0];
        c.theCursorFrameObject = marks[1];
    });
    board::SingleCell* cellPtr = &cell;
    // A tap on a strip cell is passed to the SingleCell itself.
    root.AddComponent<platform::Button>().AddOnClick([cellPtr] { cellPtr->OnReflectSelectedCell(); });
    root.SetActive(false);
    return cell;
}

} // namespace

// Builds the keys and the clear button inside the panel, then the strip and the clue line as its
// siblings. The InputKeyboard component comes last because it needs the clue label, the clear
// picture and the strip cells made before it.
void BuildKeyboardPanel(platform::GameObject& ui, board::GridManager& grid) {
    platform::GameObject& panel = Place(ui, "KeyboardPanel", {0.5f, 0}, {0.5f, 0},
                                        {0, theme::KEYBOARD_BOTTOM, 0}, {ui.size.x, theme::KEYBOARD_HEIGHT});
    AddPicture(panel, theme::KEYBOARD_PANEL, "panel").raycastTarget = false;
    // Rows are listed from the top but measured from the panel's bottom edge, with 20 left free
    // below the last. With a row pitch of 100 the centres would be at 270, 170 and 70.
    const float rowCentres[] = {20 + 2.5f * theme::KEY_ROW_PITCH, 20 + 1.5f * theme::KEY_ROW_PITCH,
                                20 + 0.5f * theme::KEY_ROW_PITCH};
    for (size_t row = 0; row < std::size(KEY_ROWS); ++row) {
        const std::string_view letters = KEY_ROWS[row];
        // The index of the row's midpoint, which centres the row on the panel. Ten letters give
        // 4.5, so Q stands 4.5 pitches left of the middle and P 4.5 right; seven letters give 3, a
        // whole key.
        const float middle = (static_cast<float>(letters.size()) - 1.0f) / 2.0f;
        const float shift = row == 2 ? BOTTOM_ROW_SHIFT : 0.0f;
        for (size_t i = 0; i < letters.size(); ++i) {
            MakeKey(panel, letters[i],
                    {(static_cast<float>(i) - middle) * theme::KEY_PITCH + shift, rowCentres[row], 0});
        }
    }
    // The clear button's touch area meets the last key's.
    const float lastKeyRight = 3.0f * theme::KEY_PITCH + BOTTOM_ROW_SHIFT + theme::KEY_PITCH / 2.0f;
    platform::GameObject& clear =
        Place(panel, "ClearButton", {0.5f, 0}, {0, 0.5f}, {lastKeyRight + 4, rowCentres[2], 0},
              {CLEAR_BUTTON_WIDTH, theme::SMALLEST_TARGET});
    platform::Image& clearImage = AddPicture(clear, theme::CLEAR_BUTTON, "clear-inactive");
    clearImage.cornerRadius = 0.15f;
    clear.AddComponent<platform::Button>().AddOnClick([&grid] { grid.OnClearButtonPressed(); });

    // The layout places the strip, the clue line and the panel for the screen's shape.
    platform::GameObject& strip = Place(ui, "WordStrip", {0.5f, 0}, {0.5f, 0}, {0, theme::STRIP_BOTTOM, 0},
                                        {theme::CONTROLS_WIDTH, theme::STRIP_HEIGHT});
    std::vector<board::SingleCell*> stripCells;
    // As many cells as the largest grid has in a line, so a word that fills the line still gets a
    // cell for each letter. They are stored from left to right, the order WordStripLayout relies
    // on.
    for (int i = 0; i < theme::LARGEST_GRID; ++i) {
        stripCells.push_back(&MakeStripCell(strip, i));
    }
    const float textScale = TextScale();
    strip.AddConfiguredComponent<WordStripLayout>([&](WordStripLayout& layout) {
        // A copy, because the same vector is moved into the keyboard component further down.
        layout.cells = stripCells;
        // Large text raises only the upper limit: a long word is still held to the strip's width,
        // and every word to its height.
        layout.largestCell = theme::STRIP_CELL_LARGEST * textScale;
    });

    const float clueHeight = theme::CLUE_HEIGHT * textScale;
    platform::GameObject& clueBar = Place(ui, "ClueLine", {0.5f, 0}, {0.5f, 0}, {0, theme::CLUE_BOTTOM, 0},
                                          {theme::CONTROLS_WIDTH, clueHeight});
    platform::Image& clueBarImage = AddPicture(clueBar, theme::CLUE_BAR, "bar");
    clueBarImage.cornerRadius = 0.1f;
    // The word buttons at the bar's ends; between them the word's direction and length above its
    // clue, which takes up to two lines.
    constexpr float WORD_BUTTON_WIDTH = 160;
    constexpr float INFO_HEIGHT = 46;
    // What is left between the two word buttons after a margin of 20 on either side. A bar 1000
    // wide would leave 640.
    const float inner = theme::CONTROLS_WIDTH - 2 * WORD_BUTTON_WIDTH - 40;
    // The button grows in height with the bar, but its width and caption size stay fixed, so
    // `inner` holds at any text scale.
    MakeButton(Place(clueBar, "PrevWordButton", {0, 0.5f}, {0, 0.5f}, {0, 0, 0}, {WORD_BUTTON_WIDTH, clueHeight}),
               "< Kata", theme::SMALLEST_TEXT, [&grid] { grid.OnMoveToThePreviousWord(); });
    MakeButton(Place(clueBar, "NextWordButton", {1, 0.5f}, {1, 0.5f}, {0, 0, 0}, {WORD_BUTTON_WIDTH, clueHeight}),
               "Kata >", theme::SMALLEST_TEXT, [&grid] { grid.OnMoveToTheNextWord(); });
    platform::GameObject& wordInfo = Place(clueBar, "WordInfo", {0, 1}, {0, 1}, {WORD_BUTTON_WIDTH + 20, -8, 0},
                                           {inner, INFO_HEIGHT * textScale});
    grid.wordInfoDisplay = &AddLabel(wordInfo, "", ScaledFontSize(theme::SMALLEST_TEXT), theme::CLUE_TEXT,
                                     platform::TextAlignment::Left);
    // At text scale 1 the line above takes 8 to 54 from the bar's top. This box starts 4 above the
    // bottom and is 58 lower than the bar, so its top is also at 54 and the two meet without
    // overlapping. A larger scale opens a small gap.
    platform::GameObject& clueText =
        Place(clueBar, "ClueText", {0, 0}, {0, 0}, {WORD_BUTTON_WIDTH + 20, 4, 0},
              {inner, clueHeight - (INFO_HEIGHT + 12) * textScale});
    platform::Text& clueLabel = AddLabel(clueText, "", ScaledFontSize(theme::SMALLEST_TEXT), theme::CLUE_TEXT,
                                         platform::TextAlignment::Left);
    // "Mendatar · 10 huruf" is one line.
    grid.wordInfoDisplay->singleLine = true;
    // Carries the "isClue" flag that ClueFlash::Update reads; the flash colours the whole bar, not
    // this text.
    auto& clueAnimator = clueText.AddComponent<platform::Animator>();
    clueText.AddConfiguredComponent<ClueFlash>([&](ClueFlash& flash) {
        flash.flag = &clueAnimator;
        flash.bar = &clueBarImage;
    });

    panel.AddConfiguredComponent<input::InputKeyboard>([&](input::InputKeyboard& keyboard) {
        keyboard.clueDisplay = &clueLabel;
        keyboard.clearButton = &clearImage;
        keyboard.clearButtonActive = "clear-active";
        keyboard.clearButtonInactive = "clear-inactive";
        // The vector is given away here, so nothing after this may use `stripCells`.
        keyboard.keyboardInputCells = std::move(stripCells);
    });
}

} // namespace screens::game_parts
