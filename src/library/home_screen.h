// The home screen's controller: on to the library, the store page, or out of the game.
#pragma once

#include "platform/component.h"

namespace library {

class HomeScreen : public platform::Component {
public:
    void OnLoadLibrary();
    void LikeUpdate();
    void Quit();
};

} // namespace library
