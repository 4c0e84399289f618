// Finds the typeface: a named file from the environment or the settings, else DejaVu Sans.
#include "render/sdl/fonts.h"

#include "platform/regular_file.h"
#include "platform/settings_store.h"

#include <SDL_ttf.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace render {

namespace {

constexpr const char* REGULAR_NAME = "DejaVuSans.ttf";
constexpr const char* BOLD_NAME = "DejaVuSans-Bold.ttf";
// Far above any real typeface; a bigger file named as the font is a mistake.
constexpr unsigned long long MAX_FONT_BYTES = 64ULL * 1024 * 1024;

std::optional<std::filesystem::path> SearchFolder(const std::filesystem::path& folder, const char* fileName) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        return std::nullopt;
    }
    const auto direct = folder / fileName;
    if (std::filesystem::is_regular_file(direct, error)) {
        return direct;
    }
    for (std::filesystem::recursive_directory_iterator
             it(folder, std::filesystem::directory_options::skip_permission_denied, error),
         end;
         !error && it != end; it.increment(error)) {
        if (it->path().filename() == fileName && it->is_regular_file(error)) {
            return it->path();
        }
    }
    return std::nullopt;
}

// Why a named font file cannot be used, or empty when it can. Looked at before it is opened: a
// device or FIFO named as a font must not be read, and a file the text library cannot open
// would otherwise stop the game from starting.
std::string FontProblem(const std::filesystem::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) {
        return std::string("does not exist (") + std::strerror(errno) + ")";
    }
    if (!S_ISREG(status.st_mode)) {
        return "is " + platform::DescribeFileKind(status.st_mode) + ", not a font file";
    }
    if (static_cast<unsigned long long>(status.st_size) > MAX_FONT_BYTES) {
        return "is too large for a font (" + std::to_string(status.st_size) + " bytes)";
    }
    if (TTF_Init() != 0) {
        return std::string("cannot be tried: ") + TTF_GetError();
    }
    TTF_Font* font = TTF_OpenFont(file.c_str(), 12);
    std::string problem;
    if (font == nullptr) {
        problem = std::string("is not a font that can be loaded (") + TTF_GetError() + ")";
    } else {
        TTF_CloseFont(font);
    }
    TTF_Quit();
    return problem;
}

// A bold face beside a chosen regular file ("X.ttf" → "X-Bold.ttf"), when there is a usable one.
std::filesystem::path BoldBeside(const std::filesystem::path& regular) {
    std::filesystem::path bold = regular;
    bold.replace_filename(regular.stem().string() + "-Bold" + regular.extension().string());
    std::error_code error;
    return std::filesystem::is_regular_file(bold, error) && FontProblem(bold).empty()
               ? bold
               : std::filesystem::path{};
}

} // namespace

std::optional<FontFiles> FindFont(const platform::SettingsStore* store, std::string& why,
                                  std::string* warning) {
    std::string chosen;
    std::string source;
    if (const char* fromEnvironment = std::getenv(FONT_ENVIRONMENT);
        fromEnvironment != nullptr && *fromEnvironment) {
        chosen = fromEnvironment;
        source = std::string("the environment variable ") + FONT_ENVIRONMENT;
    } else if (store != nullptr && !store->GetString(FONT_SETTING).empty()) {
        chosen = store->GetString(FONT_SETTING);
        source = std::string("the setting ") + FONT_SETTING;
    }
    if (!chosen.empty()) {
        const std::string problem = FontProblem(chosen);
        if (problem.empty()) {
            return FontFiles{chosen, BoldBeside(chosen)};
        }
        // A bad choice never keeps the game from starting: the default font stands in.
        if (warning != nullptr) {
            *warning = "font file \"" + chosen + "\" named by " + source + " " + problem +
                       "; using the default font " + REGULAR_NAME + " instead";
        }
    }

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
