// Opening a puzzle for a front end, keeping what is on show when the new text turns out bad.
#include "puzzle/open_magazine.h"

#include "puzzle/xml_parser.h"

#include <optional>
#include <vector>

namespace puzzle {

// Takes the loader's state out into locals, parses into the emptied loader, and then either
// commits the index or moves everything back.
bool OpenMagazine(platform::Application& app, platform::TextAsset magazine, int index) {
    XMLParser* loader = XMLParser::Instance;
    // Copied now because magazine is moved into the loader before the messages below need its
    // name.
    const std::string name = magazine.name;
    if (loader == nullptr) {
        app.GetLog().Error("puzzle file " + name + " not opened: the puzzle loader is missing");
        return false;
    }
    std::vector<aPuzzle> previous = std::move(loader->puzzles);
    std::optional<platform::TextAsset> previousFile = std::move(loader->xmlFile);
    const int previousIndex = loader->puzzleToLoad;
    // A moved-from vector is valid but not promised empty; clearing keeps old records out of the
    // count checked below.
    loader->puzzles.clear();
    loader->xmlFile = std::move(magazine);
    const bool parsed = app.Guard("puzzle file " + name, [loader] { loader->BreakdownXML(); });
    // With 3 puzzles, indexes 0 to 2 pass; a file without puzzles refuses every index.
    if (!parsed || index < 0 || index >= static_cast<int>(loader->puzzles.size())) {
        if (parsed) {
            app.GetLog().Error("puzzle file " + name + " has " + std::to_string(loader->puzzles.size()) +
                               " puzzles: there is no puzzle " + std::to_string(index) + " (counted from 0)");
        } else {
            app.GetLog().Error("puzzle file " + name + " not opened: it does not load");
        }
        // All three go back together, since the index only means something for its own list.
        loader->puzzles = std::move(previous);
        loader->xmlFile = std::move(previousFile);
        loader->puzzleToLoad = previousIndex;
        return false;
    }
    loader->puzzleToLoad = index;
    return true;
}

} // namespace puzzle
