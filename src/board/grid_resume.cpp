// Where the player left off: the puzzle and the cursor cell, under reserved keys, so the home
// screen can reopen the puzzle played last on the cell selected last, also after a restart.
#include "board/grid_manager.h"

#include "platform/application.h"
#include "puzzle/settings_keys.h"
#include "puzzle/xml_parser.h"

namespace board {

void GridManager::RememberThePuzzle() {
    const puzzle::XMLParser* loader = puzzle::XMLParser::Instance;
    // A text with no file behind it (a test's, a dropped text) cannot be opened again.
    if (loader == nullptr || !loader->xmlFile || loader->xmlFile->name.empty()) {
        return;
    }
    std::string file = loader->xmlFile->name;
    for (const std::string& asset : App().Assets().List("puzzles")) {
        const std::string tail = "/" + asset;
        if (file == asset ||
            (file.size() > tail.size() && file.compare(file.size() - tail.size(), tail.size(), tail) == 0)) {
            file = std::string(puzzle::ASSET_MARK) + asset;
            break;
        }
    }
    platform::SettingsStore& store = App().Store();
    store.SetString(puzzle::KEY_LAST_FILE, file);
    store.SetInt(puzzle::KEY_LAST_INDEX, loader->puzzleToLoad);
    store.SetString(puzzle::KEY_LAST_SCREEN, App().CurrentScreen());
    store.SetString(puzzle::KEY_LAST_TAG, currentPuzzle.tag.value_or(""));
    m_rememberedCell.clear();
    m_remembering = true;
    RememberTheCell();
}

void GridManager::RememberTheCell() {
    platform::SettingsStore& store = App().Store();
    // Once the board has started (its first selection must not overwrite the cell to restore),
    // and only when the cursor moved.
    if (!m_remembering || selectedCell == nullptr) {
        return;
    }
    const std::string& name = selectedCell->gameObject().name;
    if (name == m_rememberedCell && store.GetInt(puzzle::KEY_LAST_ACROSS) == (acrossSelecion ? 1 : 0)) {
        return;
    }
    m_rememberedCell = name;
    store.SetString(puzzle::KEY_LAST_CELL, name);
    store.SetInt(puzzle::KEY_LAST_ACROSS, acrossSelecion ? 1 : 0);
}

void GridManager::RestoreTheCell() {
    puzzle::XMLParser* loader = puzzle::XMLParser::Instance;
    if (loader == nullptr || !loader->resumeLastCell) {
        return;
    }
    loader->resumeLastCell = false;
    const platform::SettingsStore& store = App().Store();
    if (!store.HasKey(puzzle::KEY_LAST_CELL) ||
        store.GetString(puzzle::KEY_LAST_TAG) != currentPuzzle.tag.value_or("")) {
        return;
    }
    SingleCell* cell = CellNamed(store.GetString(puzzle::KEY_LAST_CELL));
    if (cell == nullptr || IsSolid(*cell)) {
        return;
    }
    SelectWord(*cell, store.GetInt(puzzle::KEY_LAST_ACROSS) != 0);
}

} // namespace board
