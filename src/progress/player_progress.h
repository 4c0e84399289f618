// The player's coins, level and completions: one room below every screen, each value read from the
// store and changed in the store's own transaction, so no screen keeps a copy that can go stale.
#pragma once

#include "platform/settings_store.h"
#include "progress/statistics.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace progress {

// What coins are worth, wherever they change hands: the game's whole table of coins.
inline constexpr int32_t STARTING_COINS = 50;
inline constexpr int32_t LETTER_HINT_PRICE = 3;  // per revealed letter
inline constexpr int32_t WORD_HINT_PRICE = 6;
inline constexpr int32_t WORD_CHECK_PRICE = 2;
inline constexpr int32_t WRONG_LETTER_PRICE = 8; // per wrong letter cell shown
inline constexpr int32_t UNLOCK_PRICE = 8;
inline constexpr int32_t COMPLETION_AWARD = 10;    // a puzzle's first completion
inline constexpr int32_t REWARD_COINT_COINS = 20;  // the game screen's RewardCoint
inline constexpr int32_t REWARDED_VIDEO_COINS = 20;

// Why the balance moved, for the screens that show it (a video's reward also closes the menu
// that offered it).
enum class CoinChange { Spent, Earned, VideoWatched };

// Whether the puzzle with this tag is marked completed (the 1 its first completion stores), and
// whether it carries any mark at all (which stops a second payment).
bool IsCompleted(const platform::SettingsStore& store, std::string_view tag);
bool HasCompletionMark(const platform::SettingsStore& store, std::string_view tag);

class PlayerProgress {
public:
    // The balance while nothing is stored, program-wide: 50 at every program start, then the
    // balance the library last read or paid and the last video's reward. The library's
    // `coinsGame` is this very value.
    static int32_t runCoins;

    explicit PlayerProgress(platform::SettingsStore& store) : m_store(store) {}

    int32_t Coins() const;
    // Whether a balance is stored yet (before, the run's balance stands in).
    bool CoinsStored() const;
    // The stored level; 0 before the library first stores one.
    int32_t Level() const;
    // How many puzzles were solved for the first time.
    int32_t Wins() const;
    bool IsCompleted(std::string_view tag) const { return progress::IsCompleted(m_store, tag); }
    bool HasCompletionMark(std::string_view tag) const { return progress::HasCompletionMark(m_store, tag); }

    // Coins onto (or, negative, off) the balance stored now, saturating; returns the new balance.
    // A charge may take the balance below zero (the wrong-letter display does).
    int32_t Add(int32_t coins, CoinChange why);
    // A watched rewarded video's coins, which the run's balance keeps too.
    int32_t PayVideoReward();
    // Pays `price` from the balance stored now and raises the level stored now (`levelWhileUnstored`
    // while none is) by `levelRaise`, in one step; nothing changes when the balance is below the price.
    platform::Purchase Buy(int32_t price, int32_t levelRaise = 0, int32_t levelWhileUnstored = 0);
    // The level only rises: a level another copy of the game reached meanwhile stands.
    int32_t RaiseLevelTo(int32_t level);
    // A first completion counts one win; the puzzle's mark stops every later run from paying again.
    int32_t CountWin();
    void MarkCompleted(std::string_view tag);

    // A first completion counted in the statistics (and in the streak: the day's puzzle on its day),
    // and the statistics as they stand today.
    void RecordSolve(const Solve& solve, const platform::LocalDate& today) {
        progress::RecordSolve(m_store, solve, today);
    }
    Statistics ReadStatistics(const platform::LocalDate& today) const { return progress::ReadStatistics(m_store, today); }

    // Who hears of every change of the balance (the coin labels and the price gates): a watch
    // listens for as long as it lives.
    using CoinListener = std::function<void(int32_t balance, CoinChange why)>;
    class CoinWatch {
    public:
        explicit CoinWatch(CoinListener listener);
        ~CoinWatch();
        CoinWatch(const CoinWatch&) = delete;
        CoinWatch& operator=(const CoinWatch&) = delete;

    private:
        friend class PlayerProgress;
        CoinListener m_listener;
    };

private:
    void Tell(int32_t balance, CoinChange why) const;

    platform::SettingsStore& m_store;
};

} // namespace progress
