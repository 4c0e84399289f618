// The home screen's controller: on to the library, the store page, or out of the game.
#pragma once

#include "platform/component.h"

#include <string>

namespace platform {
class GameObject;
}

namespace library {

class HomeScreen : public platform::Component {
public:
    // The button that opens the puzzle played last; shown only when there is one.
    platform::GameObject* continueButton = nullptr;

    void Start() override;
    // Opens the puzzle played last (its magazine file and index, under reserved keys) on the
    // game screen it was played on; the board restores the cell selected last.
    void OnContinue();
    void OnLoadLibrary();
    void LikeUpdate();
    void Quit();
};

} // namespace library
