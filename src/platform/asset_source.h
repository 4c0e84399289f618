// Where the game's bundled files come from (the library's catalogue, the magazines): a folder on
// the desktop, the files packed with the page in the browser, an app's packed assets on a phone.
// The game names them by relative paths ("puzzles/santai-1.xml") and never by where they lie.
#pragma once

#include "platform/text_asset.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class AssetSource {
public:
    virtual ~AssetSource() = default;
    // The asset's whole text; nullopt, with `why` naming the asset and the fault, when there is
    // none of that name or it cannot be read.
    virtual std::optional<TextAsset> Read(std::string_view name, std::string* why = nullptr) const = 0;
    // The names of the assets in `folder` ("puzzles"), sorted; empty when there is no such folder.
    virtual std::vector<std::string> List(std::string_view folder) const = 0;
};

// A name that stays among the assets: relative, '/' between parts, no empty, "." or ".." part.
bool IsAssetName(std::string_view name);

// The assets in a folder of the file system; a name is read from `root` / name.
std::unique_ptr<AssetSource> MakeFolderAssetSource(std::filesystem::path root);

// A source with no assets at all (a program started without the game's files).
const AssetSource& NoAssets();

} // namespace platform
