// The deluxe view: 30 grid tiles that open with the level, then a row of unlockable tiles, one
// opened for every six completed puzzles of the grid.
#include "library/puzzle_button.h"
#include "library/puzzle_library.h"
#include "platform/numbers.h"
#include "platform/widgets.h"
#include "puzzle/xml_parser.h"

#include <algorithm>

namespace library {

namespace {

// Parts of the tile or screen design may be left out, so a null object is skipped here and callers
// need no check of their own.
void SetShown(platform::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

} // namespace

// Builds the view in one pass over the loader's puzzles: the first DELUXE_PUZZLES become grid
// tiles, the others go into the unlockable row. Tiles join CurrentMagazine in file order, so
// puzzle i is also entry i there, which the counting at the end relies on.
void PuzzleLibrary::OnLoadPuzzlesWithinDeluxe(int32_t index) {
    if (!IsEntryIndex(index) || deluxeContentParent == nullptr || deluxeUnlockablesParent == nullptr ||
        !puzzleSample) {
        return;
    }
    const Magazine& entry = gameMagazinesLibrary[static_cast<size_t>(index)];
    // Drops the pointers without destroying the tiles; OnClearTheCurrentLoadedMagazine does that.
    // It comes before ParseMagazine because that can throw, and the list is then empty.
    CurrentMagazine.clear();
    ParseMagazine(entry.dataFile);
    puzzle::XMLParser& loader = Loader();
    const int count = static_cast<int>(loader.puzzles.size());
    // A short file is a warning, not a failure. With 20 puzzles the grid gets 20 tiles and the row
    // none.
    if (count < DELUXE_SIZE) {
        App().GetLog().Warning("deluxe file " + entry.dataFile + " holds " + std::to_string(count) + " puzzles, not " +
                               std::to_string(DELUXE_SIZE) + ": the grid shows " +
                               std::to_string(std::min(count, DELUXE_PUZZLES)) + " and the rest are unlockable");
    }
    platform::Application& app = App();
    const platform::SettingsStore& store = app.Store();
    int unlockables = 0;
    for (int i = 0; i < count; ++i) {
        const puzzle::aPuzzle& puzzle = loader.puzzles[static_cast<size_t>(i)];
        const std::string tileName = "puzzle-" + puzzle.number.value_or("");
        if (i < DELUXE_PUZZLES) {
            platform::GameObject& object = app.Instantiate(puzzleSample, deluxeContentParent->WorldPosition(),
                                                           deluxeContentParent->localRotation);
            PlaceOnGrid(object, *deluxeContentParent, i);
            object.name = tileName;
            object.localScale = {1, 1, 1};
            CurrentMagazine.push_back(&object);
            auto& tile = *object.GetComponent<PuzzleButton>();
            tile.place = PuzzleButton::Place::DeluxeGrid;
            // Grid tile i opens at level i + 12.
            tile.SetLocked(i + DELUXE_LEVEL_OFFSET > levelReached);
            // FillTile ends by calling BuildToDisplay, so place and lock have to be set before it.
            FillTile(tile, i, "Puzzle ");
        } else {
            const platform::Vec3 origin = deluxeUnlockablesParent->WorldPosition();
            platform::GameObject& object =
                app.Instantiate(puzzleSample, origin, deluxeUnlockablesParent->localRotation);
            object.SetParent(deluxeUnlockablesParent, true);
            object.name = tileName;
            object.localScale = {1, 1, 1};
            CurrentMagazine.push_back(&object);
            // The row grows to the right from its parent's origin: the first unlockable tile sits
            // on the origin, the third two spacings along.
            object.SetWorldPosition({origin.x + SPACE_BETWEEN_PUZZLES_X * static_cast<float>(unlockables), origin.y,
                                     origin.z});
            ++unlockables;
            auto& tile = *object.GetComponent<PuzzleButton>();
            tile.place = PuzzleButton::Place::DeluxeUnlockable;
            // The number runs on from the grid and is the index in the loader's list.
            // OnClosedTileTapped subtracts the grid tiles from it to find the tile's order in the
            // row.
            tile.puzzleNumber = i;
            tile.name = puzzle.title.value_or("");
            tile.number = "Puzzle " + puzzle.number.value_or("");
            // Always: a tap plays the unlocking animation, it never opens the game at once.
            tile.isDeluxe = true;
            if (tile.nameDisplay != nullptr) {
                tile.nameDisplay->SetText(tile.name);
            }
            if (tile.numberDisplay != nullptr) {
                tile.numberDisplay->SetText(tile.number);
            }
            tile.gridSize = platform::ParseDecimalInt(puzzle.puzzleSize, "grid size of puzzle " +
                                                                             puzzle.number.value_or("?") + " (tag \"" +
                                                                             puzzle.tag.value_or("") + "\")");
            // Has to run before the two calls below, which choose the lock or the open picture by
            // isCompleted.
            tile.ApplyCompletionRule(store);
            SetShown(tile.deluxeLocked, !tile.isCompleted);
            SetShown(tile.deluxeUnlocked, tile.isCompleted);
            tile.BuildToDisplay();
        }
        // True at the last column of a row and at the last puzzle, so a part-filled row gets its
        // height too. If a row held 3 and count were 7, it would hold at i = 2, 5 and 6. The index
        // covers both sections, so unlockable tiles count towards these rows as well.
        if (i % PUZZLES_PER_ROW == PUZZLES_PER_ROW - 1 || i + 1 == count) {
            const platform::Vec2 tileSize = CurrentMagazine.back()->size;
            // The width is assigned afresh while the height below is added to, so repeating this
            // per row does not widen the area further.
            deluxeUnlockablesParent->size.x =
                DELUXE_UNLOCKABLES_BASE_WIDTH + static_cast<float>(DELUXE_UNLOCKABLE) * tileSize.x;
            GrowHeight(deluxeContentParent, tileSize.y + ROW_SPACING);
        }
    }
    // Only the grid's completions open unlockable tiles.
    const int gridTiles = std::min(count, DELUXE_PUZZLES);
    int completed = 0;
    for (int i = 0; i < gridTiles; ++i) {
        if (TileAt(i)->isCompleted) {
            ++completed;
        }
    }
    // Whole-number division drops the remainder: with six completions per tile, 13 completed
    // puzzles open 2 tiles.
    const int opened = completed / DELUXE_UNLOCK_AFTER;
    app.GetLog().Info("should unlock now" + std::to_string(opened));
    if (completed >= DELUXE_UNLOCK_AFTER) {
        // Stops at the end of the file when more tiles have been earned than it holds. Just the
        // pictures change; isDeluxe stays true, so a tap still goes by way of the animation.
        for (int u = 0; u < opened && gridTiles + u < count; ++u) {
            PuzzleButton* tile = TileAt(gridTiles + u);
            SetShown(tile->deluxeLocked, false);
            SetShown(tile->deluxeUnlocked, true);
        }
    }
}

// OnClosedTileTapped uses this count to say how many puzzles are still needed: with 4 completed,
// the first unlockable tile needs 6 * 1 - 4 = 2 more. The check of place keeps tiles of other
// lists out of the count.
int DeluxeCompletedGridPuzzles(const PuzzleLibrary& library) {
    int completed = 0;
    for (size_t i = 0; i < library.CurrentMagazine.size() && i < PuzzleLibrary::DELUXE_PUZZLES; ++i) {
        const auto* tile = library.CurrentMagazine[i]->GetComponent<PuzzleButton>();
        if (tile != nullptr && tile->place == PuzzleButton::Place::DeluxeGrid && tile->isCompleted) {
            ++completed;
        }
    }
    return completed;
}

} // namespace library
