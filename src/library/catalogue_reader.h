// Reads the library's catalogue (design data in XML) into the list of entries.
#pragma once

#include "library/magazine.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace platform {
class Log;
}

namespace library {

// Reads the entries of a catalogue text in order. Puzzle files are taken relative to `folder`.
// A fault is logged as an error naming `fileName`, the line and what is wrong; the entries read
// before it are returned (none when the text is not XML at all).
std::vector<Magazine> ReadCatalogue(std::string_view text, std::string_view fileName,
                                    const std::filesystem::path& folder, platform::Log& log);

// The same from a file; an unreadable file is logged and gives no entries.
std::vector<Magazine> LoadCatalogue(const std::filesystem::path& file, platform::Log& log);

} // namespace library
