// Library navigation: opening an entry, a stack's members, the tiles of a magazine or of a stack
// member, the ways back, home, quitting and the store page.
#include "library/magazine_unit.h"
#include "library/puzzle_button.h"
#include "library/puzzle_library.h"
#include "library/scroll_list.h"
#include "platform/asset_source.h"
#include "platform/numbers.h"
#include "platform/text_asset.h"
#include "platform/widgets.h"
#include "puzzle/xml_parser.h"

#include <stdexcept>

namespace library {

namespace {

void Show(platform::GameObject* panel, bool shown) {
    if (panel != nullptr) {
        panel->SetActive(shown);
    }
}

// A list keeps its scroll position while hidden, so views are rewound on opening; a design without
// the list is accepted.
void Rewind(ScrollList* list) {
    if (list != nullptr) {
        list->ScrollToStart();
    }
}

// Empties the loader's list unless dismissed: a magazine that fails to load leaves no puzzles
// behind that the next magazine's tiles would be counted after.
class EmptyUnlessLoaded {
public:
    explicit EmptyUnlessLoaded(puzzle::XMLParser& loader) : m_loader(loader) {}
    // Also runs when an exception leaves ParseMagazine, which is how a half-read list gets
    // emptied.
    ~EmptyUnlessLoaded() {
        if (!m_loaded) {
            m_loader.puzzles.clear();
        }
    }
    // A copy would hold its own flag and could empty the list after the first had been dismissed.
    EmptyUnlessLoaded(const EmptyUnlessLoaded&) = delete;
    EmptyUnlessLoaded& operator=(const EmptyUnlessLoaded&) = delete;
    void Loaded() { m_loaded = true; }

private:
    puzzle::XMLParser& m_loader;
    bool m_loaded = false;
};

} // namespace

// For steps that cannot go on without a loader: they get an exception instead of a null pointer.
// Code that can do without one, such as OnLoadHome, tests Instance itself.
puzzle::XMLParser& Loader() {
    if (puzzle::XMLParser::Instance == nullptr) {
        throw std::runtime_error("the library found no puzzle loader");
    }
    return *puzzle::XMLParser::Instance;
}

// Opens a catalogue entry in the panel for its kind. Deluxe is tested first, so an entry marked
// both deluxe and stack opens as deluxe. In each branch the panel is shown and NotifyView called
// before the content is built, so whoever is notified must not expect the new tiles yet.
void PuzzleLibrary::OnLoadMagazineContent(int32_t index) {
    if (!IsEntryIndex(index)) {
        App().GetLog().Warning("library: there is no catalogue entry " + std::to_string(index) + " (the catalogue has " +
                               std::to_string(gameMagazinesLibrary.size()) + ")");
        return;
    }
    const Magazine& entry = gameMagazinesLibrary[static_cast<size_t>(index)];
    m_openEntry = index;
    // -1 stands for no stack member; the member overload of OnLoadPuzzlesWithinMagazine sets the
    // real index.
    m_openMember = -1;
    Show(magazinesPanel, false);
    if (entry.isDeluxe) {
        Show(deluxePanel, true);
        Rewind(deluxeList);
        Rewind(deluxeUnlockablesList);
        NotifyView();
        OnLoadPuzzlesWithinDeluxe(index);
    } else if (entry.isStack) {
        Show(stackPanel, true);
        Rewind(stackList);
        NotifyView();
        OnLoadMagazinesWithinStack(index);
    } else {
        Show(puzzlesPanel, true);
        Rewind(magazineTilesList);
        NotifyView();
        OnLoadPuzzlesWithinMagazine(index);
    }
}

// Turns a running index into a cell, filling rows from left to right and downwards. If a row held
// 3, k = 7 would land in column 1 of row 2. Rows use the same spacing as columns, and y falls as
// the row rises.
void PuzzleLibrary::PlaceOnGrid(platform::GameObject& item, platform::GameObject& parent, int k) const {
    const int column = k % PUZZLES_PER_ROW;
    const int row = k / PUZZLES_PER_ROW;
    // The parent is set first and the world position after it, so where the item was created does
    // not matter.
    item.SetParent(&parent, true);
    const platform::Vec3 origin = parent.WorldPosition();
    item.SetWorldPosition({origin.x + SPACE_BETWEEN_PUZZLES_X * static_cast<float>(column),
                           origin.y - SPACE_BETWEEN_PUZZLES_X * static_cast<float>(row), origin.z});
}

// The pointers are dropped along with the units, so a second call finds nothing to destroy.
void PuzzleLibrary::RemoveStackUnits() {
    for (platform::GameObject* unit : CurrentStackContent) {
        unit->Destroy();
    }
    CurrentStackContent.clear();
}

// Makes one unit per member of the stack, in catalogue order. A stack without members simply
// leaves the panel empty.
void PuzzleLibrary::OnLoadMagazinesWithinStack(int32_t index) {
    if (!IsEntryIndex(index) || stacksParent == nullptr || !magazineSample) {
        return;
    }
    // A stack opened again shows its members once, not over the units of the last opening.
    RemoveStackUnits();
    const Magazine& entry = gameMagazinesLibrary[static_cast<size_t>(index)];
    platform::Application& app = App();
    for (size_t k = 0; k < entry.stackContent.size(); ++k) {
        const SingleMagazine& member = entry.stackContent[k];
        platform::GameObject& unit =
            app.Instantiate(magazineSample, gameObject().WorldPosition(), gameObject().localRotation);
        PlaceOnGrid(unit, *stacksParent, static_cast<int>(k));
        unit.name = "stMag-" + member.displayName;
        unit.localScale = {1, 1, 1};
        CurrentStackContent.push_back(&unit);
        if (auto* magazineUnit = unit.GetComponent<MagazineUnit>()) {
            magazineUnit->isStackElement = true;
            // This index and stackIndex are the pair that the two-argument
            // OnLoadPuzzlesWithinMagazine takes to find the member again.
            magazineUnit->indexedWith = static_cast<int32_t>(k);
            magazineUnit->stackIndex = index;
            magazineUnit->name = member.displayName;
            magazineUnit->logoSprite = member.displayImage;
            magazineUnit->Show();
        }
    }
}

// Fills the loader's puzzle list from one magazine file. An unreadable file throws
// PuzzleFileError, and the guard leaves the list empty on that path and on any exception out of
// BreakdownXML. Callers build tiles only after this has returned.
void PuzzleLibrary::ParseMagazine(const std::string& dataFile) {
    puzzle::XMLParser& loader = Loader();
    EmptyUnlessLoaded guard(loader);
    std::string why;
    // The library's own asset source is preferred when one is set; otherwise the application's is
    // read.
    loader.xmlFile = (assets != nullptr ? *assets : App().Assets()).Read(dataFile, &why);
    if (!loader.xmlFile) {
        throw puzzle::PuzzleFileError("magazine file " + why);
    }
    loader.BreakdownXML();
    // Must stay the last step: dismissing the guard earlier would keep the puzzles of a failed
    // parse.
    guard.Loaded();
}

// Creates the bare tile for puzzle k, which must be a valid index in the loader's list. Callers
// start from an empty CurrentMagazine and count up from 0, so the tile's position there equals k.
// Texts and state come later from FillTile.
PuzzleButton& PuzzleLibrary::MakeTile(platform::GameObject& parent, int k, const std::string& namePrefix) {
    const puzzle::aPuzzle& puzzle = Loader().puzzles[static_cast<size_t>(k)];
    platform::GameObject& tile = App().Instantiate(puzzleSample, parent.WorldPosition(), parent.localRotation);
    PlaceOnGrid(tile, parent, k);
    tile.name = namePrefix + puzzle.number.value_or("");
    tile.localScale = {1, 1, 1};
    // Listed before the check below can throw, so OnClearTheCurrentLoadedMagazine still finds and
    // destroys the tile.
    CurrentMagazine.push_back(&tile);
    auto* button = tile.GetComponent<PuzzleButton>();
    if (button == nullptr) {
        throw std::logic_error("the tile template has no PuzzleButton");
    }
    return *button;
}

// Shared by plain magazines, stack members and the deluxe grid. Place and lock are the caller's to
// set beforehand, as the last step here builds the display. A missing title or number becomes
// empty text.
void PuzzleLibrary::FillTile(PuzzleButton& tile, int k, const std::string& numberPrefix) {
    const puzzle::aPuzzle& puzzle = Loader().puzzles[static_cast<size_t>(k)];
    tile.puzzleNumber = k;
    tile.name = puzzle.title.value_or("");
    tile.number = numberPrefix + puzzle.number.value_or("");
    if (tile.nameDisplay != nullptr) {
        tile.nameDisplay->SetText(tile.name);
    }
    if (tile.numberDisplay != nullptr) {
        tile.numberDisplay->SetText(tile.number);
    }
    // The second argument describes the puzzle by number and tag, with "?" where the number is
    // missing.
    tile.gridSize = platform::ParseDecimalInt(puzzle.puzzleSize, "grid size of puzzle " + puzzle.number.value_or("?") +
                                                                     " (tag \"" + puzzle.tag.value_or("") + "\")");
    tile.ApplyCompletionRule(App().Store());
    tile.BuildToDisplay();
}

void PuzzleLibrary::OnLoadPuzzlesWithinMagazine(int32_t index) {
    if (!IsEntryIndex(index) || puzzlesParent == nullptr || !puzzleSample) {
        return;
    }
    CurrentMagazine.clear();
    ParseMagazine(gameMagazinesLibrary[static_cast<size_t>(index)].dataFile);
    const size_t count = Loader().puzzles.size();
    for (size_t k = 0; k < count; ++k) {
        PuzzleButton& tile = MakeTile(*puzzlesParent, static_cast<int>(k), "TTS-");
        // Only catalogue entry 0 is tied to the level; tiles of other plain magazines are not
        // locked here.
        if (index == 0) {
            // The first magazine opens one puzzle per level.
            tile.place = PuzzleButton::Place::FirstMagazine;
            // Tile k opens at level k + 1, the same rule as OpeningLevel in library_locks.cpp. At
            // level 3 tiles 0 to 2 are open and tile 3 is the next to unlock.
            if (static_cast<int32_t>(k) >= levelReached) {
                tile.SetLocked(true);
            }
        }
        FillTile(tile, static_cast<int>(k), "TTS ");
    }
}

// Adds to the present height, so calls pile up until RestoreDesignSizes puts the design's size
// back.
void PuzzleLibrary::GrowHeight(platform::GameObject* area, float by) {
    if (area != nullptr) {
        area->size.y += by;
    }
}

// Opens one member of a stack. Both indexes are checked before anything changes, so a wrong one
// leaves the current view and its tiles as they were.
void PuzzleLibrary::OnLoadPuzzlesWithinMagazine(int32_t stackIndex, int32_t index) {
    if (!IsEntryIndex(stackIndex)) {
        App().GetLog().Warning("library: there is no catalogue entry " + std::to_string(stackIndex));
        return;
    }
    const Magazine& stack = gameMagazinesLibrary[static_cast<size_t>(stackIndex)];
    if (index < 0 || static_cast<size_t>(index) >= stack.stackContent.size()) {
        App().GetLog().Warning("library: " + stack.displayName + " has no member " + std::to_string(index) + " (it has " +
                               std::to_string(stack.stackContent.size()) + ")");
        return;
    }
    if (stacksContentParent == nullptr || !puzzleSample) {
        return;
    }
    CurrentMagazine.clear();
    // The member view stays on show when the file does not load.
    ParseMagazine(stack.stackContent[static_cast<size_t>(index)].dataFile);
    // The open entry and member are recorded only once the file has been parsed, so after a
    // failure they still match the panel on show.
    m_openEntry = stackIndex;
    m_openMember = index;
    Show(stackContentPanel, true);
    Show(stackPanel, false);
    Rewind(memberTilesList);
    NotifyView();
    const size_t count = Loader().puzzles.size();
    for (size_t k = 0; k < count; ++k) {
        PuzzleButton& tile = MakeTile(*stacksContentParent, static_cast<int>(k), "puzzle-");
        FillTile(tile, static_cast<int>(k), "Puzzle ");
        // Height is added once per row, at its last column or at the last tile, so an incomplete
        // final row has room too.
        if (k % PUZZLES_PER_ROW == PUZZLES_PER_ROW - 1 || k + 1 == count) {
            GrowHeight(stacksContentParent, tile.gameObject().size.y + ROW_SPACING);
        }
    }
}

// The way back to the top level from any view. Tiles and stack units are both removed, and the
// view is notified last, when the panels and open indexes already agree.
void PuzzleLibrary::OnLoadLibraryMagazinesList() {
    Show(magazinesPanel, true);
    Show(stackPanel, false);
    Show(stackContentPanel, false);
    Show(puzzlesPanel, false);
    Show(deluxePanel, false);
    OnClearTheCurrentLoadedMagazine();
    RemoveStackUnits();
    OnLockMenuDisplay(false);
    m_openEntry = -1;
    m_openMember = -1;
    NotifyView();
}

// Goes back one level, from a member to its stack. The stack units and m_openEntry are kept
// because the stack panel still shows them; only the member's tiles and index are given up.
void PuzzleLibrary::OnLoadStackMagazinesList() {
    Show(magazinesPanel, false);
    Show(stackPanel, true);
    Show(stackContentPanel, false);
    Show(puzzlesPanel, false);
    Show(deluxePanel, false);
    OnClearTheCurrentLoadedMagazine();
    OnLockMenuDisplay(false);
    m_openMember = -1;
    NotifyView();
}

// Needed because GrowHeight adds to whatever is there: without it, each reopening would start from
// the height of the last one and leave a longer blank area.
void PuzzleLibrary::RestoreDesignSizes() {
    // A cleared list gives back the room its rows took.
    if (stacksContentParent != nullptr) {
        stacksContentParent->size = m_stacksContentDesignSize;
    }
    if (deluxeContentParent != nullptr) {
        deluxeContentParent->size = m_deluxeContentDesignSize;
    }
    if (deluxeUnlockablesParent != nullptr) {
        deluxeUnlockablesParent->size = m_unlockablesDesignSize;
    }
}

// Destroys the tiles and empties the loader's list together, since tiles refer to puzzles by
// index. A missing loader is accepted here, so the view can still be cleared.
void PuzzleLibrary::OnClearTheCurrentLoadedMagazine() {
    for (platform::GameObject* tile : CurrentMagazine) {
        tile->Destroy();
    }
    if (puzzle::XMLParser::Instance != nullptr) {
        puzzle::XMLParser::Instance->puzzles.clear();
    }
    CurrentMagazine.clear();
    RestoreDesignSizes();
}

// The home screen uses the same loader to continue a puzzle, so the library's list is emptied
// before leaving.
void PuzzleLibrary::OnLoadHome() {
    if (puzzle::XMLParser::Instance != nullptr) {
        puzzle::XMLParser::Instance->puzzles.clear();
    }
    App().LoadScreen(HOME_SCREEN_NAME);
}

void PuzzleLibrary::Quit() { QuitGame(App()); }

void PuzzleLibrary::LikeUpdate() { OpenStorePage(App()); }

void PuzzleLibrary::ReopenReturnList() {
    // Copied and reset first, so a return is used once, even when reopening the list throws.
    const ReturnList back = returnList;
    returnList = {};
    if (!back.valid || !IsEntryIndex(back.entry)) {
        return;
    }
    OnLoadMagazineContent(back.entry);
    // For a stack the call above has shown its members; this second step opens the member itself.
    // With entry 4, member 2 and tile 7, it opens entry 4, then its third member, then scrolls to
    // the eighth tile.
    if (back.member >= 0) {
        OnLoadPuzzlesWithinMagazine(back.entry, back.member);
    }
    PuzzleButton* tile = TileAt(back.tile);
    // The list may now be shorter than when it was left; it then stays open at its start.
    if (tile == nullptr) {
        return;
    }
    const platform::GameObject& object = tile->gameObject();
    // The unlockable row is a list inside the deluxe list, so two scrolls are needed: the row to
    // the tile, then the outer list to the row.
    if (tile->place == PuzzleButton::Place::DeluxeUnlockable && deluxeUnlockablesList != nullptr) {
        deluxeUnlockablesList->ShowItem(object);
        if (deluxeList != nullptr) {
            deluxeList->ShowItem(deluxeUnlockablesList->gameObject());
        }
        return;
    }
    for (ScrollList* list : {magazineTilesList, memberTilesList, deluxeList}) {
        // Several lists may exist in the design, but the tile belongs to the view on show, so
        // hidden ones are left alone.
        if (list != nullptr && list->gameObject().activeInHierarchy()) {
            list->ShowItem(object);
        }
    }
}

} // namespace library
