// Making the day's puzzle. No answer of three letters or more comes back within seven days, and no day
// needs a chain of days back to the first one made:
// - Monday to Saturday draw on one half of the book: the answers of each length, in the order of a fixed
//   hash, take turns between the halves, and weeks from Monday take turns with the halves, so a week shares
//   nothing with the weeks beside it. Within the week a day leaves out the answers of its earlier days.
// - The Jumbo Minggu, too large a grid for half the book, draws on all of it. Sundays take turns: one week's
//   is made from the whole book, the next week's leaves out the answers of the Sundays on either side of
//   it, which are fourteen days apart and so free to share. Monday to Saturday leave out the answers of the
//   Sunday before their week and of their own week's Sunday.
// A day so needs at most three Sundays and the earlier days of its week made first. Every choice comes from
// the date through the forge's own seeded generator: the same on every compiler and platform.
#include "daily/daily_puzzle.h"

#include "clue_rules.h"
#include "filler.h"
#include "pattern.h"
#include "daily/kept_days.h"

#include <algorithm>
#include <set>
#include <unordered_set>

namespace daily {

uint64_t FixedHash(std::string_view text, uint64_t seed) {
    uint64_t hash = seed;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

namespace {

constexpr int WEEKDAY_SIZE = 11;
constexpr int SUNDAY_SIZE = 13;
constexpr int SUNDAY = 6;
constexpr int WHOLE_BOOK = -1; // a filler over both halves
constexpr int EASY_TIER = 2; // the hardest tier of an easy (mudah) day
constexpr int MOST_PATTERNS = 120;      // patterns tried before the day is given up
// Per pattern, a step limit, not a clock, so every device agrees: short tries with fresh candidate orders
// find a fill sooner than one long search, and a pattern that needs more is left for the next one.
constexpr uint64_t FILL_STEPS = 1000;
constexpr uint64_t FIRST_TRY_STEPS = 300;
// A length with fewer answers than this is not split between the halves (half of them would fill no grid):
// its answers rest within the week only. The book's two-letter words are such, and its three-letter words
// until the book has this many.
constexpr size_t FEWEST_TO_SPLIT = 500;

uint64_t Hash(std::string_view text, uint64_t seed = FIXED_HASH_START) { return FixedHash(text, seed); }

// 0: Monday and Tuesday, the everyday answers first and the hardest last; 1: Wednesday and Thursday, the
// easier first; 2: Friday to Sunday, every tier alike.
int StyleOf(int weekday) { return weekday <= 1 ? 0 : weekday <= 3 ? 1 : 2; }

// Weeks from Monday counted from the calendar's first day; the parity of a week picks its half of the book
// and whether its Sunday is made from the whole book.
int64_t WeekOf(int64_t day) {
    const int64_t monday = day - platform::Weekday(platform::DateOfDay(day));
    return monday >= 0 ? monday / 7 : -((6 - monday) / 7);
}
int ParityOf(int64_t week) { return static_cast<int>(((week % 2) + 2) % 2); }

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

using MadeDay = DailyBook::MadeDay;

forge::PatternShape ShapeOfTry(int weekday, int attempt) {
    forge::PatternShape shape;
    shape.size = weekday == SUNDAY ? SUNDAY_SIZE : WEEKDAY_SIZE;
    // Two-letter words allowed, as in the magazines' dense grids.
    shape.minLength = 2;
    shape.maxLength = weekday == SUNDAY ? 7 : 8;
    // Much chance in the block places: a book of a few thousand answers fills only some patterns, so the
    // tries must be different patterns, not the same few again.
    shape.chanceDivisor = 50.0;
    // Every other try a roomier grid, more blocks and fewer three-letter words, for a day whose half
    // of the book the days before it have thinned.
    const bool roomier = attempt % 2 == 1;
    shape.minBlockShare = roomier ? 0.20 : 0.16;
    shape.maxBlockShare = roomier ? 0.30 : 0.26;
    shape.maxShortShare = roomier ? 0.20 : 0.25;
    return shape;
}

uint64_t SeedOfTry(const platform::LocalDate& date, int attempt) {
    return Hash(platform::DateText(date)) + static_cast<uint64_t>(attempt) * 0x9E3779B97F4A7C15ull;
}

// The day's next pattern, its fill begun; none when the pattern cannot be made.
void StartPattern(const platform::LocalDate& date, const DailyBook& book, DayInMaking& making) {
    const int attempt = making.attempt++;
    const int weekday = platform::Weekday(date);
    const int half = weekday == SUNDAY ? WHOLE_BOOK : ParityOf(WeekOf(platform::DayNumber(date)));
    const forge::PatternShape shape = ShapeOfTry(weekday, attempt);
    const uint64_t seed = SeedOfTry(date, attempt);
    forge::Pattern pattern;
    try {
        pattern = forge::GeneratePattern(shape, seed);
    } catch (const forge::PatternError&) {
        return;
    }
    if (!forge::ShapeProblems(pattern, shape).empty()) {
        return;
    }
    forge::FillRequest request;
    request.seed = seed;
    request.stepLimit = FILL_STEPS;
    request.firstBudget = FIRST_TRY_STEPS;
    request.timeLimit = std::chrono::milliseconds(60000);
    request.excluded = &making.excluded;
    making.filling = std::make_unique<forge::Filling>(book.FillerFor(StyleOf(weekday), half), pattern, request);
}

// The fill of a pattern dressed with clues, or nothing when it did not fill. An answer the fill placed that
// no clue may print joins the answers left out, for the next pattern.
std::optional<MadeDay> DressFill(const platform::LocalDate& date, const DailyBook& book, int attempt,
                                 const forge::FillResult& fill, std::unordered_set<std::string>& excluded) {
    if (fill.outcome != forge::FillOutcome::Filled) {
        return std::nullopt;
    }
    std::string unprintable;
    std::optional<MadeDay> made = DressGrid(date, book, fill.grid.cells, attempt, &unprintable);
    if (!made && !unprintable.empty()) {
        excluded.insert(unprintable);
    }
    return made;
}

} // namespace

std::optional<DailyBook::MadeDay> DressGrid(const platform::LocalDate& date, const DailyBook& book,
                                            const std::string& grid, int attempt, std::string* unprintable) {
    const int weekday = platform::Weekday(date);
    const int size = weekday == SUNDAY ? SUNDAY_SIZE : WEEKDAY_SIZE;
    if (grid.size() != static_cast<size_t>(size * size) ||
        !std::all_of(grid.begin(), grid.end(), [](char c) { return c == forge::BLOCK || (c >= 'A' && c <= 'Z'); })) {
        return std::nullopt;
    }
    const uint64_t seed = SeedOfTry(date, attempt);
    const std::vector<forge::Slot> slots = forge::FindSlots({size, grid});
    MadeDay made;
    made.grid = grid;
    made.attempt = attempt;
    puzzle::aPuzzle& record = made.puzzle;
    const std::string dateShown = TwoDigits(date.day) + "-" + TwoDigits(date.month) + "-" + std::to_string(date.year);
    record.number = "1";
    record.difficulty = weekday <= 1 ? "mudah" : weekday <= 3 || weekday == SUNDAY ? "sedang" : "sulit";
    record.tag = "harian-" + platform::DateText(date);
    record.title = (weekday == SUNDAY ? "Jumbo Minggu " : "TTS Harian ") + dateShown;
    record.puzzleSize = std::to_string(size);
    record.puzzleCutout = "0";
    record.puzzleSolid = std::string(1, forge::BLOCK);
    record.puzzleData = grid;
    std::set<std::string> primariesUsed;
    for (const forge::Slot& slot : slots) {
        std::string answer;
        for (const int cell : slot.cells) {
            answer += grid[static_cast<size_t>(cell)];
        }
        if (book.CluesOf(answer) == nullptr) {
            return std::nullopt;
        }
        made.answers.push_back(answer);
        // An easy day's answers are clued by everyday and adult entries only.
        std::vector<const BookEntry*> pairs;
        for (const BookEntry* pair : book.FairPairsOf(answer)) {
            if (StyleOf(weekday) != 0 || pair->tier <= EASY_TIER) {
                pairs.push_back(pair);
            }
        }
        if (pairs.empty()) {
            // No pair of this answer may be printed: the next pattern goes without it.
            if (unprintable != nullptr) {
                *unprintable = answer;
            }
            return std::nullopt;
        }
        const BookEntry& entry = *pairs[Hash(answer, seed) % pairs.size()];
        std::string primary = forge::Marked(entry.primary, entry.mark);
        std::string alternate = forge::Marked(entry.alternate, entry.mark);
        // One primary text stands for one answer in a puzzle.
        if (!primariesUsed.insert(forge::LowerText(primary)).second) {
            std::swap(primary, alternate);
            primariesUsed.insert(forge::LowerText(primary));
        }
        puzzle::clue clue;
        const bool across = slot.direction == forge::Direction::Across;
        clue.type = across ? "across" : "down";
        clue.number = std::to_string(slot.number);
        clue.primary = primary;
        clue.alternate = alternate;
        (across ? record.acrossClues : record.downClues).push_back(std::move(clue));
    }
    return made;
}

DailyBook::DailyBook(std::vector<BookEntry> entries, const std::function<bool(std::string_view text)>& refused)
    : m_refused(refused) {
    // Answers a family puzzle must not show are left out here; the clue texts are held to the rules only
    // when a puzzle prints them, a few dozen instead of the whole book on the tap that opens the day.
    for (BookEntry& entry : entries) {
        if (refused && refused(entry.answer)) {
            continue;
        }
        m_clues[entry.answer].push_back(std::move(entry));
    }
    for (const auto& [answer, pairs] : m_clues) {
        for (const BookEntry& pair : pairs) {
            for (const std::string_view text : {std::string_view(pair.answer), std::string_view(pair.mark),
                                                std::string_view(pair.primary), std::string_view(pair.alternate)}) {
                m_fingerprint = Hash(text, m_fingerprint) * 31 + text.size();
            }
            m_fingerprint = m_fingerprint * 31 + static_cast<uint64_t>(pair.tier);
        }
    }
    // The halves, length by length in the order of a fixed hash, take turns with the answers: each half
    // has as many answers of each length as the other, which a fill from half the book needs.
    std::map<size_t, std::vector<std::pair<uint64_t, const std::string*>>> byLength;
    for (const auto& [answer, pairs] : m_clues) {
        byLength[answer.size()].emplace_back(Hash(answer), &answer);
    }
    for (auto& [length, answers] : byLength) {
        if (answers.size() < FEWEST_TO_SPLIT) {
            continue;
        }
        std::sort(answers.begin(), answers.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first < b.first : *a.second < *b.second;
        });
        for (size_t k = 0; k < answers.size(); ++k) {
            m_halfOf[*answers[k].second] = static_cast<int>(k % 2);
        }
    }
}

DailyBook::~DailyBook() = default;

const std::vector<BookEntry>* DailyBook::CluesOf(const std::string& answer) const {
    const auto found = m_clues.find(answer);
    return found == m_clues.end() ? nullptr : &found->second;
}

const std::vector<const BookEntry*>& DailyBook::FairPairsOf(const std::string& answer) const {
    const auto known = m_fairPairs.find(answer);
    if (known != m_fairPairs.end()) {
        return known->second;
    }
    std::vector<const BookEntry*> fair;
    if (const std::vector<BookEntry>* pairs = CluesOf(answer)) {
        for (const BookEntry& entry : *pairs) {
            // The book's editors keep its clues fair; one that slips through is left out, not printed. The
            // region's mark is part of what the player reads, so it is held to the same rule.
            const std::string primary = forge::Marked(entry.primary, entry.mark);
            const std::string alternate = forge::Marked(entry.alternate, entry.mark);
            if (forge::ClueGivesAway(primary, entry.answer) || forge::ClueGivesAway(alternate, entry.answer) ||
                (m_refused && (m_refused(primary) || m_refused(alternate)))) {
                continue;
            }
            fair.push_back(&entry);
        }
    }
    return m_fairPairs.emplace(answer, std::move(fair)).first->second;
}

int DailyBook::HalfOf(const std::string& answer) const {
    const auto found = m_halfOf.find(answer);
    return found == m_halfOf.end() ? -1 : found->second;
}

const forge::Filler& DailyBook::FillerFor(int weekdayStyle, int half) const {
    std::unique_ptr<forge::Filler>& filler = m_fillers[weekdayStyle * 3 + half + 1];
    if (!filler) {
        std::vector<forge::FillWord> words;
        for (const auto& [answer, pairs] : m_clues) {
            if (const int its = HalfOf(answer); half >= 0 && its >= 0 && its != half) {
                continue;
            }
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

DayInMaking& DailyBook::MakingOf(int64_t day) const {
    if (!m_making || m_making->day != day) {
        m_making.emplace();
        m_making->day = day;
    }
    return *m_making;
}

void DailyBook::StopMaking() const { m_making.reset(); }

namespace {

// The answers a day must leave out: those of the days within seven days that are made before it.
// The book's two-letter words are too few to rest at all: a dense grid needs thirty.
void LeaveOut(const MadeDay& made, std::unordered_set<std::string>& excluded) {
    for (const std::string& answer : made.answers) {
        if (answer.size() > 2) {
            excluded.insert(answer);
        }
    }
}

// The days whose answers a day leaves out, so they are made before it.
std::vector<int64_t> DaysBefore(int64_t day) {
    const int weekday = platform::Weekday(platform::DateOfDay(day));
    if (weekday == SUNDAY) {
        // A Sunday of an odd week leaves out the Sundays beside it, made from the whole book.
        return ParityOf(WeekOf(day)) == 1 ? std::vector<int64_t>{day - 7, day + 7} : std::vector<int64_t>{};
    }
    const int64_t monday = day - weekday;
    std::vector<int64_t> days = {monday - 1, monday + SUNDAY};
    for (int64_t earlier = monday; earlier < day; ++earlier) {
        days.push_back(earlier);
    }
    return days;
}

// Whether the day is made, taking it from the store when it is kept there.
bool IsMade(int64_t day, const DailyBook& book, const platform::SettingsStore* store) {
    if (book.Made(day) != nullptr) {
        return true;
    }
    if (store == nullptr) {
        return false;
    }
    std::optional<MadeDay> kept = KeptDay(*store, platform::DateOfDay(day), book);
    if (!kept) {
        return false;
    }
    book.Keep(day, std::move(*kept));
    return true;
}

// The first day to make on the way to `day`: one not made whose days before are all made.
std::optional<int64_t> NextToMake(int64_t day, const DailyBook& book, const platform::SettingsStore* store) {
    if (IsMade(day, book, store)) {
        return std::nullopt;
    }
    for (const int64_t before : DaysBefore(day)) {
        if (std::optional<int64_t> next = NextToMake(before, book, store)) {
            return next;
        }
    }
    return day;
}

} // namespace

DayInMaking::DayInMaking() = default;
DayInMaking::~DayInMaking() = default;

bool MakeDailyStep(const platform::LocalDate& date, const DailyBook& book, platform::SettingsStore* store,
                   uint64_t steps) {
    if (book.Empty()) {
        throw DailyPuzzleError("the clue book is empty, so there is no puzzle of the day");
    }
    const int64_t wanted = platform::DayNumber(date);
    const std::optional<int64_t> next = NextToMake(wanted, book, store);
    if (!next) {
        return true;
    }
    DayInMaking& making = book.MakingOf(*next);
    if (!making.begun) {
        making.begun = true;
        for (const int64_t before : DaysBefore(*next)) {
            LeaveOut(*book.Made(before), making.excluded);
        }
    }
    const platform::LocalDate nextDate = platform::DateOfDay(*next);
    if (!making.filling) {
        if (making.attempt >= MOST_PATTERNS) {
            book.StopMaking();
            throw DailyPuzzleError("the clue book cannot make the puzzle of " + platform::DateText(nextDate));
        }
        StartPattern(nextDate, book, making);
        if (!making.filling || steps != 0) {
            return false; // a new pattern is a step's work of its own
        }
    }
    if (!making.filling->Step(steps)) {
        return false;
    }
    const forge::FillResult fill = making.filling->TakeResult();
    making.filling.reset();
    std::optional<MadeDay> made = DressFill(nextDate, book, making.attempt - 1, fill, making.excluded);
    if (!made) {
        return false;
    }
    book.StopMaking();
    if (store != nullptr) {
        KeepDay(*store, nextDate, book, *made);
    }
    book.Keep(*next, std::move(*made));
    return *next == wanted;
}

puzzle::aPuzzle MakeDailyPuzzle(const platform::LocalDate& date, const DailyBook& book,
                                platform::SettingsStore* store) {
    while (!MakeDailyStep(date, book, store)) {
    }
    return book.Made(platform::DayNumber(date))->puzzle;
}

} // namespace daily
