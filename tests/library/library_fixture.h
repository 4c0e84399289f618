// A library on the real screen design, over a catalogue and magazines written for the test.
#pragma once

#include "library/magazine_unit.h"
#include "library/puzzle_button.h"
#include "library/puzzle_library.h"
#include "platform/settings_store.h"
#include "platform/widgets.h"
#include "puzzle/xml_parser.h"
#include "scenario/scenario_runner.h"
#include "screens/game_screens.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace library_test {

// Builds a small library on disk for one test and starts the game on it. The free functions turn
// TestPuzzle values into grid text and magazine XML; the LibraryFixture constructor writes these
// files and a catalogue, points the screens at the catalogue, and only then makes the scenario
// runner. Tests drive the game with script lines through Run and read the outcome through
// accessors. Library and Loader dereference program-wide Instance pointers unchecked, so those
// objects must exist before they are used.
struct TestPuzzle {
    std::string number;
    std::string tag;
    int size = 5;
};

// A size×size grid: letters, with a solid cell wherever (row + column) % 4 == 3.
inline std::string GridText(int size) {
    // Cells are joined row by row with no separator, so a cell's place is row * size + column.
    // Size 5 starts with ABC#E and then FG#IJ; size 0 gives an empty text. Letters start again at
    // A after 26 cells, counting the solid ones.
    std::string grid;
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            grid += (row + column) % 4 == 3 ? '#' : static_cast<char>('A' + (row * size + column) % 26);
        }
    }
    return grid;
}

inline std::string MagazineXml(const std::vector<TestPuzzle>& puzzles) {
    std::string xml = "<magazine>";
    for (const TestPuzzle& p : puzzles) {
        // Number and tag go in unescaped, so they must not hold quotes, angle brackets or
        // ampersands. The solid attribute has to name the same character that GridText writes.
        xml += "<crossword_puzzle number=\"" + p.number + "\" difficulty=\"1\" tag=\"" + p.tag + "\"><title>Uji " +
               p.number + "</title><grid size=\"" + std::to_string(p.size) + "\" cutout=\"0\" solid=\"#\">" +
               GridText(p.size) + "</grid></crossword_puzzle>";
    }
    return xml + "</magazine>";
}

// Puzzles numbered from `first`, tagged PREFIX01, PREFIX02, ...
inline std::vector<TestPuzzle> Puzzles(int count, const std::string& prefix, int first = 1, int size = 5) {
    std::vector<TestPuzzle> puzzles;
    for (int i = 0; i < count; ++i) {
        // The tag counts from 1 whatever `first` is: Puzzles(3, "S", 5) gives the numbers 5, 6, 7
        // with the tags S01, S02, S03.
        const std::string n = std::to_string(i + 1);
        puzzles.push_back({std::to_string(first + i), prefix + (n.size() < 2 ? "0" : "") + n, size});
    }
    return puzzles;
}

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
    // Replaces an existing file, which lets a test swap a magazine before opening it. The stream
    // closes on return, so the text is written out by the time the caller goes on.
    std::ofstream out(file, std::ios::binary);
    out << text;
}

// The catalogue of the tests: a first magazine of 8 puzzles, a locked second of 3 numbered 5,
// 6 and 7, a stack of four members (the last of 7 puzzles), and a deluxe collection of 35.
inline std::string StandardCatalogue() {
    return R"(<catalogue>
  <magazine caption="Pertama" file="first.xml" cover="#E8743B" locked="false"/>
  <magazine caption="Kedua" file="second.xml" cover="#3B8FD9" locked="true"/>
  <stack caption="Tumpukan" cover="#4CA86A">
    <member caption="Anggota A" file="member-a.xml" cover="#2E8B57"/>
    <member caption="Anggota B" file="member-b.xml"/>
    <member caption="Anggota C" file="member-c.xml"/>
    <member caption="Anggota D" file="member-d.xml"/>
  </stack>
  <deluxe caption="Istimewa" file="deluxe.xml" cover="#C9A227"/>
</catalogue>)";
}

class LibraryFixture {
public:
    explicit LibraryFixture(std::unique_ptr<platform::SettingsStore> givenStore = platform::MakeMemorySettingsStore(),
                            const std::string& catalogue = StandardCatalogue())
        : store(std::move(givenStore)) {
        // Named after the running test, so the fixture can only be made inside a test body. Two
        // fixtures in one test share the folder, and the later one writes over the files.
        folder = std::filesystem::path(testing::TempDir()) /
                 ("library-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder);
        WriteFile(folder / "first.xml", MagazineXml(Puzzles(8, "F")));
        WriteFile(folder / "second.xml", MagazineXml(Puzzles(3, "S", 5)));
        WriteFile(folder / "member-a.xml", MagazineXml(Puzzles(2, "A")));
        WriteFile(folder / "member-b.xml", MagazineXml(Puzzles(2, "B")));
        WriteFile(folder / "member-c.xml", MagazineXml(Puzzles(2, "C")));
        WriteFile(folder / "member-d.xml", MagazineXml(Puzzles(7, "D")));
        WriteFile(folder / "deluxe.xml", MagazineXml(Puzzles(35, "X")));
        WriteFile(folder / "catalogue.xml", catalogue);
        screens::SetCatalogueFile((folder / "catalogue.xml").string());
        // Program-wide state starts as at a program start.
        library::PuzzleLibrary::coinsGame = library::PuzzleLibrary::STARTING_COINS;
        library::PuzzleLibrary::returnList = {};
        runner = std::make_unique<scenario::ScenarioRunner>(*store, out, errors);
    }
    ~LibraryFixture() { screens::SetCatalogueFile(""); }

    // Runs scenario lines; a line that stops the run fails the test.
    void Run(const std::string& script) {
        std::istringstream in(script);
        // An EXPECT lets the test go on after a failed run. The errors stream is not cleared
        // between calls, so the message may also hold text from earlier scripts.
        EXPECT_EQ(runner->Run(in), 0) << errors.str();
    }
    // Turns a refused line into a plain result, for tests that expect the refusal; Run would
    // report it as a failure.
    bool Fails(const std::string& line) { return !runner->RunLine(line, 1); }
    void OpenLibrary() { Run("load library"); }

    platform::Application& App() { return runner->App(); }
    library::PuzzleLibrary& Library() const { return *library::PuzzleLibrary::Instance; }
    puzzle::XMLParser& Loader() const { return *puzzle::XMLParser::Instance; }
    library::PuzzleButton& Tile(int k) const { return *Library().TileAt(k); }
    std::vector<int> LockedTiles() const {
        // Filled in ascending tile order, so a test can compare it with a literal list.
        std::vector<int> locked;
        for (size_t k = 0; k < Library().CurrentMagazine.size(); ++k) {
            if (Tile(static_cast<int>(k)).LockShown()) {
                locked.push_back(static_cast<int>(k));
            }
        }
        return locked;
    }
    library::MagazineUnit* Unit(const std::string& name) {
        platform::GameObject* object = scenario::FindShown(App(), name);
        return object != nullptr ? object->GetComponent<library::MagazineUnit>() : nullptr;
    }
    // False both for a name that is not found and for an object switched off, itself or through a
    // parent. Expecting false therefore does not prove that the object exists.
    bool Shown(const std::string& name) {
        platform::GameObject* object = App().Find(name);
        return object != nullptr && object->activeInHierarchy();
    }
    bool Logged(platform::LogLevel level, const std::string& fragment) const {
        return runner->CapturedLog().Contains(level, fragment);
    }
    std::string Message() const { return Library().lockMessageText->text(); }

    std::filesystem::path folder;
    // Shared with the running game, so a test can change a setting between scripts or read back
    // what the game saved.
    std::unique_ptr<platform::SettingsStore> store;
    std::ostringstream out;
    std::ostringstream errors;
    // Declared last so that it is destroyed first, while the store and the streams it was given
    // still exist.
    std::unique_ptr<scenario::ScenarioRunner> runner;
};

} // namespace library_test
