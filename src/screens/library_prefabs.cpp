// The library's templates: the magazine unit (cover drawn in code, caption, lock badge) and the
// puzzle tile (card, miniature, number, title, completion mark, gift ribbon, lock).
#include "library/magazine_unit.h"
#include "library/puzzle_button.h"
#include "library/puzzle_library.h"
#include "library/scroll_list.h"
#include "screens/library_parts.h"
#include "screens/library_theme.h"
#include "screens/prefabs.h"

namespace screens::library_parts {

namespace theme = library_theme;

namespace {

// Used as both pivot and anchor, this makes an offset run from the parent's top-left corner to the
// child's own. Going down is negative, so a part 6 units below the cover stands at -COVER_HEIGHT -
// 6.
constexpr platform::Vec2 TOP_LEFT{0, 1};

platform::GameObject& Corner(platform::GameObject& parent, std::string name, float x, float y, platform::Vec2 size) {
    return Place(parent, std::move(name), TOP_LEFT, TOP_LEFT, {x, y, 0}, size);
}

// The pivot at the top-left makes a clone's position mean the same corner its parts are measured
// from.
platform::GameObject& MakeRoot(platform::Application& app, std::string name, platform::Vec2 size) {
    platform::GameObject& root = app.CreateRoot(std::move(name));
    root.size = size;
    root.pivot = TOP_LEFT;
    root.anchor = TOP_LEFT;
    return root;
}

} // namespace

// Nothing is built until the returned function is called, and each call builds a separate unit.
// The texts start empty and the veil and lock start hidden, so a fresh unit reads as an open
// magazine without a name until its component is given one.
platform::Prefab MakeMagazineUnitPrefab() {
    return [](platform::Application& app) -> platform::GameObject& {
        platform::GameObject& root = MakeRoot(app, "MagazineUnit", theme::UNIT_SIZE);
        platform::GameObject& logo = Corner(root, "Logo", 0, 0, {theme::UNIT_SIZE.x, theme::COVER_HEIGHT});
        auto& logoImage = AddPicture(logo, theme::BUTTON, library::COVER_MAGAZINE, 0.06f);
        platform::GameObject& title = Corner(logo, "CoverTitle", 18, -12, {150, 70});
        AddLabel(title, "TTS", WorldFont(theme::COVER_TITLE_TEXT), theme::TEXT_LIGHT, true,
                 platform::TextAlignment::Left);
        platform::GameObject& caption =
            Place(logo, "CoverCaption", {0, 0}, {0, 0}, {16, 14, 0}, {theme::UNIT_SIZE.x - 32, 84});
        auto& captionText = AddLabel(caption, "", WorldFont(theme::COVER_CAPTION_TEXT), theme::TEXT_LIGHT, true,
                                     platform::TextAlignment::Left);
        // A cover's name is one line; a long one is drawn smaller.
        captionText.singleLine = true;
        // A locked cover is dimmed; a tap on it says what opens it (the cover's own button stays shut).
        platform::GameObject& veil = Corner(logo, "UnitLockVeil", 0, 0, {theme::UNIT_SIZE.x, theme::COVER_HEIGHT});
        // The veil keeps its raycast target, unlike the lock badge, because it carries a button of
        // its own.
        AddPicture(veil, theme::UNIT_LOCK_VEIL, "", 0.06f);
        veil.SetActive(false);
        platform::GameObject& lock = Corner(logo, "UnitLock", theme::UNIT_SIZE.x - 70, -14, {56, 56});
        // The badge lies over the veil but takes no taps, so a tap on the lock reaches the veil's
        // button.
        AddPicture(lock, theme::TILE_LOCK, "lock").raycastTarget = false;
        lock.SetActive(false);
        platform::GameObject& name =
            Corner(root, "Caption", 0, -theme::COVER_HEIGHT - 6, {theme::UNIT_SIZE.x, theme::UNIT_SIZE.y - theme::COVER_HEIGHT - 10});
        // The caption starts 6 units below the cover and is 10 shorter than the space left there,
        // so it ends 4 units above the unit's bottom edge.
        auto& nameText = AddLabel(name, "", WorldFont(theme::UNIT_CAPTION_TEXT), theme::TEXT_DARK, true);

        // The pointers name children of this same root, so every unit fills in its own parts. A
        // part added to the template that the unit must change has to be handed over here too.
        auto& unit = root.AddConfiguredComponent<library::MagazineUnit>([&](library::MagazineUnit& u) {
            u.nameDisplay = &nameText;
            u.logoDisplay = &logoImage;
            u.coverCaption = &captionText;
            u.lockBadge = &lock;
            u.lockVeil = &veil;
        });
        library::MagazineUnit* unitPtr = &unit;
        // The cover and the veil are the same size and carry separate buttons: while the veil is
        // active it covers the cover and takes the tap instead. Showing or hiding the veil is
        // therefore what switches a tap between opening and explaining.
        logo.AddComponent<library::ListButton>().AddOnClick([unitPtr] { unitPtr->OnLoadMagazineContent(); });
        veil.AddComponent<library::ListButton>().AddOnClick([unitPtr] { unitPtr->OnLockedTapped(); });
        return root;
    };
}

// The miniature is the square of side TILE_SIZE.x at the root's corner, and the other parts are
// measured from it: the card around it, the number and title below it, the marks at its upper
// corners. A change to TILE_SIZE.x moves them all together.
platform::Prefab MakePuzzleTilePrefab() {
    return [](platform::Application& app) -> platform::GameObject& {
        platform::GameObject& root = MakeRoot(app, "PuzzleTile", theme::TILE_SIZE);
        platform::GameObject& card =
            Corner(root, "Card", theme::CARD_LEFT, theme::CARD_TOP, {theme::CARD_WIDTH, theme::CARD_HEIGHT});
        AddPicture(card, theme::TILE_CARD, "panel", 0.06f);
        platform::GameObject& cells = Corner(root, "CellsParent", 0, 0, {theme::TILE_SIZE.x, theme::TILE_SIZE.x});
        platform::CellGrid& preview = AddMiniaturePicture(root, "PreviewCells", theme::TILE_PREVIEW_EMPTY);
        // Insets of 8 units on either side of the card, hence the 16 taken off the width.
        const float labelLeft = theme::CARD_LEFT + 8;
        const float labelWidth = theme::CARD_WIDTH - 16;
        platform::GameObject& number = Corner(root, "Number", labelLeft, -theme::TILE_SIZE.x - 4, {labelWidth, 36});
        auto& numberText = AddLabel(number, "", WorldFont(theme::TILE_NUMBER_TEXT), theme::TILE_NUMBER, true);
        // The number runs from 4 to 40 units below the miniature, so a title starting at 42 leaves
        // a gap of 2.
        platform::GameObject& title = Corner(root, "Title", labelLeft, -theme::TILE_SIZE.x - 42, {labelWidth, 36});
        auto& titleText = AddLabel(title, "", WorldFont(theme::TILE_TITLE_TEXT), theme::TEXT_MUTED);
        // The positive offset lifts the mark 14 units above the tile's top edge, leaving its lower
        // 18 beside the miniature.
        platform::GameObject& done = Corner(root, "CompletedMark", theme::TILE_SIZE.x + 4, 14, {32, 32});
        AddPicture(done, theme::TILE_DONE, "tick").raycastTarget = false;
        done.SetActive(false);
        platform::GameObject& gift = Corner(root, "DeluxeUnlocked", theme::CARD_LEFT + 4, 16, {32, 32});
        AddPicture(gift, theme::TILE_GIFT, "gift").raycastTarget = false;
        gift.SetActive(false);
        // The veil dims the miniature only: the number and title stay readable on a locked tile.
        platform::GameObject& locked = Corner(root, "DeluxeLocked", theme::CARD_LEFT, theme::CARD_TOP,
                                              {theme::CARD_WIDTH, theme::CARD_TOP + theme::TILE_SIZE.x + 2});
        // The veil reaches from the card's top to 2 units below the miniature, 2 short of the
        // number's top edge. It takes no taps, so a locked tile still answers through the button
        // on the root.
        AddPicture(locked, theme::TILE_LOCK_VEIL, "", 0.06f).raycastTarget = false;
        // Subtracting CARD_TOP undoes the veil's own raised start, and the 45s are half the icon's
        // side, so the icon is centred on the card's width and the miniature's height.
        platform::GameObject& lockIcon =
            Corner(locked, "LockIcon", theme::CARD_WIDTH / 2 - 45, -theme::CARD_TOP - theme::TILE_SIZE.x / 2 + 45, {90, 90});
        AddPicture(lockIcon, theme::TILE_LOCK, "lock").raycastTarget = false;
        // Hides the lock icon too, since it is the veil's child.
        locked.SetActive(false);

        auto& tile = root.AddConfiguredComponent<library::PuzzleButton>([&](library::PuzzleButton& t) {
            t.numberDisplay = &numberText;
            t.nameDisplay = &titleText;
            t.completedMark = &done;
            t.cellsParent = &cells;
            t.preview = &preview;
            t.filledCell = theme::TILE_FILLED;
            t.deluxeLocked = &locked;
            t.deluxeUnlocked = &gift;
        });
        library::PuzzleButton* tilePtr = &tile;
        auto& button = root.AddComponent<library::ListButton>();
        // The button is on the root, so one tap anywhere on the tile serves open and locked
        // puzzles alike.
        button.AddOnClick([tilePtr] { tilePtr->OnLoadPuzzle(); });
        // A tap that only recorded the puzzle: the library says what it can do about it.
        button.AddOnClick([tilePtr] {
            // Whether the tile is closed is not tested here, so the library is told of taps on
            // open deluxe tiles as well and has to tell them apart. The instance is looked up at
            // the tap, since a tile can be built where there is no library.
            if (tilePtr->isDeluxe && library::PuzzleLibrary::Instance != nullptr) {
                library::PuzzleLibrary::Instance->OnClosedTileTapped(*tilePtr);
            }
        });
        return root;
    };
}

} // namespace screens::library_parts
