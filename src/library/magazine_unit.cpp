// Magazine units: a locked unit's button stays unpressable; a tap opens the entry or member.
#include "library/magazine_unit.h"

#include "library/puzzle_library.h"
#include "platform/game_object.h"
#include "platform/widgets.h"

namespace library {

namespace {

platform::Button* UnitButton(const platform::Image* logo) {
    return logo != nullptr ? logo->gameObject().GetComponent<platform::Button>() : nullptr;
}

} // namespace

std::string CoverWords(const std::string& caption) {
    std::string words = caption;
    for (std::string_view prefix : {"Majalah TTS ", "Tumpukan TTS ", "Majalah ", "Tumpukan ", "TTS "}) {
        if (words.size() > prefix.size() && words.compare(0, prefix.size(), prefix) == 0) {
            words = words.substr(prefix.size());
            break;
        }
    }
    // A stack member's cover names what sets it apart ("Nusantara: Kalimantan" → "Kalimantan"),
    // so every cover of the stack reads at one size, on one line.
    if (const size_t colon = words.find(": "); colon != std::string::npos && colon + 2 < words.size()) {
        words = words.substr(colon + 2);
    }
    return words;
}

void MagazineUnit::Start() {
    if (platform::Button* button = UnitButton(logoDisplay); button != nullptr && isLocked) {
        button->interactable = false;
    }
    if (lockBadge != nullptr) {
        lockBadge->SetActive(isLocked);
    }
    if (lockVeil != nullptr) {
        lockVeil->SetActive(isLocked);
    }
}

void MagazineUnit::OnLockedTapped() {
    if (PuzzleLibrary* library = PuzzleLibrary::Instance; library != nullptr && isLocked) {
        library->OnLockedEntryTapped(*this);
    }
}

void MagazineUnit::Show() {
    if (nameDisplay != nullptr) {
        nameDisplay->SetText(name);
    }
    if (logoDisplay != nullptr) {
        logoDisplay->SetSprite(logoSprite.sprite);
        logoDisplay->SetColor(logoSprite.color);
    }
    if (coverCaption != nullptr) {
        coverCaption->SetText(CoverWords(name));
    }
}

void MagazineUnit::OnLoadMagazineContent() {
    PuzzleLibrary* library = PuzzleLibrary::Instance;
    if (library == nullptr) {
        return;
    }
    if (isStackElement) {
        library->OnLoadPuzzlesWithinMagazine(stackIndex, indexedWith);
    } else {
        library->OnLoadMagazineContent(indexedWith);
    }
}

bool MagazineUnit::Pressable() const {
    const platform::Button* button = UnitButton(logoDisplay);
    // Before its first frame a locked unit is about to become unpressable.
    return button != nullptr && button->interactable && !(isLocked && !started());
}

} // namespace library
