// The board cell's template (background, letter, number, hint corner, tap binding) and the
// miniatures' picture of cells.
#include "screens/prefabs.h"

#include "board/single_cell.h"
#include "platform/widgets.h"
#include "screens/theme.h"

namespace screens {

// Returns a builder that makes one complete cell under a new root on each call; pitch and fontSize
// are captured by value, so it can be kept after this function ends. The children are created from
// back to front: background, letter, wrong stroke, number, hint corner, cursor frame. Their
// components are then handed to the SingleCell on the root as pointers, and a button on the same
// root passes taps to that cell. The stroke and the frame start inactive.
platform::Prefab MakeCellPrefab(float pitch, int fontSize) {
    return [pitch, fontSize](platform::Application& app) -> platform::GameObject& {
        platform::GameObject& root = app.CreateRoot("Cell");
        // Cells hang from the board's top-left corner and extend right and down.
        root.size = {pitch, pitch};
        root.pivot = {0, 1};
        root.anchor = {0, 1};

        platform::GameObject& background = root.CreateChild("Background");
        background.size = {pitch, pitch};
        auto& backgroundImage = background.AddComponent<platform::Image>();
        backgroundImage.SetColor(theme::CELL_RESTING);
        backgroundImage.SetSprite("cell");

        platform::GameObject& value = root.CreateChild("Value");
        value.size = {pitch, pitch};
        auto& valueText = value.AddComponent<platform::Text>();
        valueText.SetColor(theme::PEN);
        valueText.bold = true;

        // Drawn over the letter: a thin stroke leaves it readable.
        platform::GameObject& wrong = root.CreateChild("WrongMark");
        wrong.size = {pitch, pitch};
        auto& wrongImage = wrong.AddComponent<platform::Image>();
        wrongImage.SetColor(theme::WRONG_MARK);
        wrongImage.SetSprite("wrong-stroke");
        // The marks lying over the cell are no raycast targets, so they do not take taps meant for
        // the button on the root.
        wrongImage.raycastTarget = false;
        wrong.SetActive(false);

        platform::GameObject& number = root.CreateChild("Number");
        // At a pitch of 100 the box is 62 by 36, set 6 in from the left and 2 down from the top.
        // It ends at 68, short of the hint corner, which starts at 70.
        number.size = {pitch * 0.62f, pitch * 0.36f};
        number.anchor = {0, 1};
        number.pivot = {0, 1};
        number.localPosition = {pitch * 0.06f, -pitch * 0.02f, 0};
        // The font size is worked out in integers, multiplying first: 70 * 4 / 7 is 40, whereas 4
        // / 7 on its own would be 0.
        auto& numberText = number.AddComponent<platform::Text>();
        numberText.SetColor(theme::CELL_NUMBER);
        // A third of the cell or more: small beside the letter, readable once the board is zoomed.
        numberText.SetFontSize(fontSize * 4 / 7);
        numberText.alignment = platform::TextAlignment::Left;

        platform::GameObject& hint = root.CreateChild("HintMarker");
        hint.size = {pitch * 0.3f, pitch * 0.3f};
        hint.anchor = {1, 1};
        hint.pivot = {1, 1};
        auto& hintImage = hint.AddComponent<platform::Image>();
        hintImage.SetColor(theme::HINT_MARKER);
        hintImage.SetSprite("corner-triangle");
        hintImage.raycastTarget = false;

        platform::GameObject& frame = root.CreateChild("CursorFrame");
        frame.size = {pitch, pitch};
        auto& frameImage = frame.AddComponent<platform::Image>();
        frameImage.SetColor(theme::CURSOR_FRAME);
        frameImage.SetSprite("cursor-frame");
        frameImage.raycastTarget = false;
        frame.SetActive(false);

        // The cell points at components of its own children, so they must not be removed while it
        // is in use. The letter's text got no font size above; the size goes to the cell instead.
        auto& cell = root.AddConfiguredComponent<board::SingleCell>([&](board::SingleCell& c) {
            c.CellType = board::SingleCell::CellTypes::ContainLetter;
            c.fontSize = fontSize;
            c.theValueObject = &valueText;
            c.theBackgroundObject = &backgroundImage;
            c.theCornerTriangleObject = &hintImage;
            c.theWrongMarkObject = &wrongImage;
            c.theCursorFrameObject = &frameImage;
            c.cellNumberingObject = &numberText;
            c.normalColor = theme::PEN;
            c.wrongColor = theme::ERRORS;
            c.pencilColor = theme::PENCIL;
        });
        auto& tap = root.AddComponent<platform::Button>();
        board::SingleCell* cellPtr = &cell;
        tap.AddOnClick([cellPtr] { cellPtr->OnSetAsSelectedCell(); });
        return root;
    };
}

// Only the colour and the top-left placing are set here; size and contents are left to the caller,
// through the returned grid.
platform::CellGrid& AddMiniaturePicture(platform::GameObject& parent, std::string name, const platform::Color& empty) {
    platform::GameObject& object = parent.CreateChild(std::move(name));
    object.pivot = {0, 1};
    object.anchor = {0, 1};
    auto& picture = object.AddComponent<platform::CellGrid>();
    picture.SetColor(empty);
    return picture;
}

} // namespace screens
