// Coins, level and completions kept in the store, and the screens told of each change of coins.
#include "progress/player_progress.h"

#include "puzzle/settings_keys.h"

#include <algorithm>
#include <vector>

namespace progress {

namespace {

// The watches alive now, in the order they began; the game runs on one thread.
std::vector<PlayerProgress::CoinWatch*>& Watches() {
    // Built on first use, so even a watch with static storage in another file finds the list
    // ready, and the list outlives that watch.
    static std::vector<PlayerProgress::CoinWatch*> watches;
    return watches;
}

} // namespace

// Add and Buy leave this value alone; in the code here only PayVideoReward assigns it.
int32_t PlayerProgress::runCoins = STARTING_COINS;

PlayerProgress::CoinWatch::CoinWatch(CoinListener listener) : m_listener(std::move(listener)) {
    // The list holds this object's address, which is why a watch can't be copied.
    Watches().push_back(this);
}

PlayerProgress::CoinWatch::~CoinWatch() {
    // Once erased, the watch is also passed over by a Tell that is still walking its copy of the
    // list.
    std::erase(Watches(), this);
}

int32_t PlayerProgress::Coins() const {
    // The key's presence decides, not its value: a stored 0 is a real balance and must not fall
    // back to runCoins.
    return m_store.HasKey(puzzle::KEY_OPEN) ? m_store.GetInt(puzzle::KEY_OPEN) : runCoins;
}

int32_t PlayerProgress::Level() const {
    return m_store.GetInt(puzzle::KEY_LEVEL_REACHED);
}

int32_t PlayerProgress::Wins() const {
    return m_store.GetInt(puzzle::KEY_GAME_WIN);
}

bool PlayerProgress::CoinsStored() const {
    return m_store.HasKey(puzzle::KEY_OPEN);
}

bool IsCompleted(const platform::SettingsStore& store, std::string_view tag) {
    // Only exactly 1 counts as completed. A mark of 2 would give false here and true in
    // HasCompletionMark.
    return store.GetInt(puzzle::CompletionKey(tag)) == 1;
}

bool HasCompletionMark(const platform::SettingsStore& store, std::string_view tag) {
    return store.GetInt(puzzle::CompletionKey(tag)) != 0;
}

int32_t PlayerProgress::Add(int32_t coins, CoinChange why) {
    // Coins() goes along as the balance to start from while none is stored, so a first change
    // builds on runCoins.
    const int32_t balance = m_store.AddIntSaturated(puzzle::KEY_OPEN, coins, Coins());
    Tell(balance, why);
    return balance;
}

int32_t PlayerProgress::PayVideoReward() {
    // With nothing stored and runCoins at 50, the 20 coins make 70, and both the store and
    // runCoins then hold it.
    runCoins = m_store.AddIntSaturated(puzzle::KEY_OPEN, REWARDED_VIDEO_COINS, Coins());
    Tell(runCoins, CoinChange::VideoWatched);
    return runCoins;
}

platform::Purchase PlayerProgress::Buy(int32_t price, int32_t levelRaise, int32_t levelWhileUnstored) {
    // A purchase without a level raise passes an empty key in place of the level's.
    const platform::Purchase bought = m_store.Buy(
        puzzle::KEY_OPEN, price, Coins(), levelRaise != 0 ? puzzle::KEY_LEVEL_REACHED : std::string_view{},
        levelRaise, levelWhileUnstored);
    // A refused purchase moved no coins, so no listener hears of it.
    if (bought.bought) {
        Tell(bought.balance, CoinChange::Spent);
    }
    return bought;
}

int32_t PlayerProgress::RaiseLevelTo(int32_t level) {
    return m_store.RaiseIntTo(puzzle::KEY_LEVEL_REACHED, level);
}

// Looks at no mark itself: the caller checks HasCompletionMark first and calls MarkCompleted as
// well, or the same puzzle would count twice.
int32_t PlayerProgress::CountWin() {
    const int32_t wins = platform::SaturatingAdd(Wins(), 1);
    m_store.SetInt(puzzle::KEY_GAME_WIN, wins);
    return wins;
}

void PlayerProgress::MarkCompleted(std::string_view tag) {
    m_store.SetInt(puzzle::CompletionKey(tag), 1);
}

void PlayerProgress::Tell(int32_t balance, CoinChange why) const {
    // A listener may end its own watch (a screen closing): walk a copy.
    const std::vector<CoinWatch*> watches = Watches();
    for (CoinWatch* watch : watches) {
        // The copy may hold a watch that an earlier listener has just ended, so each is looked up
        // in the live list before it is touched. A watch begun during the walk is not in the copy
        // and first hears of the next change.
        if (std::find(Watches().begin(), Watches().end(), watch) != Watches().end() && watch->m_listener) {
            watch->m_listener(balance, why);
        }
    }
}

} // namespace progress
