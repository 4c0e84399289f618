// The puzzle loader component: one survives screen changes, later duplicates step aside.
#include "puzzle/xml_parser.h"

#include "platform/game_object.h"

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
    try {
        ReadPuzzles(xmlFile->text, puzzles);
    } catch (const std::exception& error) {
        // Say which file: the reader names the puzzle and the place inside it.
        throw PuzzleFileError(xmlFile->name + ": " + error.what());
    }
}

} // namespace puzzle
