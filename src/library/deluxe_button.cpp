// The unlocking animation: the tile swells and settles for half a second, then the game opens.
#include "library/deluxe_button.h"

#include "library/puzzle_button.h"
#include "library/puzzle_library.h"
#include "platform/application.h"
#include "puzzle/xml_parser.h"

#include <cmath>
#include <numbers>

namespace library {

void DeluxeButton::PlayUnlockingAnimation(PuzzleButton& tile) {
    if (m_playing) {
        return;
    }
    m_playing = true;
    StartCoroutine(Unlocking(&tile));
}

namespace {

// The tile is still on show (leaving the list during the animation takes it away).
bool StillShown(const PuzzleButton* tile) {
    const PuzzleLibrary* library = PuzzleLibrary::Instance;
    if (library == nullptr) {
        return false;
    }
    for (const platform::GameObject* shown : library->CurrentMagazine) {
        if (!shown->IsDestroyPending() && shown->GetComponent<PuzzleButton>() == tile) {
            return true;
        }
    }
    return false;
}

} // namespace

platform::Sequence DeluxeButton::Unlocking(PuzzleButton* tile) {
    platform::GameObject& object = tile->gameObject();
    const platform::Vec3 restScale = object.localScale;
    const double started = App().GetTime().time;
    for (;;) {
        const float t = static_cast<float>(App().GetTime().time - started) / UNLOCKING_SECONDS;
        if (t >= 1) {
            break;
        }
        // One swell and back: the ribbon comes off the gift.
        const float swell = 1.0f + 0.12f * std::sin(std::numbers::pi_v<float> * t);
        object.localScale = {restScale.x * swell, restScale.y * swell, restScale.z};
        App().MarkChanged();
        co_await platform::NextFrame{};
        if (!StillShown(tile)) {
            m_playing = false;
            co_return;
        }
    }
    object.localScale = restScale;
    m_playing = false;
    // The gift that was tapped opens, whatever the loader was pointed at meanwhile.
    if (puzzle::XMLParser::Instance != nullptr) {
        puzzle::XMLParser::Instance->puzzleToLoad = tile->puzzleNumber;
    }
    OnFinishUnlockingAnimation();
}

void DeluxeButton::OnFinishUnlockingAnimation() {
    if (PuzzleLibrary::Instance != nullptr && puzzle::XMLParser::Instance != nullptr) {
        PuzzleLibrary::Instance->RememberReturnList(puzzle::XMLParser::Instance->puzzleToLoad);
    }
    App().LoadScreen(DELUXE_GAME_SCREEN_NAME);
}

} // namespace library
