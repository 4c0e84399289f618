// Reading text resources from files.
#include "platform/text_asset.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace platform {

std::optional<TextAsset> LoadTextAsset(const std::filesystem::path& file, std::string* why) {
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) {
        if (why != nullptr) {
            *why = file.string() + ": is a folder, not a file";
        }
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (why != nullptr) {
            *why = file.string() + ": cannot be read (" + std::strerror(errno) + ")";
        }
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return TextAsset{file.string(), text.str()};
}

} // namespace platform
