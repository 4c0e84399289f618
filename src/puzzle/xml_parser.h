// The puzzle loader: reads a magazine file into puzzle records and holds the chosen puzzle
// across screen changes.
#pragma once

#include "platform/component.h"
#include "platform/text_asset.h"
#include "puzzle/puzzle_records.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace puzzle {

class XMLParser : public platform::Component {
public:
    // The loader in use: always the most recently created one.
    static XMLParser* Instance;
    // Set once a loader has been made to outlive screen changes.
    static bool _created;

    std::vector<aPuzzle> puzzles;
    std::optional<platform::TextAsset> xmlFile;
    int32_t puzzleToLoad = 0;
    // Set by the home screen's continue: the game screen then opens on the cell selected last
    // (and clears it). Any other way in opens the board as it always does.
    bool resumeLastCell = false;

    // Appends one record per puzzle of `xmlFile`; throws on the first fault, keeping the
    // puzzles read before it.
    void BreakdownXML();

    void Awake() override;
    void OnDestroy() override;

    // A duplicate taken off its screen, kept alive because Instance designates it.
    static std::unique_ptr<platform::Component> s_detachedDuplicate;

private:
    // Magazines read whole in this run, with the text they were read from: the library opens
    // the same few again and again, and a parse costs far more than comparing the text.
    struct ReadMagazine {
        std::string name;
        std::string text;
        std::vector<aPuzzle> puzzles;
    };
    static constexpr size_t MAGAZINES_KEPT = 4;
    std::vector<ReadMagazine> m_read; // the most recently used last
};

} // namespace puzzle
