// The library screen's controller: the catalogue, its views (entries, stack members, tile lists,
// the deluxe collection), the coin label, the unlock and add-coins menus. One header; one source
// file per concern: puzzle_library (state and opening), library_navigation (entries, stacks,
// tile lists, back, home), library_deluxe (the deluxe view), library_coins (coins and unlocking),
// library_locks (what a tap on a locked tile does).
#pragma once

#include "library/magazine.h"
#include "platform/application.h"
#include "platform/component.h"
#include "platform/settings_store.h"
#include "progress/player_progress.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace puzzle {
class XMLParser;
}

namespace platform {
class Button;
class GameObject;
class SettingsStore;
class Text;
} // namespace platform

namespace library {

// The puzzle loader the library hands magazines to the game through; throws when there is none.
puzzle::XMLParser& Loader();

// The screens the library moves between.
inline constexpr const char* HOME_SCREEN_NAME = "home";
inline constexpr const char* LIBRARY_SCREEN_NAME = "library";
inline constexpr const char* LIBRARY_RETURN_SCREEN_NAME = "library1";
inline constexpr const char* GAME_SCREEN_NAME = "InGame1";
inline constexpr const char* DELUXE_GAME_SCREEN_NAME = "InGame";

class DeluxeButton;
class MagazineUnit;
class PuzzleButton;
class ScrollList;

class PuzzleLibrary : public platform::Component {
public:
    // The controller of the library screen on show; nullptr once that screen is gone.
    static PuzzleLibrary* Instance;

    // The coin balance the library shows while nothing is stored: a view of the player's progress
    // (50 at every program start).
    static int32_t& coinsGame;
    static constexpr int32_t STARTING_COINS = progress::STARTING_COINS;
    static constexpr int32_t REWARDED_VIDEO_COINS = progress::REWARDED_VIDEO_COINS;
    static constexpr int32_t UNLOCK_PRICE = progress::UNLOCK_PRICE;
    // At this balance or less the unlock-with-coins button cannot be pressed.
    static constexpr int32_t LOW_BALANCE = 4;
    // The level from which the second catalogue entry opens.
    static constexpr int32_t SECOND_ENTRY_LEVEL = 13;

    static constexpr float SPACE_BETWEEN_MAGAZINES_X = 25.0f;
    static constexpr float SPACE_BETWEEN_PUZZLES_X = 1.5f;
    static constexpr int PUZZLES_PER_ROW = 3;
    // What each row of a growing tile area adds beyond the tile's own height.
    static constexpr float ROW_SPACING = 3.0f;

    static constexpr int DELUXE_SIZE = 35;
    static constexpr int DELUXE_PUZZLES = 30;
    static constexpr int DELUXE_UNLOCKABLE = 5;
    static constexpr int DELUXE_UNLOCK_AFTER = 6;
    // A deluxe grid tile opens when the level is at least its index plus this.
    static constexpr int DELUXE_LEVEL_OFFSET = 12;
    static constexpr float DELUXE_UNLOCKABLES_BASE_WIDTH = 250.0f;

    // Templates.
    platform::Prefab magazineSample;
    platform::Prefab puzzleSample;

    std::vector<Magazine> gameMagazinesLibrary;
    // Where the catalogue's magazines are read from (screen configuration); the game's own files
    // when not set.
    const platform::AssetSource* assets = nullptr;

    // Views, each shown or hidden as a whole.
    platform::GameObject* magazinesPanel = nullptr;
    platform::GameObject* stackPanel = nullptr;
    platform::GameObject* stackContentPanel = nullptr;
    platform::GameObject* puzzlesPanel = nullptr;
    platform::GameObject* deluxePanel = nullptr;
    // Parents of the clones.
    platform::GameObject* magazinesParent = nullptr;
    platform::GameObject* stacksParent = nullptr;
    platform::GameObject* stacksContentParent = nullptr;
    platform::GameObject* puzzlesParent = nullptr;
    platform::GameObject* deluxeContentParent = nullptr;
    platform::GameObject* deluxeUnlockablesParent = nullptr;

    // The tiles of the list on show: position k is the tile of the loader's puzzle k.
    std::vector<platform::GameObject*> CurrentMagazine;
    // The member units of the stack on show.
    std::vector<platform::GameObject*> CurrentStackContent;

    int32_t levelReached = 0;
    // The tile that the last unlock opened.
    int32_t buttonNumber = 0;
    platform::Text* coinsText = nullptr;
    platform::Button* buttonCoin = nullptr;
    platform::GameObject* unlockLevel = nullptr;
    // The unlock menu's line naming the puzzle, its price and the balance (design's).
    platform::Text* unlockMenuText = nullptr;
    platform::GameObject* menuTambahCoin = nullptr;
    platform::Button* buttonKunci = nullptr; // nothing reads it

    // Screen design beyond the rules: "library1" opens on the list a game was opened from.
    bool opensOnReturnList = false;
    // The scrolling lists of the views (their content are the parents above).
    ScrollList* entriesList = nullptr;
    ScrollList* stackList = nullptr;
    ScrollList* memberTilesList = nullptr;
    ScrollList* magazineTilesList = nullptr;
    ScrollList* deluxeList = nullptr;
    ScrollList* deluxeUnlockablesList = nullptr;
    // Where the unlocking animation of an open unlockable tile plays.
    DeluxeButton* deluxeButton = nullptr;
    // A short message on screen (why a tile cannot be opened yet) and how long it stays.
    platform::GameObject* lockMessage = nullptr;
    platform::Text* lockMessageText = nullptr;
    float lockMessageSeconds = 2.5f;
    // Told after every change of view (the screen's header follows it).
    enum class View { Entries, Stack, Member, Magazine, Deluxe };
    std::function<void(View, const std::string& title)> onViewChanged;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Opening sequence and the row of entries.
    void RunOpeningSequence();
    void OnBuildtheLibrary();
    // The entries' arrangement, the screen layout's choice: this many a row (0: all in one row,
    // the units' width and 25 apart); rows go downwards, the units' height and 40 apart.
    int32_t entriesPerRow = 0;
    static constexpr float SPACE_BETWEEN_MAGAZINES_Y = 40.0f;
    void PlaceEntries();
    // A tap on a locked entry: the message saying what opens it.
    void OnLockedEntryTapped(const MagazineUnit& unit);

    // Navigation.
    void OnLoadMagazineContent(int32_t index);
    void OnLoadMagazinesWithinStack(int32_t index);
    void OnLoadPuzzlesWithinMagazine(int32_t index);
    void OnLoadPuzzlesWithinMagazine(int32_t stackIndex, int32_t index);
    void OnLoadPuzzlesWithinDeluxe(int32_t index);
    void OnLoadLibraryMagazinesList();
    void OnLoadStackMagazinesList();
    void OnClearTheCurrentLoadedMagazine();
    void OnLoadHome();
    void Quit();
    void LikeUpdate();

    // Coins and unlocking.
    void CheckCoin();
    // The unlock menu's line for the tile recorded in the loader, at the balance now.
    void UpdateUnlockMenuText();
    void OnOptionMenuDisplay(bool status);
    void OnLockMenuDisplay(bool status);
    void MenuUnlockLevel(bool status);
    void UnlockLevel();
    // The unlock done: the menu closes, the tile opens, the copies take the stored values.
    void OpenUnlockedTile(const platform::Purchase& unlock);
    // The coin label and copy at `balance` (the stored balance, once one is stored).
    void ShowCoins(int32_t balance);
    // The rewarded-video grant: 20 coins onto the stored balance (or onto `coinsGame` while
    // nothing is stored), kept in the store and in `coinsGame`, whichever screen is showing;
    // a library on show hears of it, shows it and closes its add-coins menu.
    static void GetCoinAds(platform::SettingsStore& store);
    void OnCoinsChanged(int32_t balance, progress::CoinChange why);
    // The add-coins menu's video button: where the ad manager's rewarded video is asked for.
    void OnWatchVideoForCoins();

    // A tap on a tile that did not open the game (locked, or an unlockable deluxe tile): the
    // unlock menu, the unlocking animation or a message saying why not yet.
    void OnClosedTileTapped(PuzzleButton& tile);
    // Shows `text` on screen for a moment.
    void ShowMessage(const std::string& text);

    View CurrentView() const;
    // The tiles of CurrentMagazine as tiles.
    PuzzleButton* TileAt(int32_t position) const;

    // The list a game was opened from, for "library1" (program-wide, like coinsGame).
    struct ReturnList {
        bool valid = false;
        int32_t entry = 0;
        int32_t member = -1; // a stack member's index, or -1
        int32_t tile = 0;
    };
    static ReturnList returnList;

    // What a house ad advertises, opened in the library: the deluxe collection or the stack of
    // magazines (an entry of that kind that is not locked); from another screen the library
    // opens first and shows it.
    enum class Advertised { Deluxe, Stack };
    static void OpenAdvertised(platform::Application& app, Advertised what);
    // Called as a tile opens the game screen.
    void RememberReturnList(int32_t tile);

private:
    // The entry the next library screen opens on (an ad's action from another screen).
    static std::optional<Advertised> s_advertisedToOpen;
    // The index of the first open entry of that kind, or -1.
    int32_t EntryOf(Advertised what) const;
    void NotifyView();
    // Places `item` under `parent` at grid position k (three to a row, 1.5 world units apart).
    void PlaceOnGrid(platform::GameObject& item, platform::GameObject& parent, int k) const;
    // Makes tile k of the list on show from the loader's puzzle k.
    PuzzleButton& MakeTile(platform::GameObject& parent, int k, const std::string& namePrefix);
    void FillTile(PuzzleButton& tile, int k, const std::string& numberPrefix);
    // Points the loader at a puzzle file and parses it; a file that cannot be read or parsed
    // leaves the loader's list empty and throws, naming the file.
    void ParseMagazine(const std::string& dataFile);
    void RemoveStackUnits();
    void GrowHeight(platform::GameObject* area, float by);
    void RestoreDesignSizes();
    void ReopenReturnList();
    platform::Sequence HideMessageLater(float seconds);
    bool IsEntryIndex(int32_t index) const;

    // The tile list's owner in the catalogue (for the way back from a game).
    int32_t m_openEntry = -1;
    int32_t m_openMember = -1;
    // The layout sizes the design gave the growing areas, given back when a list is removed.
    platform::Vec2 m_stacksContentDesignSize;
    platform::Vec2 m_deluxeContentDesignSize;
    platform::Vec2 m_unlockablesDesignSize;
    unsigned m_messageSerial = 0;
    // While the screen lives: the coin label and the price gate follow every change of coins.
    std::optional<progress::PlayerProgress::CoinWatch> m_coinWatch;
};

// Completed puzzles among the deluxe grid tiles on show (the unlockable tiles' completions do not
// count).
int DeluxeCompletedGridPuzzles(const PuzzleLibrary& library);

// The store page's address: the setting "storePageAddress" when it holds an https address,
// else the game's own page.
inline constexpr const char* STORE_PAGE_SETTING = "storePageAddress";
inline constexpr const char* DEFAULT_STORE_PAGE = "https://play.google.com/store/apps/details?id=id.tts.tekatekisilang";
std::string StorePageAddress(const platform::SettingsStore& store);
// The home and library screens' store-page and quit buttons.
void OpenStorePage(platform::Application& app);
void QuitGame(platform::Application& app);

} // namespace library
