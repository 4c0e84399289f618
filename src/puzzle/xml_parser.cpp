// The puzzle loader component: one survives screen changes, later duplicates step aside.
#include "puzzle/xml_parser.h"

#include "platform/game_object.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace puzzle {

XMLParser* XMLParser::Instance = nullptr;
bool XMLParser::_created = false;
std::unique_ptr<platform::Component> XMLParser::s_detachedDuplicate;

void XMLParser::Awake() {
    Instance = this;
    if (_created) {
        // A second loader (a screen placing its own): it leaves its screen at once but stays
        // reachable through Instance with its own fresh state.
        platform::GameObject& object = gameObject();
        s_detachedDuplicate = object.ReleaseComponent(*this);
        object.Destroy();
        return;
    }
    gameObject().DontDestroyOnLoad();
    _created = true;
}

void XMLParser::OnDestroy() {
    // Only when the whole app is torn down does the surviving loader go.
    if (Instance == this) {
        Instance = nullptr;
    }
    _created = false;
}

void XMLParser::BreakdownXML() {
    if (!xmlFile) {
        throw PuzzleFileError("the puzzle loader has no puzzle file set");
    }
    const auto kept = std::find_if(m_read.begin(), m_read.end(), [this](const ReadMagazine& magazine) {
        return magazine.name == xmlFile->name && magazine.text == xmlFile->text;
    });
    if (kept != m_read.end()) {
        std::rotate(kept, kept + 1, m_read.end());
        puzzles.insert(puzzles.end(), m_read.back().puzzles.begin(), m_read.back().puzzles.end());
        return;
    }
    ReadMagazine read{xmlFile->name, xmlFile->text, {}};
    try {
        ReadPuzzles(xmlFile->text, read.puzzles);
    } catch (const std::exception& error) {
        // What was read before the fault is kept, as a parse in place would have left it.
        puzzles.insert(puzzles.end(), std::make_move_iterator(read.puzzles.begin()),
                       std::make_move_iterator(read.puzzles.end()));
        // Say which file: the reader names the puzzle and the place inside it.
        throw PuzzleFileError(xmlFile->name + ": " + error.what());
    }
    puzzles.insert(puzzles.end(), read.puzzles.begin(), read.puzzles.end());
    // Only a magazine read whole is kept; a file that changed is read anew (and replaces it).
    std::erase_if(m_read, [this](const ReadMagazine& magazine) { return magazine.name == xmlFile->name; });
    if (m_read.size() == MAGAZINES_KEPT) {
        m_read.erase(m_read.begin());
    }
    m_read.push_back(std::move(read));
}

} // namespace puzzle
