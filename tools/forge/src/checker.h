// The puzzle checker: reads magazine files with the game's own loader and lists what would fail or misbehave.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace forge {

struct Finding {
    std::string file;
    int line = 0;
    std::string message;
};

struct CheckedFile {
    std::string name;
    size_t puzzles = 0; // puzzles the loader read from it
    size_t findings = 0;
};

struct CheckReport {
    std::vector<Finding> findings; // per file in the order given, by line within a file
    std::vector<CheckedFile> files;

    bool Clean() const { return findings.empty(); }
};

struct MagazineText {
    std::string name; // shown in findings
    std::string text;
};

class ClueBook;

// Checks the texts as one set: a tag may appear only once across all of them, and the repeats are counted
// over all of them. With the clue book, every clue pair must be one of its senses, at the tier the puzzle
// allows, and a themed book must hold its share.
CheckReport CheckMagazines(const std::vector<MagazineText>& magazines, const ClueBook* book = nullptr);

// Reads and checks the files; an unreadable file is a finding of its own.
CheckReport CheckFiles(const std::vector<std::string>& paths, const ClueBook* book = nullptr);

} // namespace forge
