// Block patterns: reading, numbering as the game numbers, word slots, checks and seeded generation.
#include "pattern.h"

#include <algorithm>

namespace forge {

uint64_t Random::Next() {
    m_state += 0x9E3779B97F4A7C15ULL;
    uint64_t z = m_state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

uint64_t Random::Below(uint64_t bound) {
    return Next() % bound;
}

Pattern ParsePattern(std::string_view text) {
    Pattern pattern;
    int rows = 0;
    int lineNumber = 0;
    size_t begin = 0;
    while (begin <= text.size()) {
        size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(begin, end - begin);
        begin = end + 1;
        ++lineNumber;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
            line.remove_suffix(1);
        }
        if (line.empty()) {
            continue;
        }
        if (pattern.size == 0) {
            pattern.size = static_cast<int>(line.size());
        } else if (static_cast<int>(line.size()) != pattern.size) {
            throw PatternError("line " + std::to_string(lineNumber) + ": row of " +
                               std::to_string(line.size()) + " cells, the first row has " +
                               std::to_string(pattern.size));
        }
        for (const char c : line) {
            if (c == BLOCK || c == OPEN) {
                pattern.cells += c;
            } else if (c >= 'A' && c <= 'Z') {
                pattern.cells += c;
            } else if (c >= 'a' && c <= 'z') {
                pattern.cells += static_cast<char>(c - 'a' + 'A');
            } else {
                throw PatternError("line " + std::to_string(lineNumber) + ": cell '" + std::string(1, c) +
                                   "' is neither '#' (block), '.' (open) nor a letter A-Z");
            }
        }
        ++rows;
    }
    if (pattern.size == 0) {
        throw PatternError("the pattern has no rows");
    }
    if (rows != pattern.size) {
        throw PatternError("the pattern has " + std::to_string(rows) + " rows of " +
                           std::to_string(pattern.size) + " cells; it must be square");
    }
    return pattern;
}

std::string PatternText(const Pattern& pattern) {
    std::string text;
    for (int r = 0; r < pattern.size; ++r) {
        text.append(pattern.cells, static_cast<size_t>(r * pattern.size), static_cast<size_t>(pattern.size));
        text += '\n';
    }
    return text;
}

std::vector<int> CellNumbers(const std::vector<bool>& solid, int size) {
    std::vector<int> numbers(solid.size(), 0);
    auto solidAt = [&](int r, int c) { return solid[static_cast<size_t>(r * size + c)]; };
    int next = 1;
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            if (solidAt(r, c)) {
                continue;
            }
            if (r == 0 || c == 0 || solidAt(r, c - 1) || solidAt(r - 1, c)) {
                numbers[static_cast<size_t>(r * size + c)] = next++;
            }
        }
    }
    return numbers;
}

std::vector<Slot> FindSlots(const Pattern& pattern) {
    const int n = pattern.size;
    std::vector<bool> solid;
    for (const char cell : pattern.cells) {
        solid.push_back(cell == BLOCK);
    }
    const std::vector<int> numbers = CellNumbers(solid, n);
    std::vector<Slot> slots;
    for (const Direction direction : {Direction::Across, Direction::Down}) {
        const bool across = direction == Direction::Across;
        for (int r = 0; r < n; ++r) {
            for (int c = 0; c < n; ++c) {
                const int pr = across ? r : r - 1;
                const int pc = across ? c - 1 : c;
                if (!pattern.IsOpen(r, c) || pattern.IsOpen(pr, pc)) {
                    continue;
                }
                Slot slot;
                slot.direction = direction;
                for (int rr = r, cc = c; pattern.IsOpen(rr, cc); across ? ++cc : ++rr) {
                    slot.cells.push_back(rr * n + cc);
                }
                if (slot.cells.size() >= 2) {
                    slot.number = numbers[static_cast<size_t>(slot.cells.front())];
                    slots.push_back(std::move(slot));
                }
            }
        }
    }
    return slots;
}

namespace {

// Lengths of every maximal open run in rows (across) and columns (down), with their start cells.
bool RunsWithin(const Pattern& pattern, int minLength, int maxLength) {
    const int n = pattern.size;
    for (const bool across : {true, false}) {
        for (int line = 0; line < n; ++line) {
            int run = 0;
            for (int k = 0; k <= n; ++k) {
                const bool open = k < n && (across ? pattern.IsOpen(line, k) : pattern.IsOpen(k, line));
                if (open) {
                    ++run;
                    continue;
                }
                if (run > 0 && (run < minLength || run > maxLength)) {
                    return false;
                }
                run = 0;
            }
        }
    }
    return true;
}

bool Connected(const Pattern& pattern) {
    const int n = pattern.size;
    std::vector<char> seen(pattern.cells.size(), 0);
    std::vector<int> stack;
    int open = 0;
    for (size_t i = 0; i < pattern.cells.size(); ++i) {
        if (pattern.cells[i] != BLOCK) {
            ++open;
            if (stack.empty() && open == 1) {
                stack.push_back(static_cast<int>(i));
                seen[i] = 1;
            }
        }
    }
    int reached = 0;
    while (!stack.empty()) {
        const int cell = stack.back();
        stack.pop_back();
        ++reached;
        const int r = cell / n;
        const int c = cell % n;
        const int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        for (const auto& step : steps) {
            const int rr = r + step[0];
            const int cc = c + step[1];
            if (pattern.IsOpen(rr, cc) && !seen[static_cast<size_t>(rr * n + cc)]) {
                seen[static_cast<size_t>(rr * n + cc)] = 1;
                stack.push_back(rr * n + cc);
            }
        }
    }
    return reached == open;
}

// Whether some k×k square of open cells has its top-left corner at (row, column).
bool OpenSquareAt(const Pattern& pattern, int row, int column, int k) {
    for (int r = row; r < row + k; ++r) {
        for (int c = column; c < column + k; ++c) {
            if (!pattern.IsOpen(r, c)) {
                return false;
            }
        }
    }
    return true;
}

// Whether the cell lies in a k×k square of open cells: such blocks of long stacked words are what a
// modest word list cannot fill.
bool InOpenSquare(const Pattern& pattern, int cell, int k) {
    const int r = cell / pattern.size;
    const int c = cell % pattern.size;
    for (int top = r - k + 1; top <= r; ++top) {
        for (int left = c - k + 1; left <= c; ++left) {
            if (top >= 0 && left >= 0 && OpenSquareAt(pattern, top, left, k)) {
                return true;
            }
        }
    }
    return false;
}

bool HasOpenSquare(const Pattern& pattern, int k) {
    for (int r = 0; r + k <= pattern.size; ++r) {
        for (int c = 0; c + k <= pattern.size; ++c) {
            if (OpenSquareAt(pattern, r, c, k)) {
                return true;
            }
        }
    }
    return false;
}

int Mirror(const Pattern& pattern, int cell) {
    return static_cast<int>(pattern.cells.size()) - 1 - cell;
}

} // namespace

std::vector<std::string> PatternProblems(const Pattern& pattern, int minLength) {
    std::vector<std::string> problems;
    const int n = pattern.size;
    for (int cell = 0; cell < n * n; ++cell) {
        const bool block = pattern.cells[static_cast<size_t>(cell)] == BLOCK;
        const int mirror = Mirror(pattern, cell);
        if (block != (pattern.cells[static_cast<size_t>(mirror)] == BLOCK) && cell < mirror) {
            problems.push_back("not 180-degree symmetric: cells " + std::to_string(cell / n + 1) + "-" +
                               std::to_string(cell % n + 1) + " and " + std::to_string(mirror / n + 1) + "-" +
                               std::to_string(mirror % n + 1) + " differ");
        }
    }
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            if (!pattern.IsOpen(r, c)) {
                continue;
            }
            for (const bool across : {true, false}) {
                int length = 1;
                for (int k = 1; across ? pattern.IsOpen(r, c - k) : pattern.IsOpen(r - k, c); ++k) {
                    ++length;
                }
                for (int k = 1; across ? pattern.IsOpen(r, c + k) : pattern.IsOpen(r + k, c); ++k) {
                    ++length;
                }
                if (length < minLength) {
                    problems.push_back(
                        "cell " + std::to_string(r + 1) + "-" + std::to_string(c + 1) + " is in " +
                        (length == 1 ? std::string("no ") : "a " + std::to_string(length) + "-letter ") +
                        (across ? "across" : "down") + " word (at least " + std::to_string(minLength) +
                        " letters wanted)");
                }
            }
        }
    }
    if (!Connected(pattern)) {
        problems.push_back("the open cells are not all connected");
    }
    return problems;
}

Pattern GeneratePattern(const PatternShape& shape, uint64_t seed) {
    if (shape.size < MIN_PATTERN_SIZE || shape.size > MAX_PATTERN_SIZE) {
        throw PatternError("pattern size " + std::to_string(shape.size) + " is outside " +
                           std::to_string(MIN_PATTERN_SIZE) + ".." + std::to_string(MAX_PATTERN_SIZE));
    }
    if (shape.minLength < 2 || shape.maxLength < shape.minLength || shape.maxLength > MAX_PATTERN_SIZE) {
        throw PatternError("word lengths " + std::to_string(shape.minLength) + ".." +
                           std::to_string(shape.maxLength) + " cannot be made");
    }
    const int n = shape.size;
    const int cellCount = n * n;
    Random random(seed);
    constexpr int ATTEMPTS = 5000;
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        Pattern pattern{n, std::string(static_cast<size_t>(cellCount), OPEN)};
        bool stuck = false;
        // Break every run that is too long, and every open square, with a symmetric pair of blocks that
        // leaves no short word.
        while (!stuck && (!RunsWithin(pattern, shape.minLength, shape.maxLength) ||
                          HasOpenSquare(pattern, shape.openSquare))) {
            std::vector<int> candidates;
            for (int cell = 0; cell < cellCount; ++cell) {
                if (pattern.cells[static_cast<size_t>(cell)] == BLOCK) {
                    continue;
                }
                Pattern trial = pattern;
                trial.cells[static_cast<size_t>(cell)] = BLOCK;
                trial.cells[static_cast<size_t>(Mirror(trial, cell))] = BLOCK;
                if (RunsWithin(trial, shape.minLength, MAX_PATTERN_SIZE)) {
                    candidates.push_back(cell);
                }
            }
            // Prefer cells on a run that is too long.
            std::vector<int> useful;
            for (const int cell : candidates) {
                const int r = cell / n;
                const int c = cell % n;
                int across = 1;
                int down = 1;
                for (int k = 1; pattern.IsOpen(r, c - k); ++k) {
                    ++across;
                }
                for (int k = 1; pattern.IsOpen(r, c + k); ++k) {
                    ++across;
                }
                for (int k = 1; pattern.IsOpen(r - k, c); ++k) {
                    ++down;
                }
                for (int k = 1; pattern.IsOpen(r + k, c); ++k) {
                    ++down;
                }
                if (across > shape.maxLength || down > shape.maxLength ||
                    InOpenSquare(pattern, cell, shape.openSquare)) {
                    useful.push_back(cell);
                }
            }
            if (useful.empty()) {
                stuck = true;
                break;
            }
            const int cell = useful[random.Below(useful.size())];
            pattern.cells[static_cast<size_t>(cell)] = BLOCK;
            pattern.cells[static_cast<size_t>(Mirror(pattern, cell))] = BLOCK;
        }
        if (stuck) {
            continue;
        }
        // Add pairs at random until the grid has enough blocks.
        int blocks = static_cast<int>(std::count(pattern.cells.begin(), pattern.cells.end(), BLOCK));
        for (int tries = 0; blocks < shape.minBlockShare * cellCount && tries < 4 * cellCount; ++tries) {
            const int cell = static_cast<int>(random.Below(static_cast<uint64_t>(cellCount)));
            if (pattern.cells[static_cast<size_t>(cell)] == BLOCK) {
                continue;
            }
            Pattern trial = pattern;
            trial.cells[static_cast<size_t>(cell)] = BLOCK;
            trial.cells[static_cast<size_t>(Mirror(trial, cell))] = BLOCK;
            if (RunsWithin(trial, shape.minLength, shape.maxLength) &&
                !HasOpenSquare(trial, shape.openSquare) && Connected(trial)) {
                pattern = std::move(trial);
                blocks = static_cast<int>(std::count(pattern.cells.begin(), pattern.cells.end(), BLOCK));
            }
        }
        if (blocks < shape.minBlockShare * cellCount || blocks > shape.maxBlockShare * cellCount ||
            !Connected(pattern)) {
            continue;
        }
        return pattern;
    }
    throw PatternError("no " + std::to_string(n) + "x" + std::to_string(n) + " pattern with words of " +
                       std::to_string(shape.minLength) + ".." + std::to_string(shape.maxLength) +
                       " letters and " + std::to_string(static_cast<int>(shape.minBlockShare * 100)) + "-" +
                       std::to_string(static_cast<int>(shape.maxBlockShare * 100)) + "% blocks was found");
}

} // namespace forge
