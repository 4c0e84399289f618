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

// Reads a whole file; nullopt (and `why` filled) when it cannot be read.
std::optional<TextAsset> LoadTextAsset(const std::filesystem::path& file, std::string* why = nullptr);

} // namespace platform
