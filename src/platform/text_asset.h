// A text resource (a magazine file): a name for messages and its whole text.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

struct TextAsset {
    std::string name;
    std::string text;
};

// Reads a whole regular file of at most MAX_TEXT_FILE_BYTES; nullopt (and `why` filled, starting
// with the file name) when it is not a regular file, is too large or cannot be read.
std::optional<TextAsset> LoadTextAsset(const std::filesystem::path& file, std::string* why = nullptr);

} // namespace platform
