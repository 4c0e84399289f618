// The catalogue reader: entries in order, each with caption, file, cover colour, lock and members.
#include "library/catalogue_reader.h"

#include "platform/asset_source.h"
#include "platform/log.h"
#include "platform/text_asset.h"
#include "platform/xml_document.h"

#include <stdexcept>
#include <string>

namespace library {

namespace {

using platform::XmlNode;
using platform::XmlNodeKind;

// A fault at one element of the catalogue.
class CatalogueFault : public std::runtime_error {
public:
    // Copies the line number out of the node, because the parsed document is local to the try
    // block in ReadCatalogue and is gone by the time the handler reports the fault.
    CatalogueFault(const XmlNode& node, const std::string& what)
        : std::runtime_error(what), line(node.Line()) {}
    int line;
};

constexpr platform::Color DEFAULT_COVER{0.45f, 0.50f, 0.58f, 1.0f};

// An empty value counts as missing, so callers get at least one character or a fault carrying the
// element's line.
std::string Required(const XmlNode& node, std::string_view attribute) {
    std::optional<std::string> value = node.Attribute(attribute);
    if (!value || value->empty()) {
        throw CatalogueFault(node, "<" + node.Name() + "> has no " + std::string(attribute) + " attribute");
    }
    return *value;
}

// Takes either letter case; -1 marks a character that is no hex digit, which Cover tests for by
// sign.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// "#RRGGBB"; absent gives the plain grey cover.
platform::Color Cover(const XmlNode& node) {
    const std::optional<std::string> text = node.Attribute("cover");
    if (!text) {
        return DEFAULT_COVER;
    }
    float channels[3] = {};
    // The length is checked first: it keeps the indexes 1 to 6 used in the loop inside the string.
    bool ok = text->size() == 7 && (*text)[0] == '#';
    // Each turn reads one pair of digits and a bad pair ends the loop. "#FF8000" gives 255, 128
    // and 0, stored as 1.0, about 0.502 and 0.0.
    for (int i = 0; ok && i < 3; ++i) {
        const int high = HexDigit((*text)[1 + 2 * i]);
        const int low = HexDigit((*text)[2 + 2 * i]);
        ok = high >= 0 && low >= 0;
        // A bad digit leaves a meaningless number here, but ok is then false and the throw below
        // keeps it from being returned.
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    if (!ok) {
        throw CatalogueFault(node, "cover \"" + *text + "\" of <" + node.Name() + "> is not a colour #RRGGBB");
    }
    return {channels[0], channels[1], channels[2], 1.0f};
}

bool Locked(const XmlNode& node) {
    const std::optional<std::string> text = node.Attribute("locked");
    // An absent attribute means unlocked. The match is exact, so "True", "1" or an empty value is
    // a fault.
    if (!text || *text == "false") {
        return false;
    }
    if (*text == "true") {
        return true;
    }
    throw CatalogueFault(node, "locked=\"" + *text + "\" of <" + node.Name() + "> is neither true nor false");
}

std::string DataFile(const XmlNode& node, const std::filesystem::path& folder) {
    // Joins and tidies the path as text, without touching the disk: folder "a/b" with file
    // "../c.xml" gives "a/c.xml", with forward slashes on every platform.
    return (folder / Required(node, "file")).lexically_normal().generic_string();
}

SingleMagazine ReadMember(const XmlNode& node, const std::filesystem::path& folder) {
    SingleMagazine member;
    member.displayName = Required(node, "caption");
    member.dataFile = DataFile(node, folder);
    member.displayImage = {COVER_MAGAZINE, Cover(node)};
    return member;
}

Magazine ReadEntry(const XmlNode& node, const std::filesystem::path& folder) {
    const std::string kind = node.Name();
    Magazine entry;
    // Caption and lock are read before the kind is checked, so an unknown element without a
    // caption is reported for the caption.
    entry.displayName = Required(node, "caption");
    entry.isLocked = Locked(node);
    if (kind == "magazine" || kind == "deluxe") {
        entry.isDeluxe = kind == "deluxe";
        entry.dataFile = DataFile(node, folder);
        entry.displayImage = {entry.isDeluxe ? COVER_DELUXE : COVER_MAGAZINE, Cover(node)};
        return entry;
    }
    if (kind != "stack") {
        throw CatalogueFault(node, "<" + kind + "> is not a catalogue entry (magazine, stack or deluxe)");
    }
    // A stack gets no data file of its own; the files come from its members. One without members
    // is accepted.
    entry.isStack = true;
    entry.displayImage = {COVER_STACK, Cover(node)};
    for (XmlNode child = node.FirstChild(); !child.IsNull(); child = child.NextSibling()) {
        if (child.Kind() == XmlNodeKind::Comment) {
            continue;
        }
        if (child.Kind() != XmlNodeKind::Element || child.Name() != "member") {
            throw CatalogueFault(child, "a stack holds only <member> elements, not " +
                                            (child.Kind() == XmlNodeKind::Element ? "<" + child.Name() + ">"
                                                                                  : std::string("text")));
        }
        // A fault in one member leaves ReadEntry by exception, so the whole stack is dropped,
        // including the members already read.
        entry.stackContent.push_back(ReadMember(child, folder));
    }
    return entry;
}

} // namespace

std::vector<Magazine> ReadCatalogue(std::string_view text, std::string_view fileName,
                                    const std::filesystem::path& folder, platform::Log& log) {
    // Declared outside the try block so that entries completed before a fault are still returned.
    std::vector<Magazine> entries;
    try {
        const platform::XmlDocument document = platform::XmlDocument::Parse(text);
        const XmlNode root = document.Root();
        for (XmlNode node = root.FirstChild(); !node.IsNull(); node = node.NextSibling()) {
            if (node.Kind() == XmlNodeKind::Comment) {
                continue;
            }
            if (node.Kind() != XmlNodeKind::Element) {
                throw CatalogueFault(node, "stray text between catalogue entries");
            }
            // An entry is added only once it has been read in full, so the list never holds a
            // half-filled one.
            entries.push_back(ReadEntry(node, folder));
        }
    } catch (const CatalogueFault& fault) {
        // This handler has to come before the std::exception one, which would also match a
        // CatalogueFault and lose its line. With a fault in the third entry, two are returned.
        log.Error("catalogue " + std::string(fileName) + " line " + std::to_string(fault.line) + ": " +
                  fault.what() + "; the library shows the " + std::to_string(entries.size()) +
                  " entries before it");
    } catch (const std::exception& error) {
        // The reader's message names the line.
        log.Error("catalogue " + std::string(fileName) + ": " + error.what() + "; the library shows no entries");
    }
    return entries;
}

// A failed read is logged and gives an empty list, not an exception. For the name "x/list.xml" the
// entries' files are resolved against "x"; a name without a folder leaves them relative as
// written.
std::vector<Magazine> LoadCatalogue(const platform::AssetSource& assets, std::string_view name, platform::Log& log) {
    std::string why;
    const std::optional<platform::TextAsset> asset = assets.Read(name, &why);
    if (!asset) {
        log.Error("catalogue " + why + "; the library shows no entries");
        return {};
    }
    // The magazines are named beside the catalogue, among the same assets.
    return ReadCatalogue(asset->text, asset->name, std::filesystem::path(std::string(name)).parent_path(), log);
}

} // namespace library
