// The library controller's life: its Instance, the opening sequence (level, second entry, coins,
// the row of entries, the coin check) and the view it reports to the screen.
#include "library/puzzle_library.h"

#include "library/magazine_unit.h"
#include "library/puzzle_button.h"
#include "platform/settings_store.h"
#include "platform/widgets.h"
#include "puzzle/settings_keys.h"
#include "puzzle/xml_parser.h"

namespace library {

PuzzleLibrary* PuzzleLibrary::Instance = nullptr;
// A reference, not a copy: writing `coinsGame` changes the progress module's run balance, and the
// other way round.
int32_t& PuzzleLibrary::coinsGame = progress::PlayerProgress::runCoins;
PuzzleLibrary::ReturnList PuzzleLibrary::returnList;

void PuzzleLibrary::Awake() {
    Instance = this;
    // The callback holds `this`, so the watch must end before the controller does; OnDestroy
    // resets it.
    m_coinWatch.emplace([this](int32_t balance, progress::CoinChange why) { OnCoinsChanged(balance, why); });
}

void PuzzleLibrary::OnDestroy() {
    // Another controller may have run Awake and taken Instance already; clearing it
    // unconditionally would wipe that one out.
    if (Instance == this) {
        Instance = nullptr;
    }
    m_coinWatch.reset();
}

void PuzzleLibrary::Start() {
    // The design sizes are taken before any list is opened, since opening one may grow these areas
    // and the sizes are what they are given back later.
    if (stacksContentParent != nullptr) {
        m_stacksContentDesignSize = stacksContentParent->size;
    }
    if (deluxeContentParent != nullptr) {
        m_deluxeContentDesignSize = deluxeContentParent->size;
    }
    if (deluxeUnlockablesParent != nullptr) {
        m_unlockablesDesignSize = deluxeUnlockablesParent->size;
    }
    // Must come before EntryOf below, which skips locked entries: the second entry may be unlocked
    // in here.
    RunOpeningSequence();
    if (s_advertisedToOpen) {
        const int32_t entry = EntryOf(*s_advertisedToOpen);
        // The request is dropped before the entry opens, so it works once. A pending request also
        // rules out the return list, even when no open entry of that kind is found and the entries
        // stay on show.
        s_advertisedToOpen.reset();
        if (entry >= 0) {
            OnLoadMagazineContent(entry);
        }
    } else if (opensOnReturnList) {
        ReopenReturnList();
    }
    NotifyView();
}

void PuzzleLibrary::RunOpeningSequence() {
    platform::SettingsStore& store = App().Store();
    progress::PlayerProgress player(store);
    levelReached = player.Level();
    // Level 1 is the lowest there is: a stored 0 or less (a damaged or hand-edited store) would
    // keep even the first tile locked for good.
    if (levelReached < 1) {
        levelReached = 1;
        player.RaiseLevelTo(1);
    }
    // Before the row is built, so the second entry's unit is built pressable.
    if (levelReached >= SECOND_ENTRY_LEVEL && gameMagazinesLibrary.size() > 1) {
        gameMagazinesLibrary[1].isLocked = false;
    }
    if (player.CoinsStored()) {
        // With nothing stored, `coinsGame` keeps the run's balance and the label below shows that.
        coinsGame = player.Coins();
    }
    if (coinsText != nullptr) {
        coinsText->SetText(std::to_string(coinsGame));
    }
    OnBuildtheLibrary();
    CheckCoin();
}

void PuzzleLibrary::OnBuildtheLibrary() {
    if (magazinesParent == nullptr || !magazineSample) {
        return;
    }
    platform::Application& app = App();
    const platform::GameObject& self = gameObject();
    for (size_t i = 0; i < gameMagazinesLibrary.size(); ++i) {
        const Magazine& entry = gameMagazinesLibrary[i];
        platform::GameObject& unit = app.Instantiate(magazineSample, self.WorldPosition(), self.localRotation);
        unit.SetParent(magazinesParent, true);
        unit.name = "mag-" + entry.displayName;
        unit.localScale = {1, 1, 1};
        // Set after parenting, as the position is relative to the parent. With units 200 wide,
        // entry 2 stands at (200 + 25) * 2 = 450. PlaceEntries then rearranges the units that
        // carry a MagazineUnit.
        unit.localPosition = {(unit.size.x + SPACE_BETWEEN_MAGAZINES_X) * static_cast<float>(i),
                              magazinesParent->pivot.y, unit.localPosition.z};
        if (auto* magazineUnit = unit.GetComponent<MagazineUnit>()) {
            // PlaceEntries works from this index, and the unit's own Start reads `isLocked` to
            // disable its button, so both are filled in here. Show comes last because it copies
            // the name and logo to the widgets.
            magazineUnit->indexedWith = static_cast<int32_t>(i);
            magazineUnit->name = entry.displayName;
            magazineUnit->logoSprite = entry.displayImage;
            magazineUnit->isLocked = entry.isLocked;
            magazineUnit->Show();
        }
    }
    PlaceEntries();
}

std::optional<PuzzleLibrary::Advertised> PuzzleLibrary::s_advertisedToOpen;

int32_t PuzzleLibrary::EntryOf(Advertised what) const {
    for (size_t i = 0; i < gameMagazinesLibrary.size(); ++i) {
        const Magazine& entry = gameMagazinesLibrary[i];
        const bool kind = what == Advertised::Deluxe ? entry.isDeluxe : entry.isStack;
        // A locked entry is passed over and the search goes on, so a later open one of the same
        // kind can still be found.
        if (kind && !entry.isLocked) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

void PuzzleLibrary::OpenAdvertised(platform::Application& app, Advertised what) {
    // An Instance that has not started does not count: its design sizes and entry locks are not
    // set up before Start. Such a case takes the path through a fresh library screen.
    if (PuzzleLibrary* library = Instance; library != nullptr && library->started()) {
        if (const int32_t entry = library->EntryOf(what); entry >= 0) {
            library->OnLoadMagazineContent(entry);
        }
        // A started library without an open entry of that kind stays on its present view; no
        // screen is loaded.
        return;
    }
    // Stored before the screen is loaded, so that the next controller's Start finds it.
    s_advertisedToOpen = what;
    if (puzzle::XMLParser::Instance != nullptr) {
        // From here until the next parse, CurrentPuzzle throws for any tile, as no index is within
        // an empty list.
        puzzle::XMLParser::Instance->puzzles.clear();
    }
    app.LoadScreen(LIBRARY_SCREEN_NAME);
}

void PuzzleLibrary::PlaceEntries() {
    if (magazinesParent == nullptr) {
        return;
    }
    for (size_t k = 0; k < magazinesParent->ChildCount(); ++k) {
        platform::GameObject& unit = *magazinesParent->GetChild(k);
        const auto* magazineUnit = unit.GetComponent<MagazineUnit>();
        // Units already marked for destruction can still be among the children and must not be
        // moved.
        if (magazineUnit == nullptr || unit.IsDestroyPending()) {
            continue;
        }
        // The place follows the catalogue index, not the child position k, so skipped children
        // leave the others where they belong.
        const int32_t i = magazineUnit->indexedWith;
        // With 2 a row, entry 3 gets column 3 % 2 = 1 and row 3 / 2 = 1; units 300 high put that
        // row 340 below the first. A count of 0 keeps one row and avoids dividing by zero.
        const int32_t column = entriesPerRow > 0 ? i % entriesPerRow : i;
        const int32_t row = entriesPerRow > 0 ? i / entriesPerRow : 0;
        unit.localPosition = {(unit.size.x + SPACE_BETWEEN_MAGAZINES_X) * static_cast<float>(column),
                              magazinesParent->pivot.y - (unit.size.y + SPACE_BETWEEN_MAGAZINES_Y) * static_cast<float>(row),
                              unit.localPosition.z};
    }
}

void PuzzleLibrary::OnLockedEntryTapped(const MagazineUnit& unit) {
    // The one lock an entry has opens with the level.
    ShowMessage(unit.name + " terbuka di level " + std::to_string(SECOND_ENTRY_LEVEL) + ". Level Anda sekarang " +
                std::to_string(levelReached) + ".");
}

PuzzleLibrary::View PuzzleLibrary::CurrentView() const {
    auto shown = [](const platform::GameObject* panel) { return panel != nullptr && panel->activeSelf(); };
    // Several panels may be active together, and the first match wins: a stack's member is tested
    // before the stack itself. With none of the four shown, the answer is the entries.
    if (shown(deluxePanel)) {
        return View::Deluxe;
    }
    if (shown(stackContentPanel)) {
        return View::Member;
    }
    if (shown(puzzlesPanel)) {
        return View::Magazine;
    }
    if (shown(stackPanel)) {
        return View::Stack;
    }
    return View::Entries;
}

PuzzleButton* PuzzleLibrary::TileAt(int32_t position) const {
    if (position < 0 || static_cast<size_t>(position) >= CurrentMagazine.size()) {
        return nullptr;
    }
    return CurrentMagazine[static_cast<size_t>(position)]->GetComponent<PuzzleButton>();
}

void PuzzleLibrary::NotifyView() {
    if (!onViewChanged) {
        return;
    }
    std::string title;
    // The entries view reports an empty title. A member view shows the member's name, falling back
    // to the stack's name when the member index is out of range.
    if (CurrentView() != View::Entries && IsEntryIndex(m_openEntry)) {
        const Magazine& entry = gameMagazinesLibrary[static_cast<size_t>(m_openEntry)];
        title = entry.displayName;
        if (CurrentView() == View::Member && m_openMember >= 0 &&
            static_cast<size_t>(m_openMember) < entry.stackContent.size()) {
            title = entry.stackContent[static_cast<size_t>(m_openMember)].displayName;
        }
    }
    onViewChanged(CurrentView(), title);
}

void PuzzleLibrary::RememberReturnList(int32_t tile) {
    // Without an open entry the previous return list is kept unchanged.
    if (IsEntryIndex(m_openEntry)) {
        returnList = {true, m_openEntry, m_openMember, tile};
    }
}

bool PuzzleLibrary::IsEntryIndex(int32_t index) const {
    // The -1 that stands for no open entry fails here, as does an index equal to the catalogue's
    // size.
    return index >= 0 && static_cast<size_t>(index) < gameMagazinesLibrary.size();
}

} // namespace library
