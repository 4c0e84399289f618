// Turns the team's real published crosswords (normalised JSON files) into magazine XML for tests.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace realpuzzle {

// A numbered cell as the puzzle itself numbers it: row and column from 0.
struct NumberedCell {
    int row = 0;
    int column = 0;
    int number = 0;
};

// One clue as published: its label (usually a decimal number, sometimes "2-3", "•" or "") and text.
struct PublishedClue {
    std::string number;
    std::string text;
};

struct RealPuzzle {
    std::string source; // the file it came from, without folders
    std::string title;
    int width = 0;
    int height = 0;
    // cells[row][column]: the solution character as UTF-8 text, "#" for a block (and a void).
    std::vector<std::vector<std::string>> cells;
    std::vector<NumberedCell> numbers;
    std::string numbering; // "file" or "computed"
    std::vector<PublishedClue> across;
    std::vector<PublishedClue> down;
    bool barred = false;
    bool shaped = false; // has voids: cells outside the grid's shape
    std::vector<std::string> flags;

    bool IsSquare() const { return width == height; }
    bool IsBlock(int row, int column) const { return cells[row][column] == BLOCK; }
    // Every letter cell sits in an across run and a down run of two or more letters, with no bars
    // and no voids: then the game's own numbering rule gives the published numbers.
    bool FullyChecked() const;
    // The solution rows joined, row by row: the game's grid text.
    std::string GridText() const;

    static constexpr std::string_view BLOCK = "#";
};

// Reads one normalised JSON text; nullopt with the reason in `whyNot` when it does not hold a puzzle.
std::optional<RealPuzzle> ParseRealPuzzle(std::string_view json, std::string* whyNot);
std::optional<RealPuzzle> LoadRealPuzzle(const std::filesystem::path& json, std::string* whyNot);

// A magazine text with the puzzle as its one "crossword_puzzle" (solid "#", tag "REAL-<source>",
// number "1"). Only square grids can be played; others give nullopt and the reason.
std::optional<std::string> RealPuzzleToXml(const RealPuzzle& puzzle, std::string* whyNot);
std::optional<std::string> RealPuzzleToXml(const std::filesystem::path& json, std::string* whyNot);

// The JSON files of the shared folder's "realpuzzles", sorted by name; empty when the folder is
// missing (`folder` gets the folder looked at either way).
std::vector<std::filesystem::path> RealPuzzleFiles(std::filesystem::path* folder = nullptr);

} // namespace realpuzzle
