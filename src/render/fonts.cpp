// Finds the typeface: a named file from the environment or the settings, else DejaVu Sans.
#include "render/fonts.h"

#include "platform/settings_store.h"

#include <array>
#include <cstdlib>
#include <system_error>

namespace render {

namespace {

// Works out which regular and bold font files to use. FindFont takes an explicit choice first,
// from the environment and then from the settings store, and searches known font folders only when
// neither names a file. A chosen file that does not exist is an error, not a reason to search on.
// Failure returns nullopt with the explanation in why, while a missing bold face is just an empty
// path in the result.
constexpr const char* REGULAR_NAME = "DejaVuSans.ttf";
constexpr const char* BOLD_NAME = "DejaVuSans-Bold.ttf";

// Filesystem errors go into the error code instead of being thrown, so a missing or unreadable
// folder just counts as a miss.
std::optional<std::filesystem::path> SearchFolder(const std::filesystem::path& folder, const char* fileName) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        return std::nullopt;
    }
    // Trying the folder itself first spares walking the whole tree.
    const auto direct = folder / fileName;
    if (std::filesystem::is_regular_file(direct, error)) {
        return direct;
    }
    for (std::filesystem::recursive_directory_iterator
             it(folder, std::filesystem::directory_options::skip_permission_denied, error),
         end;
         !error && it != end; it.increment(error)) {
        // The type check keeps a directory of the same name from matching.
        if (it->path().filename() == fileName && it->is_regular_file(error)) {
            return it->path();
        }
    }
    return std::nullopt;
}

// A bold face beside a chosen regular file ("X.ttf" → "X-Bold.ttf"), when there is one.
std::filesystem::path BoldBeside(const std::filesystem::path& regular) {
    std::filesystem::path bold = regular;
    bold.replace_filename(regular.stem().string() + "-Bold" + regular.extension().string());
    std::error_code error;
    // An empty path tells the caller that there is no bold face.
    return std::filesystem::is_regular_file(bold, error) ? bold : std::filesystem::path{};
}

} // namespace

std::optional<FontFiles> FindFont(const platform::SettingsStore* store, std::string& why) {
    std::string chosen;
    std::string source;
    // A variable that is set but empty counts as unset, so the setting still gets its turn.
    if (const char* fromEnvironment = std::getenv(FONT_ENVIRONMENT);
        fromEnvironment != nullptr && *fromEnvironment) {
        chosen = fromEnvironment;
        source = std::string("the environment variable ") + FONT_ENVIRONMENT;
    } else if (store != nullptr && !store->GetString(FONT_SETTING).empty()) {
        chosen = store->GetString(FONT_SETTING);
        source = std::string("the setting ") + FONT_SETTING;
    }
    if (!chosen.empty()) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(chosen, error)) {
            why = "font file \"" + chosen + "\" named by " + source + " does not exist";
            return std::nullopt;
        }
        return FontFiles{chosen, BoldBeside(chosen)};
    }

    // Order is priority: the user's own fonts come before the system's, and the narrow folders
    // before the broad /usr/share/fonts, which takes longer to walk.
    std::vector<std::filesystem::path> folders;
    if (const char* home = std::getenv("HOME"); home != nullptr && *home) {
        folders.emplace_back(std::filesystem::path(home) / ".local/share/fonts");
        folders.emplace_back(std::filesystem::path(home) / ".fonts");
    }
    for (const char* system : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF", "/usr/share/fonts",
                               "/usr/local/share/fonts"}) {
        folders.emplace_back(system);
    }
    for (const auto& folder : folders) {
        if (auto regular = SearchFolder(folder, REGULAR_NAME)) {
            // The search starts where the regular face was found, so both faces come from the same
            // place.
            const auto bold = SearchFolder(regular->parent_path(), BOLD_NAME);
            return FontFiles{*regular, bold.value_or(std::filesystem::path{})};
        }
    }
    why = std::string("no font: ") + REGULAR_NAME +
          " was not found (install fonts-dejavu-core, or name a .ttf file in the setting " + FONT_SETTING +
          " or the environment variable " + FONT_ENVIRONMENT + ")";
    return std::nullopt;
}

} // namespace render
