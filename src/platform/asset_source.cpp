// Assets from a folder, read only as regular files of bounded size, and never from outside it:
// not by name, and not through a link that leads out of it.
#include "platform/asset_source.h"

#include <algorithm>
#include <system_error>

namespace platform {

namespace {

// A request passes two gates before a file is opened: IsAssetName judges the text of the name,
// then RealPathInside judges where the file really lies on disk. Listing puts what it finds
// through the second gate too, so a link leading outside is left out. Only the root path is kept
// and nothing is cached, so each call looks at the disk as it is then. A second source, with no
// files behind it, serves programs that have no folder.
class FolderAssetSource final : public AssetSource {
public:
    explicit FolderAssetSource(std::filesystem::path root) : m_root(std::move(root)) {}

    std::optional<TextAsset> Read(std::string_view name, std::string* why) const override {
        if (!IsAssetName(name)) {
            if (why != nullptr) {
                *why = "\"" + std::string(name) + "\" is not the name of one of the game's files (a relative path "
                       "inside " + m_root.string() + ")";
            }
            return std::nullopt;
        }
        const std::filesystem::path file = m_root / std::filesystem::path(std::string(name));
        std::string problem;
        // The resolved path is what gets loaded below, so the path that was checked is the one
        // handed on.
        const std::optional<std::filesystem::path> real = RealPathInside(file, problem);
        if (!real) {
            if (why != nullptr) {
                *why = file.string() + ": " + problem;
            }
            return std::nullopt;
        }
        return LoadTextAsset(*real, why);
    }

    std::vector<std::string> List(std::string_view folder) const override {
        std::vector<std::string> names;
        // An empty folder means the root itself; IsAssetName refuses empty names, so it is let
        // through here.
        if (!folder.empty() && !IsAssetName(folder)) {
            return names;
        }
        std::error_code error;
        const std::filesystem::path where = m_root / std::filesystem::path(std::string(folder));
        // A missing folder sets the error and gives an empty list instead of throwing. An error
        // from one entry does not end the loop, because increment sets it afresh before the
        // condition is tested.
        for (std::filesystem::directory_iterator it(where, error), end; !error && it != end; it.increment(error)) {
            std::string outside;
            if (it->is_regular_file(error) && RealPathInside(it->path(), outside)) {
                const std::string file = it->path().filename().string();
                // The folder is put back in front so that the result can go straight to Read:
                // "puzzles" and "santai-1.xml" give "puzzles/santai-1.xml".
                names.push_back(folder.empty() ? file : std::string(folder) + "/" + file);
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    // Where `file` really is, links resolved, when that lies inside the folder (itself resolved:
    // the folder may be reached through a link); otherwise nullopt and `problem` says why.
    std::optional<std::filesystem::path> RealPathInside(const std::filesystem::path& file,
                                                        std::string& problem) const {
        std::error_code error;
        const std::filesystem::path root = std::filesystem::canonical(m_root, error);
        if (error) {
            problem = "the game's files folder " + m_root.string() + " cannot be found (" + error.message() + ")";
            return std::nullopt;
        }
        const std::filesystem::path real = std::filesystem::canonical(file, error);
        if (error) {
            problem = error.message();
            return std::nullopt;
        }
        const auto [rootEnd, realEnd] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
        if (rootEnd != root.end() || realEnd == real.end()) {
            problem = "it leads to " + real.string() + ", outside the game's files in " + root.string();
            return std::nullopt;
        }
        return real;
    }

    std::filesystem::path m_root;
};

class EmptyAssetSource final : public AssetSource {
public:
    std::optional<TextAsset> Read(std::string_view name, std::string* why) const override {
        if (why != nullptr) {
            *why = std::string(name) + ": this program was started without the game's files";
        }
        return std::nullopt;
    }
    std::vector<std::string> List(std::string_view) const override { return {}; }
};

} // namespace

bool IsAssetName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        return false;
    }
    size_t start = 0;
    // The bound includes size() so that a trailing slash is caught: for "a/" the second pass
    // starts at 2 and finds an empty part.
    while (start <= name.size()) {
        const size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

std::unique_ptr<AssetSource> MakeFolderAssetSource(std::filesystem::path root) {
    return std::make_unique<FolderAssetSource>(std::move(root));
}

const AssetSource& NoAssets() {
    // Built on the first call and shared by all callers, so the returned reference stays valid
    // while the program runs.
    static const EmptyAssetSource none;
    return none;
}

} // namespace platform
