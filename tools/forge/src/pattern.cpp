// Block patterns: reading, numbering as the game numbers, word slots, checks and seeded generation.
#include "pattern.h"

#include <algorithm>
#include <optional>

namespace forge {

// Reads, judges and generates square crossword patterns, held as one string of cells row by row.
// GeneratePattern starts from an open grid, adds blocks in pairs half a turn apart and returns the
// first grid that passes Connected and ShapeProblems; ParsePattern takes one from text instead.
// ShapeOf turns a pattern into a puzzle::GridShape, which finds the words and numbers for
// FindSlots and the checks. Random is the SplitMix64 generator: its one 64-bit state moves by a
// fixed step that wraps on overflow, so a seed repeats its grid. The two problem functions return
// messages, an empty list meaning none, where parsing and generating throw.
uint64_t Random::Next() {
    m_state += 0x9E3779B97F4A7C15ULL;
    uint64_t z = m_state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Gives 0 to bound - 1. The bound must not be 0, as it is the divisor.
uint64_t Random::Below(uint64_t bound) {
    return Next() % bound;
}

Pattern ParsePattern(std::string_view text) {
    Pattern pattern;
    int rows = 0;
    int lineNumber = 0;
    size_t begin = 0;
    // After a final newline begin equals text.size(); that turn sees an empty line, and then begin
    // is one past the size and the loop ends.
    while (begin <= text.size()) {
        size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(begin, end - begin);
        begin = end + 1;
        ++lineNumber;
        // Trailing spaces and the '\r' of Windows line ends would otherwise count as cells. Spaces
        // at the front are not removed and are refused below.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
            line.remove_suffix(1);
        }
        // Blank lines are skipped after lineNumber has gone up, so messages give the line as an
        // editor shows it.
        if (line.empty()) {
            continue;
        }
        // Size 0 means no row has been read yet, as empty lines do not get this far. The first row
        // sets the width for the rest.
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
                // Letters are stored in capitals: 'c' becomes 'C'. A cell with a letter counts as
                // open in the code below, which tests for BLOCK.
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
    // Each row already has pattern.size cells, so comparing the number of rows is enough. From
    // here on cells holds size * size characters, which Mirror and the index sums rely on.
    if (rows != pattern.size) {
        throw PatternError("the pattern has " + std::to_string(rows) + " rows of " +
                           std::to_string(pattern.size) + " cells; it must be square");
    }
    return pattern;
}

// One line per row, each with its newline, in the form ParsePattern reads back.
std::string PatternText(const Pattern& pattern) {
    std::string text;
    for (int r = 0; r < pattern.size; ++r) {
        text.append(pattern.cells, static_cast<size_t>(r * pattern.size), static_cast<size_t>(pattern.size));
        text += '\n';
    }
    return text;
}

puzzle::GridShape ShapeOf(const std::vector<bool>& solid, int size) {
    puzzle::GridShape shape(size);
    for (const bool cell : solid) {
        shape.AddCell(cell);
    }
    return shape;
}

puzzle::GridShape ShapeOf(const Pattern& pattern) {
    puzzle::GridShape shape(pattern.size);
    for (const char cell : pattern.cells) {
        // Anything but a block is open here, letters included, so a pattern with given letters has
        // the same words as one without.
        shape.AddCell(cell == BLOCK);
    }
    return shape;
}

std::vector<int> CellNumbers(const std::vector<bool>& solid, int size) {
    const std::vector<int32_t> numbers = ShapeOf(solid, size).CellNumbers();
    return {numbers.begin(), numbers.end()};
}

// Lists the across words first, then the down words, leaving out runs of a single cell. A fully
// open 3x3 grid gives three of each, and the across and down words starting in the top left cell
// share its number.
std::vector<Slot> FindSlots(const Pattern& pattern) {
    const puzzle::GridShape shape = ShapeOf(pattern);
    const std::vector<int32_t> numbers = shape.CellNumbers();
    std::vector<Slot> slots;
    for (const Direction direction : {Direction::Across, Direction::Down}) {
        for (const puzzle::CellRun& run : shape.Words(direction == Direction::Across, 2)) {
            Slot slot;
            slot.direction = direction;
            for (int32_t k = 0; k < run.length; ++k) {
                slot.cells.push_back(run.At(k));
            }
            slot.number = numbers[static_cast<size_t>(run.first)];
            slots.push_back(std::move(slot));
        }
    }
    return slots;
}

namespace {


// Walks from the first open cell to its open neighbours and compares the cells reached with the
// cells counted. A grid without open cells counts as connected, 0 against 0.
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
            // rr and cc can be -1 or n here, so IsOpen has to answer false outside the grid before
            // seen is indexed.
            if (pattern.IsOpen(rr, cc) && !seen[static_cast<size_t>(rr * n + cc)]) {
                // Marked when pushed, not when popped; otherwise two neighbours could push the
                // same cell and reached would count it twice.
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

// Per cell, whether it lies in a k×k square of open cells: such blocks of long stacked words are what a
// modest word list cannot fill. Each square is looked at once, not once for every cell in it.
std::vector<char> CellsInOpenSquares(const Pattern& pattern, int k) {
    const int n = pattern.size;
    std::vector<char> inSquare(pattern.cells.size(), 0);
    // The bounds keep the square inside the grid: for n = 5 and k = 4 the corner can be at 0 or 1.
    // A k of 0 or above n marks nothing.
    for (int top = 0; top + k <= n; ++top) {
        for (int left = 0; left + k <= n; ++left) {
            if (!OpenSquareAt(pattern, top, left, k)) {
                continue;
            }
            for (int r = top; r < top + k; ++r) {
                std::fill_n(inSquare.begin() + r * n + left, k, 1);
            }
        }
    }
    return inSquare;
}


bool HasSolidSquare(const Pattern& pattern, int k) {
    // A size of 0 or less switches the rule off.
    if (k <= 0) {
        return false;
    }
    for (int r = 0; r + k <= pattern.size; ++r) {
        for (int c = 0; c + k <= pattern.size; ++c) {
            bool solid = true;
            for (int i = 0; i < k * k && solid; ++i) {
                // One counter runs over the square: for k = 2, i = 3 is one row down and one
                // column right.
                solid = pattern.IsBlock(r + i / k, c + i % k);
            }
            if (solid) {
                return true;
            }
        }
    }
    return false;
}

// The length of the open run through an open cell (row, column) in one direction, the cell counted:
// the board's own walk, over the pattern as it is being cut.
int OpenRunThrough(const Pattern& pattern, int row, int column, bool across) {
    return puzzle::ReachThrough(row, column, across, [&pattern](int r, int c) { return pattern.IsOpen(r, c); })
        .length;
}

// The lengths of all words (runs of two or more open cells), across and down.
std::vector<int> WordLengths(const Pattern& pattern) {
    const puzzle::GridShape shape = ShapeOf(pattern);
    std::vector<int> lengths;
    for (const bool across : {true, false}) {
        for (const puzzle::CellRun& run : shape.Words(across, 2)) {
            lengths.push_back(run.length);
        }
    }
    return lengths;
}

// The cell half a turn away. In a 5x5 grid cell 7 (row 1, column 2, from 0) goes to 24 - 7 = 17
// (row 3, column 2), and the middle cell 12 to itself.
int Mirror(const Pattern& pattern, int cell) {
    return static_cast<int>(pattern.cells.size()) - 1 - cell;
}

} // namespace

// Checks symmetry, word lengths in both directions and connection, and goes on after a problem so
// that the list is complete.
std::vector<std::string> PatternProblems(const Pattern& pattern, int minLength) {
    std::vector<std::string> problems;
    const int n = pattern.size;
    for (int cell = 0; cell < n * n; ++cell) {
        const bool block = pattern.cells[static_cast<size_t>(cell)] == BLOCK;
        const int mirror = Mirror(pattern, cell);
        // The test cell < mirror reports a pair once rather than from both ends.
        if (block != (pattern.cells[static_cast<size_t>(mirror)] == BLOCK) && cell < mirror) {
            problems.push_back("not 180-degree symmetric: cells " + std::to_string(cell / n + 1) + "-" +
                               std::to_string(cell % n + 1) + " and " + std::to_string(mirror / n + 1) + "-" +
                               std::to_string(mirror % n + 1) + " differ");
        }
    }
    const puzzle::GridShape shape = ShapeOf(pattern);
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            if (!pattern.IsOpen(r, c)) {
                continue;
            }
            for (const bool across : {true, false}) {
                const int length = shape.RunThrough(r, c, across).length;
                // Done per cell, so with minLength 3 a two-letter word is listed twice, once for
                // each of its cells. A length of 1 means the cell has no word in that direction.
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

std::vector<std::string> ShapeProblems(const Pattern& pattern, const PatternShape& shape) {
    std::vector<std::string> problems;
    const std::vector<int> lengths = WordLengths(pattern);
    const auto shortWords = std::count(lengths.begin(), lengths.end(), 3);
    // The limit itself is still allowed: with a share of 0.25 and 40 words, 10 words of three
    // letters pass and 11 do not.
    if (!lengths.empty() &&
        static_cast<double>(shortWords) > shape.maxShortShare * static_cast<double>(lengths.size())) {
        problems.push_back(std::to_string(shortWords) + " of " + std::to_string(lengths.size()) +
                           " words have three letters");
    }
    const auto twoLetterWords = std::count(lengths.begin(), lengths.end(), 2);
    // A negative limit switches this rule off, while 0 allows no two-letter word.
    if (shape.maxTwoLetterWords >= 0 && twoLetterWords > shape.maxTwoLetterWords) {
        problems.push_back(std::to_string(twoLetterWords) + " words of two letters (at most " +
                           std::to_string(shape.maxTwoLetterWords) + ")");
    }
    int unchecked = 0;
    int open = 0;
    for (int r = 0; r < pattern.size; ++r) {
        for (int c = 0; c < pattern.size; ++c) {
            if (pattern.IsOpen(r, c)) {
                ++open;
                // One open neighbour to the left or right is enough for an across word of two or
                // more letters, so the full run need not be walked.
                const bool across = pattern.IsOpen(r, c - 1) || pattern.IsOpen(r, c + 1);
                const bool down = pattern.IsOpen(r - 1, c) || pattern.IsOpen(r + 1, c);
                unchecked += across && down ? 0 : 1;
            }
        }
    }
    if (unchecked > shape.maxUncheckedShare * open) {
        problems.push_back(std::to_string(unchecked) + " of " + std::to_string(open) +
                           " letters are in one word only");
    }
    if (HasSolidSquare(pattern, shape.solidSquare)) {
        problems.push_back("a " + std::to_string(shape.solidSquare) + "x" +
                           std::to_string(shape.solidSquare) + " area of blocks");
    }
    // A longer word also meets the demand, and a longest of 0 switches it off.
    if (shape.longest > 0 && std::find_if(lengths.begin(), lengths.end(), [&](int length) {
                                 return length >= shape.longest;
                             }) == lengths.end()) {
        problems.push_back("no word of " + std::to_string(shape.longest) + " letters");
    }
    return problems;
}

namespace {

// How welcome a word of this length is in a grid of words of up to `longest` letters: the book has the
// most answers of five to seven letters and fewest of two.
double LengthWeight(int length, int longest) {
    // A piece of length 0 means the block stands at the edge or beside another block, which
    // neither helps nor hurts.
    if (length == 0) {
        return 0;
    }
    if (length > longest) {
        return 0.5; // still to be broken
    }
    // There are entries for lengths 0 to 15. Longer runs must have returned above, so `longest`
    // must not go over 15.
    static constexpr double WEIGHTS[] = {0, -9, -4, -1.5, 0, 1, 1.2, 1, 0.8, 0.6, 0.4, 0.2, 0, 0, 0, 0};
    return WEIGHTS[length];
}

// The runs a block at (row, column) cuts, across and down: fine when no piece is a single letter (a
// letter in no word of that direction). The score says how welcome the pieces' lengths are.
bool CutScore(const Pattern& pattern, int row, int column, int longest, double& score) {
    score = 0;
    for (const bool across : {true, false}) {
        int before = 0;
        // The cell itself is not tested, just its neighbours outwards, and the walk ends at a
        // block or where IsOpen is false at the edge.
        for (int k = 1; across ? pattern.IsOpen(row, column - k) : pattern.IsOpen(row - k, column); ++k) {
            ++before;
        }
        int after = 0;
        for (int k = 1; across ? pattern.IsOpen(row, column + k) : pattern.IsOpen(row + k, column); ++k) {
            ++after;
        }
        if (before == 1 || after == 1) {
            // The score is unfinished at this point, so callers must not use it after false.
            return false;
        }
        // The gain is the weight of the two pieces less that of the run they replace. With a
        // longest of 11, cutting a run of 13 into 6 and 6 gives 1.2 + 1.2 - 0.5 = 1.9, and into 5
        // and 7 gives 1.5.
        score += LengthWeight(before, longest) + LengthWeight(after, longest) - LengthWeight(before + after + 1, longest);
    }
    return true;
}

// Setting both cells together keeps the grid symmetric after each step. For the middle cell of an
// odd grid both writes hit the same cell.
void SetBlockPair(Pattern& pattern, int cell) {
    pattern.cells[static_cast<size_t>(cell)] = BLOCK;
    pattern.cells[pattern.cells.size() - 1 - static_cast<size_t>(cell)] = BLOCK;
}

// Whether a block pair at `cell` and its mirror leaves no letter alone in a run and no solid square.
bool PairFits(const Pattern& pattern, int cell, const PatternShape& shape, double& score) {
    const int n = pattern.size;
    const int mirror = n * n - 1 - cell;
    // Testing one cell is enough, as blocks are placed in mirrored pairs and the other cell is
    // then in the same state.
    if (pattern.cells[static_cast<size_t>(cell)] == BLOCK) {
        return false;
    }
    Pattern trial = pattern;
    trial.cells[static_cast<size_t>(cell)] = BLOCK;
    double first = 0;
    if (!CutScore(pattern, cell / n, cell % n, shape.maxLength, first)) {
        return false;
    }
    double second = 0;
    // The mirror is judged with the first block already in place, since both may cut the same run.
    // In a 9x9 grid, columns 3 and 5 of the middle row each look fine alone, but together they
    // leave column 4 by itself. The middle cell is its own mirror and is scored once.
    if (mirror != cell && !CutScore(trial, mirror / n, mirror % n, shape.maxLength, second)) {
        return false;
    }
    // Set before the search for solid squares, so that a square formed by both new blocks is
    // found.
    trial.cells[static_cast<size_t>(mirror)] = BLOCK;
    // No solid square around either block.
    const int k = shape.solidSquare;
    for (const int at : {cell, mirror}) {
        if (k <= 0) {
            break;
        }
        // Looks just at squares that contain the new block: for k = 3 and row 4 the top can be 2,
        // 3 or 4. Earlier blocks were tested when they were placed.
        for (int top = at / n - k + 1; top <= at / n; ++top) {
            for (int left = at % n - k + 1; left <= at % n; ++left) {
                if (top < 0 || left < 0 || top + k > n || left + k > n) {
                    continue;
                }
                bool solid = true;
                for (int i = 0; i < k * k && solid; ++i) {
                    solid = trial.IsBlock(top + i / k, left + i % k);
                }
                if (solid) {
                    return false;
                }
            }
        }
    }
    score = first + second;
    return true;
}

} // namespace

Pattern GeneratePattern(const PatternShape& shape, uint64_t seed) {
    if (shape.size < MIN_PATTERN_SIZE || shape.size > MAX_PATTERN_SIZE) {
        throw PatternError("pattern size " + std::to_string(shape.size) + " is outside " +
                           std::to_string(MIN_PATTERN_SIZE) + ".." + std::to_string(MAX_PATTERN_SIZE));
    }
    // CutScore prevents pieces of one letter and no others, so a minimum other than 2 could not be
    // kept. The upper limit also keeps LengthWeight inside its table.
    if (shape.minLength != 2 || shape.maxLength < 3 || shape.maxLength > MAX_PATTERN_SIZE) {
        throw PatternError("word lengths " + std::to_string(shape.minLength) + ".." +
                           std::to_string(shape.maxLength) + " cannot be made (patterns have words of 2 to 3 or more)");
    }
    const int n = shape.size;
    const int cellCount = n * n;
    Random random(seed);
    constexpr int ATTEMPTS = 40;
    // The attempts share one Random, so each goes on in its sequence and takes other choices than
    // the last. The whole run still follows from the seed.
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        Pattern pattern{n, std::string(static_cast<size_t>(cellCount), OPEN)};
        // Break every run that is too long, and every open square, with a symmetric pair of blocks that
        // leaves no letter alone; the cut that leaves the most welcome lengths, with some chance.
        bool stuck = false;
        // Ends because each turn either blocks at least one more open cell or leaves the loop.
        for (;;) {
            std::vector<int> needing;
            const std::vector<char> inOpenSquare = CellsInOpenSquares(pattern, shape.openSquare);
            for (int cell = 0; cell < cellCount; ++cell) {
                const int r = cell / n;
                const int c = cell % n;
                if (pattern.IsOpen(r, c) &&
                    (OpenRunThrough(pattern, r, c, true) > shape.maxLength ||
                     OpenRunThrough(pattern, r, c, false) > shape.maxLength ||
                     inOpenSquare[static_cast<size_t>(cell)])) {
                    needing.push_back(cell);
                }
            }
            if (needing.empty()) {
                break;
            }
            int best = -1;
            double bestScore = 0;
            for (const int cell : needing) {
                double score = 0;
                if (PairFits(pattern, cell, shape, score)) {
                    // Chance added to the score: with a divisor of 1000 it is 0 to 0.999, and a
                    // larger divisor makes it weaker. A number is drawn just for cells that fit,
                    // so a change to PairFits or to the order of the cells changes the grid a seed
                    // gives.
                    score += static_cast<double>(random.Below(1000)) / shape.chanceDivisor;
                    if (best < 0 || score > bestScore) {
                        best = cell;
                        bestScore = score;
                    }
                }
            }
            if (best < 0) {
                // No block is ever taken back within an attempt, so a run that cannot be cut means
                // starting over with an open grid.
                stuck = true;
                break;
            }
            SetBlockPair(pattern, best);
        }
        if (stuck) {
            continue;
        }
        // Then pairs at random, where they cut welcome lengths, until the grid has enough blocks.
        int blocks = static_cast<int>(std::count(pattern.cells.begin(), pattern.cells.end(), BLOCK));
        // The number of tries is limited because fitting cells may run out. A 13x13 grid has 169
        // cells and gets 676 tries; a share of 0.16 asks for more than 27.04, so for 28 blocks.
        for (int tries = 0; blocks < shape.minBlockShare * cellCount && tries < 4 * cellCount; ++tries) {
            const int cell = static_cast<int>(random.Below(static_cast<uint64_t>(cellCount)));
            double score = 0;
            // The score adds up the cuts of both blocks in both directions, so a bad cut can be
            // made up for by a good one. Cutting a run of 5 into 2 and 2 alone costs 9.
            if (PairFits(pattern, cell, shape, score) && score > -1.0) {
                SetBlockPair(pattern, cell);
                // Counted afresh rather than raised by 2, since the middle cell adds a single
                // block.
                blocks = static_cast<int>(std::count(pattern.cells.begin(), pattern.cells.end(), BLOCK));
            }
        }
        bool isolated = false;
        for (int cell = 0; cell < cellCount && !isolated; ++cell) {
            const int r = cell / n;
            const int c = cell % n;
            isolated = pattern.IsOpen(r, c) && OpenRunThrough(pattern, r, c, true) < 2 &&
                       OpenRunThrough(pattern, r, c, false) < 2;
        }
        // The share is tested at both ends: the tries above may have run out too early, and the
        // first loop adds blocks without an upper limit.
        if (isolated || blocks < shape.minBlockShare * cellCount || blocks > shape.maxBlockShare * cellCount ||
            !Connected(pattern) || !ShapeProblems(pattern, shape).empty()) {
            continue;
        }
        return pattern;
    }
    // Reached when all the attempts have failed. The shares are shown as whole percents with the
    // rest cut off, so 0.165 reads as 16.
    throw PatternError("no " + std::to_string(n) + "x" + std::to_string(n) + " pattern with words of " +
                       std::to_string(shape.minLength) + ".." + std::to_string(shape.maxLength) + " letters and " +
                       std::to_string(static_cast<int>(shape.minBlockShare * 100)) + "-" +
                       std::to_string(static_cast<int>(shape.maxBlockShare * 100)) + "% blocks was found");
}

} // namespace forge
