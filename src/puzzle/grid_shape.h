// The shape of a square crossword grid: which cells there are, which are solid, the runs of letter
// cells through a cell and the cells where words begin with the game's numbers. A small value with
// no scene objects in it, so the board, the physical keys, the puzzle tool and the tests all read
// the one geometry.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace puzzle {

// A straight line of cells in board order: `length` cells from index `first`, each `step` after the
// one before (1 along a row, the grid's size down a column).
struct CellRun {
    int32_t first = 0;
    int32_t length = 0;
    int32_t step = 1;

    int32_t last() const { return first + (length - 1) * step; }
    int32_t At(int32_t k) const { return first + k * step; }
};

// A numbered cell, with the start marks the board gives it (they only steer a tap's direction:
// a cell marked as a down start selects its down word).
struct WordStart {
    int32_t cell = 0; // index in board order
    int32_t number = 0;
    bool isAcrossStartWord = false;
    bool isDownStartWord = false;
    // Numbered as the letter right after a solid cell: its marks come from the cell after it, and
    // the board's record of it is not marked across.
    bool afterSolid = false;
};

// How far the letter cells reach on either side of (row, column) across or down, the position itself
// counted whatever it holds: `before` cells before it and `length` in all, up to the first position
// `isLetterAt(row, column)` refuses. One walk for the board's runs and the puzzle maker's grids.
struct RunReach {
    int32_t before = 0;
    int32_t length = 1;
};
template <class IsLetterAt>
RunReach ReachThrough(int32_t row, int32_t column, bool across, IsLetterAt isLetterAt) {
    const int32_t rowStep = across ? 0 : 1;
    const int32_t columnStep = across ? 1 : 0;
    RunReach reach;
    while (isLetterAt(row - (reach.before + 1) * rowStep, column - (reach.before + 1) * columnStep)) {
        ++reach.before;
    }
    int32_t after = 0;
    while (isLetterAt(row + (after + 1) * rowStep, column + (after + 1) * columnStep)) {
        ++after;
    }
    reach.length = reach.before + 1 + after;
    return reach;
}

class GridShape {
public:
    GridShape() = default;
    // A size × size grid with no cells yet; AddCell gives them in board order.
    explicit GridShape(int32_t size);

    // The grid of a puzzle file: its code points in board order, at most size × size of them,
    // are the cells (a short text gives fewer); a cell is solid when its character equals the
    // solid mark, and nothing is solid without a mark.
    static GridShape FromGrid(int32_t size, std::string_view gridText,
                              std::optional<std::string_view> solidMark);

    // The next cell in board order; ignored once the grid is full.
    void AddCell(bool solid);

    int32_t Size() const { return m_size; }
    int32_t CellCount() const { return static_cast<int32_t>(m_solid.size()); }
    bool IsFull() const {
        return static_cast<int64_t>(m_solid.size()) == static_cast<int64_t>(m_size) * m_size;
    }

    // The cell in row `row`, column `column` (both from 0) in board order; -1 when there is none.
    int32_t IndexOf(int32_t row, int32_t column) const {
        if (row < 0 || column < 0 || row >= m_size || column >= m_size) {
            return -1;
        }
        const int64_t index = static_cast<int64_t>(row) * m_size + column;
        return index < CellCount() ? static_cast<int32_t>(index) : -1;
    }
    int32_t RowOf(int32_t index) const { return index / m_size; }
    int32_t ColumnOf(int32_t index) const { return index % m_size; }
    bool IsSolid(int32_t index) const { return m_solid[static_cast<size_t>(index)] != 0; }
    // A cell that exists and is not solid.
    bool IsLetterAt(int32_t row, int32_t column) const {
        const int32_t index = IndexOf(row, column);
        return index >= 0 && !IsSolid(index);
    }

    // The letter cells on either side of (row, column) across or down, up to (not including) the
    // first solid cell, missing cell or edge, with the position itself in the middle whatever it
    // holds. Empty when the position is off the grid.
    CellRun RunThrough(int32_t row, int32_t column, bool across) const;

    // The first letter cell from (row, column) stepping by (rowStep, columnStep), over solid cells;
    // -1 when the grid ends first.
    int32_t NextLetterCell(int32_t row, int32_t column, int32_t rowStep, int32_t columnStep) const;
    // The first letter cell in board order; -1 when every cell is solid.
    int32_t FirstLetterCell() const;

    // The numbered cells in board order, numbered 1, 2, 3… as the board numbers them: a letter
    // cell in the top row or left column, or with a solid cell to its left or above it.
    std::vector<WordStart> WordStarts() const;
    // The number of every cell in board order, 0 for none.
    std::vector<int32_t> CellNumbers() const;

    // Every run across (or down) of at least `minLength` letter cells between solid cells and
    // edges, in board order of their first cells.
    std::vector<CellRun> Words(bool across, int32_t minLength) const;

private:
    int32_t m_size = 0;
    std::vector<uint8_t> m_solid;
};

} // namespace puzzle
