// Block patterns: reading, numbering as the game numbers, word slots, checks and seeded generation.
#include "pattern.h"

#include <algorithm>
#include <bit>
#include <optional>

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
        shape.AddCell(cell == BLOCK);
    }
    return shape;
}

std::vector<int> CellNumbers(const std::vector<bool>& solid, int size) {
    const std::vector<int32_t> numbers = ShapeOf(solid, size).CellNumbers();
    return {numbers.begin(), numbers.end()};
}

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

// Lengths of every maximal open run in rows (across) and columns (down), with their start cells.
// A run of one cell (a letter in no word of that direction) counts as fine when `singles` is set.
bool RunsWithin(const Pattern& pattern, int minLength, int maxLength, bool singles = false) {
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
                if (run > 0 && !(singles && run == 1) && (run < minLength || run > maxLength)) {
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

bool HasSolidSquare(const Pattern& pattern, int k) {
    if (k <= 0) {
        return false;
    }
    for (int r = 0; r + k <= pattern.size; ++r) {
        for (int c = 0; c + k <= pattern.size; ++c) {
            bool solid = true;
            for (int i = 0; i < k * k && solid; ++i) {
                solid = pattern.IsBlock(r + i / k, c + i % k);
            }
            if (solid) {
                return true;
            }
        }
    }
    return false;
}

// The lengths of all words (runs of two or more open cells), across and down.
std::vector<int> WordLengths(const Pattern& pattern) {
    std::vector<int> lengths;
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
                if (run >= 2) {
                    lengths.push_back(run);
                }
                run = 0;
            }
        }
    }
    return lengths;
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

std::vector<std::string> ShapeProblems(const Pattern& pattern, const PatternShape& shape) {
    std::vector<std::string> problems;
    const std::vector<int> lengths = WordLengths(pattern);
    const auto shortWords = std::count(lengths.begin(), lengths.end(), 3);
    if (!lengths.empty() &&
        static_cast<double>(shortWords) > shape.maxShortShare * static_cast<double>(lengths.size())) {
        problems.push_back(std::to_string(shortWords) + " of " + std::to_string(lengths.size()) +
                           " words have three letters");
    }
    int unchecked = 0;
    int open = 0;
    for (int r = 0; r < pattern.size; ++r) {
        for (int c = 0; c < pattern.size; ++c) {
            if (pattern.IsOpen(r, c)) {
                ++open;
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
    if (shape.longest > 0 && std::find_if(lengths.begin(), lengths.end(), [&](int length) {
                                 return length >= shape.longest;
                             }) == lengths.end()) {
        problems.push_back("no word of " + std::to_string(shape.longest) + " letters");
    }
    return problems;
}

namespace {

// The ways to break a line of n cells with blocks into runs of none, one letter (a letter the other
// direction crosses) or minLength..maxLength letters; each way is a bit mask of its block positions.
// `allowed` masks the positions that may take a block, `fixed` those that hold one already.
std::vector<uint32_t> LineBreaks(int n, int minLength, int maxLength, uint32_t allowed, uint32_t fixed) {
    std::vector<uint32_t> ways;
    const uint32_t free = allowed & ~fixed;
    // Every subset of the free positions, with the fixed ones added.
    for (uint32_t subset = free;; subset = (subset - 1) & free) {
        const uint32_t blocks = subset | fixed;
        bool fine = true;
        int run = 0;
        for (int p = 0; p <= n && fine; ++p) {
            if (p < n && !(blocks & (uint32_t{1} << p))) {
                ++run;
                continue;
            }
            fine = run <= 1 || (run >= minLength && run <= maxLength);
            run = 0;
        }
        if (fine) {
            ways.push_back(blocks);
        }
        if (subset == 0) {
            break;
        }
    }
    return ways;
}

uint32_t MirroredMask(uint32_t mask, int n) {
    uint32_t mirrored = 0;
    for (int p = 0; p < n; ++p) {
        if (mask & (uint32_t{1} << p)) {
            mirrored |= uint32_t{1} << (n - 1 - p);
        }
    }
    return mirrored;
}

// Every letter is in at least one word of `minLength` letters or more.
bool EveryLetterInAWord(const Pattern& pattern, int minLength) {
    const int n = pattern.size;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            if (!pattern.IsOpen(r, c)) {
                continue;
            }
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
            if (across < minLength && down < minLength) {
                return false;
            }
        }
    }
    return true;
}

Pattern GenerateLattice(const PatternShape& shape, uint64_t seed) {
    const int n = shape.size;
    if (n % 2 == 0) {
        throw PatternError("a lattice pattern needs an odd size, not " + std::to_string(n));
    }
    const uint32_t everywhere = (uint32_t{1} << n) - 1;
    uint32_t odd = 0;
    for (int p = 1; p < n; p += 2) {
        odd |= uint32_t{1} << p;
    }
    Random random(seed);
    // Ways with fewer blocks are likelier (long words, few letters left uncrossed); a way that also blocks
    // crossed letters (even positions) gives the words of even length.
    auto weight = [&](uint32_t way, uint32_t fixed) {
        const int extra = std::popcount(way & ~fixed);
        return uint64_t{1} << (2 * (8 - std::min(extra, 8)));
    };
    auto pick = [&](const std::vector<uint32_t>& ways, uint32_t fixed,
                    bool symmetric) -> std::optional<uint32_t> {
        uint64_t total = 0;
        for (const uint32_t way : ways) {
            if (!symmetric || MirroredMask(way, n) == way) {
                total += weight(way, fixed);
            }
        }
        if (total == 0) {
            return std::nullopt;
        }
        uint64_t at = random.Below(total);
        for (const uint32_t way : ways) {
            if (symmetric && MirroredMask(way, n) != way) {
                continue;
            }
            if (at < weight(way, fixed)) {
                return way;
            }
            at -= weight(way, fixed);
        }
        return std::nullopt;
    };
    const std::vector<uint32_t> rowWays = LineBreaks(n, shape.minLength, shape.maxLength, everywhere, 0);
    constexpr int ATTEMPTS = 2000;
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        Pattern pattern{n, std::string(static_cast<size_t>(n * n), OPEN)};
        auto set = [&](int r, int c) { pattern.cells[static_cast<size_t>(r * n + c)] = BLOCK; };
        for (int r = 1; r < n; r += 2) {
            for (int c = 1; c < n; c += 2) {
                set(r, c);
            }
        }
        // Rows 0, 2, ... hold the across words: each row and its mirror break the same way, turned round.
        bool fine = true;
        for (int line = 0; line <= (n - 1) / 2 && fine; line += 2) {
            const std::optional<uint32_t> way = pick(rowWays, 0, line == n - 1 - line);
            fine = way.has_value();
            for (int p = 0; fine && p < n; ++p) {
                if (*way & (uint32_t{1} << p)) {
                    set(line, p);
                    set(n - 1 - line, n - 1 - p);
                }
            }
        }
        // Columns 0, 2, ... hold the down words, around the blocks the rows put in them; more blocks only
        // between crossings.
        for (int line = 0; line <= (n - 1) / 2 && fine; line += 2) {
            uint32_t fixed = 0;
            for (int p = 0; p < n; p += 2) {
                if (pattern.IsBlock(p, line)) {
                    fixed |= uint32_t{1} << p;
                }
            }
            const std::optional<uint32_t> way =
                pick(LineBreaks(n, shape.minLength, shape.maxLength, odd | fixed, fixed), fixed,
                     line == n - 1 - line);
            fine = way.has_value();
            for (int p = 0; fine && p < n; ++p) {
                if (*way & (uint32_t{1} << p)) {
                    set(p, line);
                    set(n - 1 - p, n - 1 - line);
                }
            }
        }
        if (fine && EveryLetterInAWord(pattern, shape.minLength) && Connected(pattern) &&
            ShapeProblems(pattern, shape).empty()) {
            return pattern;
        }
    }
    throw PatternError("no " + std::to_string(n) + "x" + std::to_string(n) +
                       " lattice pattern with words of " + std::to_string(shape.minLength) + ".." +
                       std::to_string(shape.maxLength) + " letters was found");
}

} // namespace

Pattern GeneratePattern(const PatternShape& shape, uint64_t seed) {
    if (shape.size < MIN_PATTERN_SIZE || shape.size > MAX_PATTERN_SIZE) {
        throw PatternError("pattern size " + std::to_string(shape.size) + " is outside " +
                           std::to_string(MIN_PATTERN_SIZE) + ".." + std::to_string(MAX_PATTERN_SIZE));
    }
    if (shape.minLength < 2 || shape.maxLength < shape.minLength || shape.maxLength > MAX_PATTERN_SIZE) {
        throw PatternError("word lengths " + std::to_string(shape.minLength) + ".." +
                           std::to_string(shape.maxLength) + " cannot be made");
    }
    if (shape.lattice) {
        return GenerateLattice(shape, seed);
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
        const bool singles = shape.maxUncheckedShare > 0;
        while (!stuck && (!RunsWithin(pattern, shape.minLength, shape.maxLength, singles) ||
                          HasOpenSquare(pattern, shape.openSquare))) {
            std::vector<int> candidates;
            for (int cell = 0; cell < cellCount; ++cell) {
                if (pattern.cells[static_cast<size_t>(cell)] == BLOCK) {
                    continue;
                }
                Pattern trial = pattern;
                trial.cells[static_cast<size_t>(cell)] = BLOCK;
                trial.cells[static_cast<size_t>(Mirror(trial, cell))] = BLOCK;
                if (RunsWithin(trial, shape.minLength, MAX_PATTERN_SIZE, singles)) {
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
            // Among them, the cells that leave the fewest three-letter words: short words are what a
            // family word list has fewest of.
            if (shape.maxShortShare < 1.0) {
                std::vector<int> shortest;
                long fewest = 0;
                for (const int cell : useful) {
                    Pattern trial = pattern;
                    trial.cells[static_cast<size_t>(cell)] = BLOCK;
                    trial.cells[static_cast<size_t>(Mirror(trial, cell))] = BLOCK;
                    const std::vector<int> lengths = WordLengths(trial);
                    const long shortWords = std::count(lengths.begin(), lengths.end(), 3);
                    if (shortest.empty() || shortWords < fewest) {
                        shortest.clear();
                        fewest = shortWords;
                    }
                    if (shortWords == fewest) {
                        shortest.push_back(cell);
                    }
                }
                useful = std::move(shortest);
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
            if (RunsWithin(trial, shape.minLength, shape.maxLength, singles) &&
                !HasOpenSquare(trial, shape.openSquare) && ShapeProblems(trial, shape).empty() &&
                Connected(trial)) {
                pattern = std::move(trial);
                blocks = static_cast<int>(std::count(pattern.cells.begin(), pattern.cells.end(), BLOCK));
            }
        }
        if (blocks < shape.minBlockShare * cellCount || blocks > shape.maxBlockShare * cellCount ||
            !Connected(pattern) || !ShapeProblems(pattern, shape).empty()) {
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
