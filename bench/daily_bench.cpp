// Cost of making the day's puzzle from the clue book, each from a fresh book as on a first open: a Monday
// (with the Sundays it leaves out), a Saturday with the days before it made first, a Sunday's 13×13 Jumbo
// Minggu; the book's preparation alone, and with the Saturday after it (all a first tap on the day costs);
// the same Saturday once its week is kept; and with the settings store: a day read back on a fresh start, and
// a Saturday whose earlier days the store keeps (a player's tap on the day); and the Saturday with its week
// made in the home screen's idle frames, with the longest frame's work.
#include "clue_book_reader.h"
#include "daily/daily_puzzle.h"
#include "daily/idle_daily_maker.h"
#include "daily/kept_days.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>


namespace {

std::vector<daily::BookEntry> ShippedEntries() {
    std::vector<forge::BookText> texts;
    try {
        texts = forge::ReadBookFiles(TTS_CLUE_BOOK_DIR);
    } catch (const forge::BookReadError&) {
        return {};
    }
    std::vector<std::string> problems;
    return daily::ReadBookTexts(texts, problems);
}

void MakeFromAFreshBook(benchmark::State& state, platform::LocalDate date) {
    const std::vector<daily::BookEntry> entries = ShippedEntries();
    if (entries.empty()) {
        state.SkipWithError("no clue book in " TTS_CLUE_BOOK_DIR);
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto book = std::make_unique<daily::DailyBook>(entries);
        state.ResumeTiming();
        benchmark::DoNotOptimize(daily::MakeDailyPuzzle(date, *book));
        state.PauseTiming();
        book.reset();
        state.ResumeTiming();
    }
}

void BM_DailyMonday(benchmark::State& state) { MakeFromAFreshBook(state, {2026, 12, 21}); }
void BM_DailySaturdayWithItsWeek(benchmark::State& state) { MakeFromAFreshBook(state, {2026, 12, 26}); }
void BM_DailySundayJumboWithItsWeek(benchmark::State& state) { MakeFromAFreshBook(state, {2026, 12, 27}); }

void BM_DailyBookPrepared(benchmark::State& state) {
    const std::vector<daily::BookEntry> entries = ShippedEntries();
    for (auto _ : state) {
        daily::DailyBook book(entries);
        benchmark::DoNotOptimize(book.AnswerCount());
    }
}

void BM_DailyTapOnSaturday(benchmark::State& state) {
    const std::vector<daily::BookEntry> entries = ShippedEntries();
    for (auto _ : state) {
        daily::DailyBook book(entries);
        benchmark::DoNotOptimize(daily::MakeDailyPuzzle({2026, 12, 26}, book));
    }
}

void BM_DailySaturdayWeekKept(benchmark::State& state) {
    const std::vector<daily::BookEntry> entries = ShippedEntries();
    if (entries.empty()) {
        state.SkipWithError("no clue book in " TTS_CLUE_BOOK_DIR);
        return;
    }
    daily::DailyBook book(entries);
    daily::MakeDailyPuzzle({2026, 12, 26}, book);
    for (auto _ : state) {
        benchmark::DoNotOptimize(daily::MakeDailyPuzzle({2026, 12, 26}, book));
    }
}

// A fresh start of the game: the book prepared anew, the day read back from the store.
void BM_DailyKeptDayOnAFreshStart(benchmark::State& state) {
    const std::vector<daily::BookEntry> entries = ShippedEntries();
    if (entries.empty()) {
        state.SkipWithError("no clue book in " TTS_CLUE_BOOK_DIR);
        return;
    }
    const std::unique_ptr<platform::SettingsStore> store = platform::MakeMemorySettingsStore();
    {
        const daily::DailyBook book(entries);
        daily::MakeDailyPuzzle({2026, 12, 26}, book, store.get());
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto book = std::make_unique<daily::DailyBook>(entries);
        state.ResumeTiming();
        benchmark::DoNotOptimize(daily::MakeDailyPuzzle({2026, 12, 26}, *book, store.get()));
        state.PauseTiming();
        book.reset();
        state.ResumeTiming();
    }
}

// The day of a player who played the days before: the store keeps Monday to Friday and the Sundays, the
// Saturday alone is made.
void BM_DailySaturdayAfterFridayKept(benchmark::State& state) {
    const std::vector<daily::BookEntry> entries = ShippedEntries();
    if (entries.empty()) {
        state.SkipWithError("no clue book in " TTS_CLUE_BOOK_DIR);
        return;
    }
    const std::unique_ptr<platform::SettingsStore> week = platform::MakeMemorySettingsStore();
    {
        const daily::DailyBook book(entries);
        daily::MakeDailyPuzzle({2026, 12, 25}, book, week.get());
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto book = std::make_unique<daily::DailyBook>(entries);
        std::unique_ptr<platform::SettingsStore> store = platform::MakeMemorySettingsStore();
        for (const platform::SettingEntry& entry : week->Entries()) {
            store->SetString(entry.key, entry.text);
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(daily::MakeDailyPuzzle({2026, 12, 26}, *book, store.get()));
        state.PauseTiming();
        book.reset();
        store.reset();
        state.ResumeTiming();
    }
}

// The home screen's idle making of a Saturday with its week from a fresh install, a frame's steps at a
// time: the time of all of it, the frames it takes, and the longest and the average frame's work.
void BM_DailySaturdayMadeInIdleFrames(benchmark::State& state) {
    const std::vector<daily::BookEntry> entries = ShippedEntries();
    if (entries.empty()) {
        state.SkipWithError("no clue book in " TTS_CLUE_BOOK_DIR);
        return;
    }
    double longest = 0;
    double frames = 0;
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto book = std::make_unique<daily::DailyBook>(entries);
        state.ResumeTiming();
        for (bool made = false; !made;) {
            const auto started = std::chrono::steady_clock::now();
            made = daily::MakeDailyStep({2026, 12, 26}, *book, nullptr, daily::IDLE_STEPS_PER_FRAME);
            const double took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
            longest = std::max(longest, took);
            total += took;
            ++frames;
        }
        state.PauseTiming();
        book.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["longest_frame_ms"] = longest;
    state.counters["average_frame_ms"] = total / frames;
}

// A year of days made from one book, one after another: the patterns tried per day, the share of them that
// gave up, the slowest day and the slowest week (Monday to Saturday, with the Sundays they need).
void BM_DailyYearMade(benchmark::State& state) {
    const std::vector<daily::BookEntry> entries = ShippedEntries();
    if (entries.empty()) {
        state.SkipWithError("no clue book in " TTS_CLUE_BOOK_DIR);
        return;
    }
    double tried = 0;
    double filled = 0;
    double slowest = 0;
    double slowestWeek = 0;
    for (auto _ : state) {
        const daily::DailyBook book(entries);
        const int64_t first = platform::DayNumber({2027, 1, 4}); // a Monday
        double week = 0;
        for (int64_t day = first; day < first + 365; ++day) {
            const auto started = std::chrono::steady_clock::now();
            daily::MakeDailyPuzzle(platform::DateOfDay(day), book);
            const double took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
            slowest = std::max(slowest, took);
            week = (day - first) % 7 == 0 ? took : week + took;
            if ((day - first) % 7 == 5) {
                slowestWeek = std::max(slowestWeek, week);
            }
        }
        for (int64_t day = first - 7; day < first + 372; ++day) {
            if (const daily::DailyBook::MadeDay* made = book.Made(day)) {
                tried += made->attempt + 1;
                filled += 1;
            }
        }
    }
    state.counters["patterns_per_day"] = tried / filled;
    state.counters["given_up_share"] = (tried - filled) / tried;
    state.counters["slowest_day_ms"] = slowest;
    state.counters["slowest_week_ms"] = slowestWeek;
}

} // namespace

BENCHMARK(BM_DailyMonday)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DailySaturdayWithItsWeek)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DailySundayJumboWithItsWeek)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DailyBookPrepared)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DailyTapOnSaturday)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DailySaturdayWeekKept)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DailyKeptDayOnAFreshStart)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DailySaturdayAfterFridayKept)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DailySaturdayMadeInIdleFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DailyYearMade)->Unit(benchmark::kMillisecond)->Iterations(1);
