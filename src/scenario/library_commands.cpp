// The library's scenario commands: write a value into the store as the game would, drag a
// scrolling list, and dump the library's state with its tiles and units.
#include "scenario/library_commands.h"

#include "library/magazine_unit.h"
#include "library/puzzle_button.h"
#include "library/puzzle_library.h"
#include "library/scroll_list.h"
#include "platform/numbers.h"
#include "puzzle/xml_parser.h"
#include "scenario/scenario_runner.h"

#include <cmath>
#include <ostream>
#include <sstream>

namespace scenario {

namespace {

constexpr const char* STORE_USAGE = "usage: store KEY int|text VALUE";
constexpr const char* SCROLL_USAGE = "usage: scroll NAME DX DY (pixels)";
// One frame is played for each step, so a scroll command takes ten frames in all: the press, eight
// moves and the release.
constexpr int SCROLL_STEPS = 8;

// "KEY int VALUE" or "KEY text VALUE": the key may hold blanks (a cell key does); the first
// word "int" or "text" after it ends it.
bool Store(ScenarioRunner& runner, const std::vector<std::string>& words, std::string& why) {
    if (words.size() != 2) {
        why = STORE_USAGE;
        return false;
    }
    const std::string& rest = words[1];
    std::istringstream scan(rest);
    std::string word;
    size_t typeAt = std::string::npos;
    std::string type;
    // The stream gives words without their offsets, so each is looked up again in the line, from
    // the end of the one before. For "int int 5" the second word is found at 4, not 0, which makes
    // the key "int" and the value "5".
    size_t searchFrom = 0;
    bool first = true;
    while (scan >> word) {
        const size_t at = rest.find(word, searchFrom);
        searchFrom = at + word.size();
        // The first word belongs to the key whatever it says, so a key is not empty and may itself
        // begin with "int" or "text".
        if (!first && (word == "int" || word == "text")) {
            typeAt = at;
            type = word;
            break;
        }
        first = false;
    }
    if (typeAt == std::string::npos) {
        why = STORE_USAGE;
        return false;
    }
    std::string key = rest.substr(0, typeAt);
    while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) {
        key.pop_back();
    }
    size_t valueAt = typeAt + type.size();
    // For "level int 5" the type starts at 6 and ends at 9, and the value is read from 10. Just
    // one blank is skipped: further ones stay in a text value, and a line that ends at the type
    // word gives an empty value.
    if (valueAt < rest.size()) {
        ++valueAt; // the one blank after the type word
    }
    const std::string value = valueAt < rest.size() ? rest.substr(valueAt) : std::string();
    platform::SettingsStore& store = runner.App().Store();
    if (type == "int") {
        try {
            store.SetInt(key, platform::ParseDecimalInt(std::string_view(value), "value"));
        } catch (const std::exception&) {
            why = "store " + key + ": \"" + value + "\" is not a whole number";
            return false;
        }
    } else {
        store.SetString(key, value);
    }
    return true;
}

// The whole text must be one number: "12px" stops at the p and is refused, as is an empty text.
// The finite test turns away "inf", "nan" and values too large for a float, while negative ones
// pass, since a drag can go either way.
bool ParsePixels(const std::string& text, float& out) {
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return end != text.c_str() && *end == '\0' && std::isfinite(out);
}

bool Scroll(ScenarioRunner& runner, const std::vector<std::string>& words, std::string& why) {
    float dx = 0;
    float dy = 0;
    if (words.size() != 4 || !ParsePixels(words[2], dx) || !ParsePixels(words[3], dy)) {
        why = SCROLL_USAGE;
        return false;
    }
    platform::Application& app = runner.App();
    platform::GameObject* list = FindShown(app, words[1]);
    if (list == nullptr || !list->activeInHierarchy() || list->GetComponent<library::ScrollList>() == nullptr) {
        why = "no shown scrolling list named \"" + words[1] + "\" on screen \"" + app.CurrentScreen() + "\"";
        return false;
    }
    // The middle of the part of the list that is on screen.
    platform::Application::ScreenRect rect = app.ScreenRectOf(*list);
    // Clamping keeps the touch on the visible part. A list from 600 to 1400 on a screen 800 high
    // is cut to 600..800 and touched at 700, where its own middle, 1000, would lie off screen.
    rect.left = std::max(rect.left, 0.0f);
    rect.top = std::max(rect.top, 0.0f);
    rect.right = std::min(rect.right, static_cast<float>(app.ScreenWidth()));
    rect.bottom = std::min(rect.bottom, static_cast<float>(app.ScreenHeight()));
    const platform::Vec2 start{(rect.left + rect.right) / 2.0f, (rect.top + rect.bottom) / 2.0f};
    platform::GameObject* receiver = app.PointerTargetAt(start);
    // A list wholly off screen ends up with its clamped edges crossed or equal, which the first
    // two tests catch. The receiver may be an object inside the list as well as the list itself.
    if (rect.right <= rect.left || rect.bottom <= rect.top || receiver == nullptr ||
        !(receiver == list || receiver->IsDescendantOf(*list))) {
        why = "\"" + words[1] + "\" cannot be dragged: something else is over its middle";
        return false;
    }
    platform::Input& input = app.GetInput();
    input.Queue({0, platform::TouchPhase::Began, start});
    runner.RunFrames(1, 1.0f / 60.0f);
    for (int step = 1; step <= SCROLL_STEPS; ++step) {
        // With dx 80 the finger goes to 10, 20 and so on up to 80 from the start. The last move
        // already covers the full distance, so the release at the same point adds none.
        const float along = static_cast<float>(step) / SCROLL_STEPS;
        input.Queue({0, platform::TouchPhase::Moved, {start.x + dx * along, start.y + dy * along}});
        runner.RunFrames(1, 1.0f / 60.0f);
    }
    input.Queue({0, platform::TouchPhase::Ended, {start.x + dx, start.y + dy}});
    runner.RunFrames(1, 1.0f / 60.0f);
    return true;
}

const char* ViewName(library::PuzzleLibrary::View view) {
    switch (view) {
    case library::PuzzleLibrary::View::Stack:
        return "stack";
    case library::PuzzleLibrary::View::Member:
        return "member";
    case library::PuzzleLibrary::View::Magazine:
        return "magazine";
    case library::PuzzleLibrary::View::Deluxe:
        return "deluxe";
    case library::PuzzleLibrary::View::Entries:
        break;
    }
    return "entries";
}

bool DumpLibrary(ScenarioRunner& runner, const std::vector<std::string>& words, std::string& why) {
    if (words.size() != 2) {
        why = "usage: dump library";
        return false;
    }
    std::ostream& out = runner.Out();
    const library::PuzzleLibrary* library = library::PuzzleLibrary::Instance;
    const puzzle::XMLParser* loader = puzzle::XMLParser::Instance;
    // Without a library the view is empty and its numbers are 0, yet coinsGame is static and still
    // shows its value. The five lines come out either way, and a missing library is no script
    // error.
    out << "view=" << (library != nullptr ? ViewName(library->CurrentView()) : "") << '\n'
        << "coinsGame=" << library::PuzzleLibrary::coinsGame << '\n'
        << "levelReached=" << (library != nullptr ? library->levelReached : 0) << '\n'
        << "puzzleToLoad=" << (loader != nullptr ? loader->puzzleToLoad : 0) << '\n'
        << "buttonNumber=" << (library != nullptr ? library->buttonNumber : 0) << '\n';
    if (library == nullptr) {
        return true;
    }
    for (const platform::GameObject* object : library->CurrentMagazine) {
        const auto* tile = object->GetComponent<library::PuzzleButton>();
        if (tile == nullptr || object->IsDestroyPending()) {
            continue;
        }
        out << "tile=" << object->name << '\t' << tile->puzzleNumber << '\t' << tile->number << '\t' << tile->name
            << '\t' << (tile->LockShown() ? 1 : 0) << '\t' << (tile->isCompleted ? 1 : 0) << '\t'
            << (tile->isDeluxe ? 1 : 0) << '\t' << tile->TintedCells() << '\n';
    }
    // One vector gathers the units of both panels, magazinesPanel first, so the loop below counts
    // on the search adding to it rather than replacing what it holds.
    std::vector<library::MagazineUnit*> units;
    for (const platform::GameObject* panel : {library->magazinesPanel, library->stackPanel}) {
        if (panel != nullptr) {
            panel->GetComponentsInChildren<library::MagazineUnit>(units);
        }
    }
    for (const library::MagazineUnit* unit : units) {
        if (unit->gameObject().IsDestroyPending()) {
            continue;
        }
        out << "unit=" << unit->gameObject().name << '\t' << unit->indexedWith << '\t' << (unit->Pressable() ? 1 : 0)
            << '\n';
    }
    return true;
}

} // namespace

// The runner looks up "dump library" under its full two-word name when a dump is none of its own
// kinds; "store" and "scroll" are matched by the first word of the line.
void AddLibraryCommands(ScenarioRunner& runner) {
    runner.AddCommand("store", Store);
    runner.AddCommand("scroll", Scroll);
    runner.AddCommand("dump library", DumpLibrary);
}

} // namespace scenario
