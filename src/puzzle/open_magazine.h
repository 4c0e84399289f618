// Opening one puzzle of a magazine's text, for whichever front end read the text (a file, a
// dropped file, a packed asset).
#pragma once

#include "platform/application.h"
#include "platform/text_asset.h"

namespace puzzle {

// Points the loader at `magazine`, parses it and chooses puzzle `index`; the caller then loads
// the game screen. A text that does not parse, or lacks that puzzle, changes nothing: the
// loader keeps what it held, the reason is logged as an error, and the result is false.
bool OpenMagazine(platform::Application& app, platform::TextAsset magazine, int index);

} // namespace puzzle
