// Assets from a folder, read only as regular files of bounded size, and never from outside it.
#include "platform/asset_source.h"

#include <algorithm>
#include <system_error>

namespace platform {

namespace {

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
        return LoadTextAsset(m_root / std::filesystem::path(std::string(name)), why);
    }

    std::vector<std::string> List(std::string_view folder) const override {
        std::vector<std::string> names;
        if (!folder.empty() && !IsAssetName(folder)) {
            return names;
        }
        std::error_code error;
        const std::filesystem::path where = m_root / std::filesystem::path(std::string(folder));
        for (std::filesystem::directory_iterator it(where, error), end; !error && it != end; it.increment(error)) {
            if (it->is_regular_file(error)) {
                const std::string file = it->path().filename().string();
                names.push_back(folder.empty() ? file : std::string(folder) + "/" + file);
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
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
    static const EmptyAssetSource none;
    return none;
}

} // namespace platform
