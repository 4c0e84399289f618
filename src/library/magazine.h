// The library's catalogue records: an entry (magazine, stack or deluxe collection) and a stack
// member, with the cover their logos are drawn from.
#pragma once

#include "platform/vec.h"

#include <string>
#include <vector>

namespace library {

// A logo drawn in code: the picture's name and the cover colour it is painted in.
struct Logo {
    std::string sprite;
    platform::Color color = platform::Color::White();
};

// Picture names of the three kinds of cover.
inline constexpr const char* COVER_MAGAZINE = "cover-magazine";
inline constexpr const char* COVER_STACK = "cover-stack";
inline constexpr const char* COVER_DELUXE = "cover-deluxe";

// One member of a stack.
struct SingleMagazine {
    std::string dataFile; // the member's puzzle file
    std::string displayName;
    Logo displayImage;
};

// One entry of the catalogue; neither isDeluxe nor isStack makes it a plain magazine.
struct Magazine {
    bool isStack = false;
    bool isDeluxe = false;
    std::vector<SingleMagazine> stackContent;
    std::string dataFile; // the puzzle file of a plain magazine or of the deluxe collection
    std::string displayName;
    Logo displayImage;
    bool isAvaliable = true; // carried with the entry; nothing reads it
    bool isLocked = false;
};

} // namespace library
