// Reading text resources from files.
#include "platform/text_asset.h"

#include "platform/regular_file.h"

namespace platform {

// Turns the bounded read's success flag and out-parameters into an optional; the path becomes the
// asset's name, and a null `why` just drops the reason.
std::optional<TextAsset> LoadTextAsset(const std::filesystem::path& file, std::string* why) {
    std::string text;
    std::string problem;
    if (!ReadRegularFile(file, MAX_TEXT_FILE_BYTES, text, problem)) {
        if (why != nullptr) {
            *why = file.string() + ": " + problem;
        }
        return std::nullopt;
    }
    return TextAsset{file.string(), std::move(text)};
}

} // namespace platform
