// The button object that shows one catalogue entry or one stack member.
#pragma once

#include "library/magazine.h"
#include "platform/component.h"

#include <cstdint>
#include <string>

namespace platform {
class Image;
class Text;
} // namespace platform

namespace library {

class MagazineUnit : public platform::Component {
public:
    // An entry's index in the catalogue, or a member's index in its stack.
    int32_t indexedWith = 0;
    platform::Text* nameDisplay = nullptr;
    // The logo; the unit's button sits on it.
    platform::Image* logoDisplay = nullptr;
    std::string name;
    Logo logoSprite;
    bool isStackElement = false;
    // A member's stack in the catalogue.
    int32_t stackIndex = 0;
    bool isLocked = false;
    // The caption on the cover (design: the logo carries the magazine's name).
    platform::Text* coverCaption = nullptr;
    // Shown on a locked unit's cover.
    platform::GameObject* lockBadge = nullptr;
    // Over a locked unit's cover: dims it and takes its taps, which say what opens it.
    platform::GameObject* lockVeil = nullptr;

    // A locked unit's button cannot be pressed from its first frame on.
    void Start() override;
    // Shows `name` and `logoSprite`.
    void Show();
    // The unit's tap: opens the entry or the member.
    void OnLoadMagazineContent();
    // A tap on the veil of a locked unit.
    void OnLockedTapped();
    // The unit's button is pressable.
    bool Pressable() const;
};

// The caption as the cover prints it: without a leading "Majalah", "Tumpukan" or "TTS" (the cover
// says TTS already), and of a name with a colon only what follows it.
std::string CoverWords(const std::string& caption);

} // namespace library
