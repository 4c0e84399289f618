// The play timer, the statistics refresh, the completion sequence with its first-time award,
// and the game screen's menus, ways out and ad hooks.
#include "board/grid_manager.h"

#include "ads/ad_manager.h"
#include "board/info_screen.h"
#include "diagnostics/debug_manager.h"
#include "platform/application.h"
#include "platform/numbers.h"
#include "platform/widgets.h"
#include "progress/daily_tag.h"
#include "progress/player_progress.h"
#include "progress/share_text.h"
#include "puzzle/settings_keys.h"
#include "puzzle/xml_parser.h"

#include <algorithm>
#include <cmath>

namespace board {

namespace {

constexpr std::string_view LIBRARY_RETURN_SCREEN = "library1";

void ShowAll(const std::vector<platform::GameObject*>& group, bool shown) {
    for (platform::GameObject* object : group) {
        if (object != nullptr) {
            object->SetActive(shown);
        }
    }
}

void PaintLetterCells(GridManager& grid, const platform::Color& even, const platform::Color& odd) {
    for (size_t k = 0; k < grid.currentPuzzleCells.size(); ++k) {
        SingleCell& cell = *grid.currentPuzzleCells[k];
        if (!grid.IsSolid(cell) && cell.theBackgroundObject != nullptr) {
            cell.theBackgroundObject->SetColor(k % 2 == 0 ? even : odd);
        }
    }
}

} // namespace

void GridManager::Update() {
    // The clock counts from start-up, not from the opening of the puzzle.
    SetTimerFields(static_cast<int32_t>(std::trunc(App().GetTime().time)));
    UpdateUndoButtons();
    // A charge that waited for the file (a lock, a full disk) may land with another balance than
    // this screen counted: the label follows what is stored.
    const progress::PlayerProgress player(App().Store());
    if (player.CoinsStored() && player.Coins() != keyOpen) {
        UpdateKeyOpen();
    }
    SayPendingAnnouncement();
}

void GridManager::SetTimerFields(int32_t t) {
    capturedTime = t;
    seconds = t % 60;
    minutes = t / 60;
    hours = t / 3600;
    // Each correction is a single "0" or nothing.
    secondsCorrection.assign(seconds < 10 ? 1 : 0, '0');
    minutesCorrection.assign(t < 600 ? 1 : 0, '0');
    hoursCorrection.assign(t < 36000 ? 1 : 0, '0');
    std::string& text = currentStatistics.startTime;
    text.clear();
    text.append(hoursCorrection).append(std::to_string(hours)).append(":");
    text.append(minutesCorrection).append(std::to_string(minutes)).append(":");
    text.append(secondsCorrection).append(std::to_string(seconds));
}

void GridManager::OnUpdateStatistics() {
    int32_t letters = 0;
    int32_t filled = 0;
    int32_t correct = 0;
    int32_t wrong = 0;
    for (const SingleCell* cell : currentPuzzleCells) {
        if (IsSolid(*cell)) {
            continue;
        }
        ++letters;
        if (cell->inputValue.empty()) {
            continue;
        }
        ++filled;
        if (IsCorrect(*cell)) {
            ++correct;
        } else {
            ++wrong;
        }
    }
    // Single precision on purpose: 53 of 100 lies just below 53 and shows 52.
    const float share = letters > 0 ? static_cast<float>(filled) / static_cast<float>(letters) : 0.0f;
    const float percent = share * 100.0f;
    currentStatistics.completePercent = static_cast<int32_t>(percent);
    currentStatistics.correctBoxes = correct;
    currentStatistics.inCorrectBoxes = wrong;
    OnDefineAllWords();
}

void GridManager::OnComplete() {
    // Nothing to celebrate, and nothing to pay, on a board that cannot be played.
    if (!m_playable) {
        App().GetLog().Warning("puzzle \"" + currentPuzzle.tag.value_or("") +
                               "\" cannot be played, so it is never completed");
        return;
    }
    boardKept = true;
    StartCoroutine(DoCompleteSequence());
}

platform::Sequence GridManager::DoCompleteSequence() {
    if (diagnostics::DebugManager* debug = diagnostics::DebugManager::Instance;
        debug != nullptr && debug->debugMenu != nullptr && debug->debugMenu->activeSelf()) {
        debug->debugMenu->SetActive(false);
    }
    const int flashLimit = 3;
    int flashesDone = 0;
    const float flashInterval = 0.1f;
    const platform::Color white = platform::Color::White();
    do {
        PaintLetterCells(*this, selectedSecondary, white);
        co_await platform::WaitForSeconds{flashInterval};
        PaintLetterCells(*this, white, white);
        co_await platform::WaitForSeconds{flashInterval};
        ++flashesDone;
    } while (flashesDone < flashLimit);
    PaintLetterCells(*this, selectedSecondary, selectedSecondary);

    platform::SettingsStore& store = App().Store();
    const std::string tag = currentPuzzle.tag.value_or("");
    for (platform::GameObject* object : completionGroup) {
        if (object != nullptr) {
            object->SetActive(true);
        }
        progress::PlayerProgress player(store);
        if (player.HasCompletionMark(tag)) {
            continue;
        }
        // The first completion of this puzzle: level, win count, coins, and the mark that stops
        // every later run from paying again. The day's puzzle pays its coins but leaves the level,
        // which is the library's own progression.
        const bool daily = progress::DailyDateOfTag(tag).has_value();
        if (!daily && levelReached >=
            platform::ParseDecimalInt(currentPuzzle.number, "number of puzzle \"" + tag + "\"")) {
            // The level only rises: a level another copy of the game reached meanwhile stands.
            levelReached = player.RaiseLevelTo(platform::SaturatingAdd(levelReached, 1));
        }
        gameWin = player.CountWin();
        keyOpen = player.Add(progress::COMPLETION_AWARD, progress::CoinChange::Earned);
        m_coinsEarned += progress::COMPLETION_AWARD;
        UpdateKeyOpen();
        player.MarkCompleted(tag);
        RecordTheSolve();
    }
    if (completionSummaryDisplay != nullptr) {
        completionSummaryDisplay->SetText(CompletionSummaryText());
    }
    Announce(platform::Announcement::Completion, "Selamat! TTS selesai. " + CompletionSummaryText());
}

std::string GridManager::CompletionSummaryText() const {
    if (m_openedSolved && m_coinsEarned == 0 && m_undoSteps.empty() && m_redoSteps.empty()) {
        return "TTS ini sudah Anda selesaikan. Pilih TTS lain di perpustakaan.";
    }
    return "Waktu " + progress::PlayTime(SecondsTaken()) + " · Bantuan " + std::to_string(currentStatistics.hintUsed) + " · Periksa " +
           std::to_string(checksUsed) + " · Koin +" + std::to_string(m_coinsEarned) + " · Petunjuk lain " +
           std::to_string(currentStatistics.altUsed);
}

void GridManager::OnOptionsMenuDisplay(bool status) {
    ShowAll(optionsMenuGroup, status);
    // A menu opened anew offers the video again; its button says at once when none is ready.
    if (status && watchVideoLabel != nullptr) {
        watchVideoLabel->SetText(WATCH_VIDEO_CAPTION);
    }
}

void GridManager::OnDisplayInfoScreen(bool status) {
    ShowAll(infoMenuGroup, status);
    if (InfoScreen::Instance != nullptr) {
        InfoScreen::Instance->OnUpdateTheInfoScreen();
    }
}

void GridManager::OnDisplaySettingsScreen() {}

void GridManager::OnDisplayUserGuideScreen() {
    ShowAll(userGuideGroup, true);
}

void GridManager::OnHideUserGuideScreen() {
    ShowAll(userGuideGroup, false);
}

void GridManager::OnGoBackToGame() {
    ShowAll(completionGroup, false);
}

void GridManager::OnGoBackToLibrary() {
    if (puzzle::XMLParser::Instance != nullptr) {
        puzzle::XMLParser::Instance->puzzles.clear();
    }
    App().LoadScreen(LIBRARY_RETURN_SCREEN);
}

void GridManager::PickAPuzzle() {
    App().GetLog().Info("klik button");
}

void GridManager::ShowInterstitialAdmob() {
    if (ads::AdManager::instance != nullptr) {
        ads::AdManager::instance->ShowInterstitialAdmob();
    }
}

void GridManager::ShowCompletionInterstitial() {
    if (ads::AdManager::instance != nullptr) {
        ads::AdManager::instance->ShowInterstitialAfterCompletion();
    }
}

// The reward reaches the store through the ad manager's handler, and this screen's balance with it.
void GridManager::RewardVideo() {
    ads::AdManager* manager = ads::AdManager::instance;
    if (manager != nullptr && manager->IsRewardedVideoLoaded()) {
        manager->ShowRewardedVideoAdAdmob();
        return;
    }
    App().GetLog().Info("rewarded video asked for: none is loaded");
    if (watchVideoLabel != nullptr) {
        watchVideoLabel->SetText(NO_VIDEO_CAPTION);
    }
}

void GridManager::RewardCoint() {
    keyOpen = progress::PlayerProgress(App().Store()).Add(progress::REWARD_COINT_COINS, progress::CoinChange::Earned);
    UpdateKeyOpen();
}

} // namespace board
