// The day's puzzle, made on the device from the clue book and the date alone: the same date gives the
// same puzzle on every player's device, offline.
#pragma once

#include "daily/clue_pairs.h"
#include "platform/clock.h"
#include "platform/settings_store.h"
#include "puzzle/puzzle_records.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace forge {
class Filler;
class Filling;
} // namespace forge

namespace daily {

class DailyPuzzleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// FNV-1a, the same on every platform: what the day's choices and its kept copy are hashed with.
inline constexpr uint64_t FIXED_HASH_START = 1469598103934665603ull;
uint64_t FixedHash(std::string_view text, uint64_t seed = FIXED_HASH_START);

// A day being made a step at a time: the answers it leaves out, the next pattern to try and the fill of
// the pattern tried last while it goes on.
struct DayInMaking {
    DayInMaking();
    ~DayInMaking();
    DayInMaking(const DayInMaking&) = delete;
    DayInMaking& operator=(const DayInMaking&) = delete;

    int64_t day = 0;
    int attempt = 0;
    bool begun = false; // the days before it read
    std::unordered_set<std::string> excluded;
    std::unique_ptr<forge::Filling> filling;
};

// The book prepared for the maker: its answers with their clue pairs, and the fillers made from them
// (kept, so that opening another day of the calendar does not sort the book again).
class DailyBook {
public:
    // `refused` (when given) names answers and clue texts a family puzzle must not show; such answers are
    // left out, and such clues never printed.
    explicit DailyBook(std::vector<BookEntry> entries,
                       const std::function<bool(std::string_view text)>& refused = nullptr);
    ~DailyBook();
    DailyBook(const DailyBook&) = delete;
    DailyBook& operator=(const DailyBook&) = delete;

    bool Empty() const { return m_clues.empty(); }
    // Stands for everything of the book a puzzle is made from: days kept from another book are not its own.
    uint64_t Fingerprint() const { return m_fingerprint; }
    size_t AnswerCount() const { return m_clues.size(); }
    // The clue pairs of an answer, in book order, as the book has them.
    const std::vector<BookEntry>* CluesOf(const std::string& answer) const;
    // Those of them a puzzle may print: no clue gives its answer away or is refused (checked on first ask).
    const std::vector<const BookEntry*>& FairPairsOf(const std::string& answer) const;
    // A filler over one half of the book (0 or 1; -1: the whole book) at one difficulty of the week.
    const forge::Filler& FillerFor(int weekdayStyle, int half) const;
    // The half (0 or 1) an answer belongs to; -1 for the answers of a length too few to split, which both
    // halves have.
    int HalfOf(const std::string& answer) const;

    // The days made so far, by day number: a day needs the answers of the days made before it.
    struct MadeDay {
        puzzle::aPuzzle puzzle;
        std::vector<std::string> answers; // one per slot, across first
        std::string grid;                 // the filled grid, row by row, '#' for blocks
        int attempt = 0;                  // the pattern try that filled it: the clues' choice follows it
    };
    const MadeDay* Made(int64_t day) const;
    void Keep(int64_t day, MadeDay made) const;

    // The making of `day`, begun afresh when another day was being made.
    DayInMaking& MakingOf(int64_t day) const;
    void StopMaking() const;

private:
    std::map<std::string, std::vector<BookEntry>> m_clues; // ordered: the same on every platform
    std::function<bool(std::string_view text)> m_refused;
    uint64_t m_fingerprint = FIXED_HASH_START;
    std::map<std::string, int> m_halfOf;
    mutable std::map<std::string, std::vector<const BookEntry*>> m_fairPairs;
    mutable std::map<int64_t, MadeDay> m_made;
    mutable std::map<int, std::unique_ptr<forge::Filler>> m_fillers;
    mutable std::optional<DayInMaking> m_making;
};

// Monday to Saturday 11×11 from easier to harder answers, Sunday a 13×13 "Jumbo Minggu". No answer of three
// letters or more of the seven days before comes back; an answer of a length the book has too few of to
// split comes back in the next week at the soonest, and never beside a Sunday. Throws DailyPuzzleError when
// the book cannot make it.
// With a store, the days made are kept in it and those it keeps are read back instead of made again.
puzzle::aPuzzle MakeDailyPuzzle(const platform::LocalDate& date, const DailyBook& book,
                                platform::SettingsStore* store = nullptr);

// One step towards the puzzle of `date`, for the first day it needs that is not made yet: one pattern made
// and its whole fill, or with a limit of `steps`, a pattern made or at most that many steps of its fill, so
// that a frame's worth can be taken at a time; the day is the same however it is cut. True once the day is
// made. Throws DailyPuzzleError as MakeDailyPuzzle does.
bool MakeDailyStep(const platform::LocalDate& date, const DailyBook& book, platform::SettingsStore* store,
                   uint64_t steps = 0);

// The day's puzzle dressed from its filled grid (row by row): the clues chosen from the book by the date and
// the pattern try that made the grid, as the making chooses them. Nothing when the grid is not of the day's
// size, a word of it is not one of the book's answers, or one has no clue a puzzle may print (named in
// `unprintable` when given).
std::optional<DailyBook::MadeDay> DressGrid(const platform::LocalDate& date, const DailyBook& book,
                                            const std::string& grid, int attempt,
                                            std::string* unprintable = nullptr);

} // namespace daily
