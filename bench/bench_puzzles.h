// Puzzles made up for the benchmarks: about one solid cell in six, placed symmetrically, random
// answers (so nothing is solved), and a clue for every number a board of that size can have.
#pragma once

#include "puzzle/puzzle_records.h"

#include <random>
#include <string>

namespace bench {

inline puzzle::aPuzzle MakeBenchPuzzle(int size, const std::string& tag) {
    std::mt19937 random(static_cast<unsigned>(size));
    std::string grid(static_cast<size_t>(size * size), 'A');
    for (int i = 0; i < size * size / 2; ++i) {
        if (random() % 6 == 0) {
            grid[static_cast<size_t>(i)] = '#';
            grid[static_cast<size_t>(size * size - 1 - i)] = '#';
        }
    }
    for (char& c : grid) {
        if (c != '#') {
            c = static_cast<char>('A' + random() % 26);
        }
    }
    puzzle::aPuzzle p;
    p.number = "7";
    p.difficulty = "2";
    p.tag = tag;
    p.title = "Bangku";
    p.puzzleSize = std::to_string(size);
    p.puzzleCutout = "0";
    p.puzzleSolid = "#";
    p.puzzleData = grid;
    for (int n = 1; n <= size * 4; ++n) {
        p.acrossClues.push_back({"across", std::to_string(n), "Petunjuk mendatar yang cukup panjang", "Lain"});
        p.downClues.push_back({"down", std::to_string(n), "Petunjuk menurun yang cukup panjang", "Lain"});
    }
    return p;
}

} // namespace bench
