// Making the day's puzzle. Days are grouped in weeks from Monday, and a day leaves out the answers of three
// letters or more of the earlier days of its week, so none comes back within the week. Every choice comes from the date through
// the forge's own seeded generator, in integer arithmetic: the same on every compiler and platform.
#include "daily/daily_puzzle.h"

#include "clue_rules.h"
#include "filler.h"
#include "pattern.h"

#include <algorithm>
#include <set>
#include <unordered_set>

namespace daily {

namespace {

constexpr int WEEKDAY_SIZE = 11;
constexpr int SUNDAY_SIZE = 13;
constexpr int SUNDAY = 6;
constexpr int EASY_TIER = 2; // the hardest tier of an easy (mudah) day
constexpr int MOST_PATTERNS = 60;      // patterns tried before the day is given up
constexpr uint64_t FILL_STEPS = 3000; // per pattern: a step limit, not a clock, so every device agrees

// FNV-1a, fixed on every platform.
uint64_t Hash(std::string_view text, uint64_t seed = 1469598103934665603ull) {
    uint64_t hash = seed;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// 0: Monday and Tuesday, the everyday answers first and the hardest last; 1: Wednesday and Thursday, the
// easier first; 2: Friday to Sunday, every tier alike.
int StyleOf(int weekday) { return weekday <= 1 ? 0 : weekday <= 3 ? 1 : 2; }

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

std::string WithMark(const std::string& clue, const std::string& mark) {
    return mark.empty() ? clue : clue + " (" + mark + ")";
}

using MadeDay = DailyBook::MadeDay;

MadeDay MakeOneDay(const platform::LocalDate& date, const DailyBook& book,
                   const std::unordered_set<std::string>& excluded) {
    const int weekday = platform::Weekday(date);
    const forge::Filler& filler = book.FillerFor(StyleOf(weekday));
    forge::PatternShape shape;
    shape.size = weekday == SUNDAY ? SUNDAY_SIZE : WEEKDAY_SIZE;
    // Two-letter words allowed, as in the magazines' dense grids.
    shape.minLength = 2;
    shape.maxLength = weekday == SUNDAY ? 7 : 8;
    shape.minBlockShare = 0.16;
    shape.maxBlockShare = 0.26;
    shape.maxShortShare = 0.25;
    for (int attempt = 0; attempt < MOST_PATTERNS; ++attempt) {
        const uint64_t seed = Hash(platform::DateText(date)) + static_cast<uint64_t>(attempt) * 0x9E3779B97F4A7C15ull;
        forge::Pattern pattern;
        try {
            pattern = forge::GeneratePattern(shape, seed);
        } catch (const forge::PatternError&) {
            continue;
        }
        if (!forge::ShapeProblems(pattern, shape).empty()) {
            continue;
        }
        forge::FillRequest request;
        request.seed = seed;
        request.stepLimit = FILL_STEPS;
        request.timeLimit = std::chrono::milliseconds(60000);
        request.excluded = &excluded;
        const forge::FillResult fill = filler.Fill(pattern, request);
        if (fill.outcome != forge::FillOutcome::Filled) {
            continue;
        }
        MadeDay made;
        puzzle::aPuzzle& record = made.puzzle;
        const std::string dateShown = TwoDigits(date.day) + "-" + TwoDigits(date.month) + "-" + std::to_string(date.year);
        record.number = "1";
        record.difficulty = weekday <= 1 ? "mudah" : weekday <= 3 || weekday == SUNDAY ? "sedang" : "sulit";
        record.tag = "harian-" + platform::DateText(date);
        record.title = (weekday == SUNDAY ? "Jumbo Minggu " : "TTS Harian ") + dateShown;
        record.puzzleSize = std::to_string(shape.size);
        record.puzzleCutout = "0";
        record.puzzleSolid = std::string(1, forge::BLOCK);
        record.puzzleData = fill.grid.cells;
        std::set<std::string> primariesUsed;
        for (size_t k = 0; k < fill.slots.size(); ++k) {
            const std::string& answer = fill.answers[k];
            made.answers.push_back(answer);
            // An easy day's answers are clued by everyday and adult entries only.
            std::vector<const BookEntry*> pairs;
            for (const BookEntry& pair : *book.CluesOf(answer)) {
                if (StyleOf(weekday) != 0 || pair.tier <= EASY_TIER) {
                    pairs.push_back(&pair);
                }
            }
            const BookEntry& entry = *pairs[Hash(answer, seed) % pairs.size()];
            std::string primary = WithMark(entry.primary, entry.mark);
            std::string alternate = WithMark(entry.alternate, entry.mark);
            // One primary text stands for one answer in a puzzle.
            if (!primariesUsed.insert(forge::LowerText(primary)).second) {
                std::swap(primary, alternate);
                primariesUsed.insert(forge::LowerText(primary));
            }
            puzzle::clue clue;
            const bool across = fill.slots[k].direction == forge::Direction::Across;
            clue.type = across ? "across" : "down";
            clue.number = std::to_string(fill.slots[k].number);
            clue.primary = primary;
            clue.alternate = alternate;
            (across ? record.acrossClues : record.downClues).push_back(std::move(clue));
        }
        return made;
    }
    throw DailyPuzzleError("the clue book cannot make the puzzle of " + platform::DateText(date));
}

} // namespace

DailyBook::DailyBook(std::vector<BookEntry> entries, const std::function<bool(std::string_view text)>& refused) {
    for (BookEntry& entry : entries) {
        // The book's editors keep its clues fair; one that slips through is left out, not printed. The
        // region's mark is part of what the player reads, so it is held to the same rule.
        const std::string primary = WithMark(entry.primary, entry.mark);
        const std::string alternate = WithMark(entry.alternate, entry.mark);
        if (forge::ClueGivesAway(primary, entry.answer) || forge::ClueGivesAway(alternate, entry.answer) ||
            (refused && (refused(entry.answer) || refused(primary) || refused(alternate)))) {
            continue;
        }
        m_clues[entry.answer].push_back(std::move(entry));
    }
}

DailyBook::~DailyBook() = default;

const std::vector<BookEntry>* DailyBook::CluesOf(const std::string& answer) const {
    const auto found = m_clues.find(answer);
    return found == m_clues.end() ? nullptr : &found->second;
}

const forge::Filler& DailyBook::FillerFor(int weekdayStyle) const {
    std::unique_ptr<forge::Filler>& filler = m_fillers[weekdayStyle];
    if (!filler) {
        std::vector<forge::FillWord> words;
        for (const auto& [answer, pairs] : m_clues) {
            // Early in the week the everyday answers are tried first and the hardest left out, later
            // every tier alike.
            int tier = pairs.front().tier;
            for (const BookEntry& pair : pairs) {
                tier = std::min(tier, pair.tier);
            }
            if (weekdayStyle == 0 && tier > EASY_TIER) {
                continue;
            }
            words.push_back({answer, weekdayStyle == 2 ? 0 : weekdayStyle == 0 ? tier * 2 : tier});
        }
        filler = std::make_unique<forge::Filler>(std::move(words));
    }
    return *filler;
}

const DailyBook::MadeDay* DailyBook::Made(int64_t day) const {
    const auto found = m_made.find(day);
    return found == m_made.end() ? nullptr : &found->second;
}

void DailyBook::Keep(int64_t day, MadeDay made) const { m_made[day] = std::move(made); }

puzzle::aPuzzle MakeDailyPuzzle(const platform::LocalDate& date, const DailyBook& book) {
    if (book.Empty()) {
        throw DailyPuzzleError("the clue book is empty, so there is no puzzle of the day");
    }
    // The earlier days of the week are made first: their answers stay out of this one.
    const int64_t day = platform::DayNumber(date);
    std::unordered_set<std::string> excluded;
    for (int64_t each = day - platform::Weekday(date);; ++each) {
        const MadeDay* made = book.Made(each);
        if (made == nullptr) {
            book.Keep(each, MakeOneDay(platform::DateOfDay(each), book, excluded));
            made = book.Made(each);
        }
        if (each == day) {
            return made->puzzle;
        }
        for (const std::string& answer : made->answers) {
            // The book's two-letter words are too few to rest for a week: a dense grid needs thirty.
            if (answer.size() > 2) {
                excluded.insert(answer);
            }
        }
    }
}

} // namespace daily
