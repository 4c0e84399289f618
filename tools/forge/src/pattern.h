// Block patterns of a square crossword: reading them, the game's word slots and numbering, and making new
// ones.
#pragma once

#include "puzzle/grid_shape.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace forge {

class PatternError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr char BLOCK = '#';
inline constexpr char OPEN = '.';
inline constexpr int MIN_PATTERN_SIZE = 9;
inline constexpr int MAX_PATTERN_SIZE = 15;

// An N×N grid in board order (row by row): BLOCK, OPEN, or a letter A–Z already placed.
struct Pattern {
    int size = 0;
    std::string cells;

    bool IsBlock(int row, int column) const {
        return cells[static_cast<size_t>(row * size + column)] == BLOCK;
    }
    bool IsOpen(int row, int column) const {
        return row >= 0 && column >= 0 && row < size && column < size && !IsBlock(row, column);
    }
};

enum class Direction { Across, Down };

// A run of two or more letter cells: where an answer goes.
struct Slot {
    Direction direction = Direction::Across;
    std::vector<int> cells; // indices into Pattern::cells
    int number = 0;         // the game's number of the first cell
};

// Rows of '#' for blocks and '.' (or letters) for open cells, one row a line; blank lines are skipped.
Pattern ParsePattern(std::string_view text);
std::string PatternText(const Pattern& pattern); // the rows, each ending in a line break

// The game's own geometry of a grid: `solid` holds one flag per cell in board order.
puzzle::GridShape ShapeOf(const std::vector<bool>& solid, int size);
puzzle::GridShape ShapeOf(const Pattern& pattern);

// The game's numbering: a letter cell gets a number when it is in the top row or the left column, or the
// cell to its left or above it is a block; 1, 2, 3… in board order. 0 for unnumbered cells.
// `solid` holds one flag per cell in board order.
std::vector<int> CellNumbers(const std::vector<bool>& solid, int size);

// Every across and down run of two or more letter cells, across first, each in board order of its start.
std::vector<Slot> FindSlots(const Pattern& pattern);

// What keeps a pattern from making a good puzzle: not 180°-symmetric, a letter cell outside an across or
// a down word, a word shorter than `minLength`, open cells not all connected. Empty when it is fine.
std::vector<std::string> PatternProblems(const Pattern& pattern, int minLength);

struct PatternShape {
    int size = 13;
    int minLength = 3;
    int maxLength = 9;
    double minBlockShare = 0.12; // share of the cells that are blocks
    double maxBlockShare = 0.22;
    int openSquare = 4;         // no openSquare × openSquare area without a block
    int solidSquare = 3;        // no solidSquare × solidSquare area of blocks (0: allowed)
    double maxShortShare = 1.0; // most of the words that may have three letters
    int maxTwoLetterWords = -1; // most words of two letters (-1: no limit); the book has few of them
    int longest = 0;            // at least one word of this many letters (0: no such wish)
    // Most of the letters that may be in one word only (0: every letter in an across and a down word).
    double maxUncheckedShare = 0.0;
    // How much chance weighs against the welcome lengths when a block pair is placed: a random share of
    // 1000 over this is added to each cut's score (smaller: more varied patterns).
    double chanceDivisor = 400.0;
};

// What keeps a pattern from the shape rules of the collections: more than `maxShortShare` of its words of
// three letters, more than `maxTwoLetterWords` of two, more than `maxUncheckedShare` of its letters in one word only, a solidSquare × solidSquare
// area of blocks, or no word of `longest` letters. Empty when it is fine.
std::vector<std::string> ShapeProblems(const Pattern& pattern, const PatternShape& shape);

// A new 180°-symmetric, fully checked pattern with words of minLength..maxLength letters; the same seed
// gives the same pattern. Throws PatternError when the shape is impossible.
Pattern GeneratePattern(const PatternShape& shape, uint64_t seed);

// A small deterministic random generator (splitmix64), the same on every compiler and platform.
class Random {
public:
    explicit Random(uint64_t seed) : m_state(seed) {}
    uint64_t Next();
    // Uniform in [0, bound); bound > 0.
    uint64_t Below(uint64_t bound);

private:
    uint64_t m_state = 0;
};

} // namespace forge
