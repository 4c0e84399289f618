// Coins and unlocking in the library: the coin check, the two menus, the unlock with coins or
// through the ads button, and the rewarded-video grant.
#include "ads/ad_manager.h"
#include "library/puzzle_button.h"
#include "library/puzzle_library.h"
#include "platform/settings_store.h"
#include "platform/widgets.h"
#include "puzzle/settings_keys.h"
#include "puzzle/xml_parser.h"

namespace library {

void PuzzleLibrary::CheckCoin() {
    // The button follows the balance both ways, so coins from a video can be spent at once.
    if (buttonCoin != nullptr) {
        buttonCoin->interactable = coinsGame > LOW_BALANCE;
    }
    UpdateUnlockMenuText();
}

void PuzzleLibrary::UpdateUnlockMenuText() {
    if (unlockMenuText == nullptr) {
        return;
    }
    const int32_t position = puzzle::XMLParser::Instance != nullptr ? puzzle::XMLParser::Instance->puzzleToLoad : 0;
    const PuzzleButton* tile = TileAt(position);
    const std::string what = tile != nullptr && !tile->number.empty() ? tile->number : std::string("TTS ini");
    unlockMenuText->SetText(what + " masih terkunci. Harga " + std::to_string(UNLOCK_PRICE) + " koin, koin Anda " +
                            std::to_string(coinsGame) + ".");
}

void PuzzleLibrary::OnOptionMenuDisplay(bool status) {
    if (menuTambahCoin != nullptr) {
        menuTambahCoin->SetActive(status);
    }
}

void PuzzleLibrary::OnLockMenuDisplay(bool status) {
    if (status) {
        UpdateUnlockMenuText();
    }
    if (unlockLevel != nullptr) {
        unlockLevel->SetActive(status);
    }
}

void PuzzleLibrary::MenuUnlockLevel(bool status) {
    platform::Log& log = App().GetLog();
    if (status) {
        log.Info("Buka dengan Ads");
        UnlockLevel();
        // The unlock is paid for by the ad: the interstitial shows when one is loaded.
        if (ads::AdManager::instance != nullptr) {
            ads::AdManager::instance->ShowInterstitialAdmob();
        }
        return;
    }
    if (coinsGame < UNLOCK_PRICE) {
        log.Info("Coint anda tidak mencukupi");
        return;
    }
    // The price is checked against the balance stored now, and the coins and the level change in
    // one step: another copy of the game (a second window, a second tab) cannot come between.
    const platform::Purchase unlock = progress::PlayerProgress(App().Store()).Buy(UNLOCK_PRICE, 1, levelReached);
    if (!unlock.bought) {
        ShowCoins(unlock.balance);
        if (unlock.unavailable) {
            ShowMessage("Belum dapat menyimpan. Coba lagi sebentar.");
        } else {
            log.Info("Coint anda tidak mencukupi");
        }
        return;
    }
    log.Info("Buka dengan Coin");
    OpenUnlockedTile(unlock);
    CheckCoin();
    ShowCoins(coinsGame);
}

void PuzzleLibrary::UnlockLevel() {
    // No coins change hands: the level rises by one from the level stored now.
    const platform::Purchase unlock = progress::PlayerProgress(App().Store()).Buy(0, 1, levelReached);
    if (!unlock.bought) {
        ShowMessage("Belum dapat menyimpan. Coba lagi sebentar.");
        return;
    }
    OpenUnlockedTile(unlock);
}

void PuzzleLibrary::ShowCoins(int32_t balance) {
    if (progress::PlayerProgress(App().Store()).CoinsStored()) {
        coinsGame = balance;
    }
    if (coinsText != nullptr) {
        coinsText->SetText(std::to_string(coinsGame));
    }
}

void PuzzleLibrary::OpenUnlockedTile(const platform::Purchase& unlock) {
    if (progress::PlayerProgress(App().Store()).CoinsStored()) {
        coinsGame = unlock.balance;
    }
    OnLockMenuDisplay(false);
    buttonNumber = puzzle::XMLParser::Instance != nullptr ? puzzle::XMLParser::Instance->puzzleToLoad : 0;
    // Outside the list on show (no list): the level still rises, no tile changes.
    if (PuzzleButton* tile = TileAt(buttonNumber)) {
        if (tile->deluxeLocked != nullptr) {
            tile->deluxeLocked->SetActive(false);
        }
        tile->isDeluxe = false;
    }
    levelReached = unlock.counter;
}

void PuzzleLibrary::GetCoinAds(platform::SettingsStore& store) {
    // A library on show hears of it through its coin watch.
    progress::PlayerProgress(store).PayVideoReward();
}

void PuzzleLibrary::OnCoinsChanged(int32_t balance, progress::CoinChange why) {
    // Only the video's reward comes from outside this screen's own steps; those show it themselves.
    if (why != progress::CoinChange::VideoWatched) {
        return;
    }
    if (coinsText != nullptr) {
        coinsText->SetText(std::to_string(balance));
    }
    CheckCoin();
    OnOptionMenuDisplay(false);
}

void PuzzleLibrary::OnWatchVideoForCoins() {
    // The ad manager shows the rewarded video; once watched, its reward handler calls GetCoinAds.
    ads::AdManager* manager = ads::AdManager::instance;
    if (manager != nullptr && manager->IsRewardedVideoLoaded()) {
        manager->ShowRewardedVideoAdAdmob();
        return;
    }
    // The one video of this run is spent, or none loaded: the player is told, nothing else.
    App().GetLog().Info("rewarded video asked for: none is loaded");
    ShowMessage("Video belum tersedia. Coba lagi nanti.");
}

} // namespace library
