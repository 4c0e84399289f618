// The grid's geometry: cells, runs and the game's numbering.
#include "puzzle/grid_shape.h"

#include "platform/utf8.h"

#include <algorithm>

namespace puzzle {

GridShape::GridShape(int32_t size) : m_size(std::max<int32_t>(size, 0)) {}

GridShape GridShape::FromGrid(int32_t size, std::string_view gridText,
                              std::optional<std::string_view> solidMark) {
    GridShape shape(size);
    const int64_t cells = static_cast<int64_t>(shape.m_size) * shape.m_size;
    // Never more room than the text can fill: a file may claim a size of millions.
    shape.m_solid.reserve(
        static_cast<size_t>(std::min<int64_t>(cells, static_cast<int64_t>(gridText.size()))));
    size_t offset = 0;
    for (int64_t k = 0; k < cells && offset < gridText.size(); ++k) {
        const std::string_view character = platform::NextCodePoint(gridText, offset);
        shape.m_solid.push_back(solidMark && character == *solidMark ? 1 : 0);
    }
    return shape;
}

void GridShape::AddCell(bool solid) {
    if (!IsFull()) {
        m_solid.push_back(solid ? 1 : 0);
    }
}

CellRun GridShape::RunThrough(int32_t row, int32_t column, bool across) const {
    if (row < 0 || column < 0 || row >= m_size || column >= m_size) {
        return {};
    }
    const RunReach reach =
        ReachThrough(row, column, across, [this](int32_t r, int32_t c) { return IsLetterAt(r, c); });
    const int32_t first = across ? row * m_size + column - reach.before : (row - reach.before) * m_size + column;
    return {first, reach.length, across ? 1 : m_size};
}

int32_t GridShape::NextLetterCell(int32_t row, int32_t column, int32_t rowStep, int32_t columnStep) const {
    if (rowStep == 0 && columnStep == 0) {
        return -1;
    }
    for (;;) {
        row += rowStep;
        column += columnStep;
        const int32_t index = IndexOf(row, column);
        if (index < 0) {
            return -1;
        }
        if (!IsSolid(index)) {
            return index;
        }
    }
}

int32_t GridShape::FirstLetterCell() const {
    const auto letter = std::find(m_solid.begin(), m_solid.end(), uint8_t{0});
    return letter == m_solid.end() ? -1 : static_cast<int32_t>(letter - m_solid.begin());
}

std::vector<WordStart> GridShape::WordStarts() const {
    // The board's own pass, rule by rule, for the start marks it leaves: the numbers alone follow
    // the plain rule (top row, left column, solid to the left or above).
    std::vector<WordStart> starts;
    const int32_t count = CellCount();
    std::vector<uint8_t> dealtWith(m_solid.size(), 0);
    int32_t next = 1;
    for (int32_t index = 0; index < count; ++index) {
        if (dealtWith[static_cast<size_t>(index)] != 0) {
            continue;
        }
        const int32_t row = index / m_size;
        const int32_t column = index % m_size;
        const bool letter = !IsSolid(index);
        if (letter && row == 0) {
            starts.push_back({index, next++, true, false, false});
        } else if (letter && column == 0) {
            starts.push_back({index, next++, false, true, false});
        } else if (!letter) {
            if (index + 1 >= count || IsSolid(index + 1)) {
                continue;
            }
            // The letter after a solid cell starts a word: numbered now, marked by the cell after it.
            WordStart start{index + 1, next++, false, false, true};
            if (index + 2 < count) {
                start.isAcrossStartWord = !IsSolid(index + 2);
                start.isDownStartWord = IsSolid(index + 2);
            } else {
                // The grid's last cell: its across run is one letter, so a tap on it goes down.
                start.isDownStartWord = true;
            }
            starts.push_back(start);
            dealtWith[static_cast<size_t>(index + 1)] = 1;
        } else if (IsSolid(index - m_size)) {
            starts.push_back({index, next++, true, false, false});
        }
        dealtWith[static_cast<size_t>(index)] = 1;
    }
    return starts;
}

std::vector<int32_t> GridShape::CellNumbers() const {
    std::vector<int32_t> numbers(m_solid.size(), 0);
    for (const WordStart& start : WordStarts()) {
        numbers[static_cast<size_t>(start.cell)] = start.number;
    }
    return numbers;
}

std::vector<CellRun> GridShape::Words(bool across, int32_t minLength) const {
    std::vector<CellRun> words;
    const int32_t count = CellCount();
    for (int32_t index = 0; index < count; ++index) {
        const int32_t row = index / m_size;
        const int32_t column = index % m_size;
        if (IsSolid(index) || IsLetterAt(across ? row : row - 1, across ? column - 1 : column)) {
            continue;
        }
        const CellRun run = RunThrough(row, column, across);
        if (run.length >= std::max<int32_t>(minLength, 1)) {
            words.push_back(run);
        }
    }
    return words;
}

} // namespace puzzle
