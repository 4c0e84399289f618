// The XML reader over pugixml, with the checks pugixml leaves out that change what is read.
#include "platform/xml_document.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <unordered_map>
#include <variant>

namespace platform {

namespace {

// Comments, CDATA and processing instructions are nodes. pugixml drops white-space-only text
// unless it is an element's only content, which keeps `<title>  </title>` verbatim.
constexpr unsigned int PARSE_OPTIONS = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_wconv_attribute |
                                       pugi::parse_eol | pugi::parse_comments | pugi::parse_pi |
                                       pugi::parse_doctype | pugi::parse_ws_pcdata_single;
// The same, keeping every white-space-only text: for the text of mixed content.
constexpr unsigned int VERBATIM_OPTIONS =
    (PARSE_OPTIONS & ~pugi::parse_ws_pcdata_single) | pugi::parse_ws_pcdata;

// What reading one document may take at most. The reckoning is made from the text before
// anything is built: our copy of the text and pugixml's, and the tree pugixml builds (twice, when
// mixed content is read verbatim). The game's magazines take a few MB; a file of the size limit
// that is nothing but empty elements (a node every few bytes) would take gigabytes.
constexpr size_t PARSE_MEMORY_BUDGET = size_t{512} * 1024 * 1024;
// pugixml's node and attribute records on a 64-bit machine.
constexpr size_t NODE_BYTES = 64;
constexpr size_t ATTRIBUTE_BYTES = 40;

// How many "<" and "=" a text holds. A long magazine is counted before it is read, so this goes
// eight bytes at a time in one pass: a byte at a time it took a third of reading 1,000 puzzles.
void CountTagsAndAttributes(std::string_view text, size_t& tags, size_t& attributes) {
    constexpr uint64_t EVERY_BYTE = 0x0101010101010101ULL;
    constexpr uint64_t LOW_SEVEN = 0x7F7F7F7F7F7F7F7FULL;
    // A one in the lowest bit of each byte of `word` that is `byte`, and nothing elsewhere.
    const auto matches = [](uint64_t word, char byte) {
        const uint64_t differ = word ^ (EVERY_BYTE * static_cast<unsigned char>(byte));
        return ~(((differ & LOW_SEVEN) + LOW_SEVEN) | differ | LOW_SEVEN) >> 7;
    };
    const auto sumOfBytes = [](uint64_t lanes) {
        const uint64_t pairs = (lanes & 0x00FF00FF00FF00FFULL) + ((lanes >> 8) & 0x00FF00FF00FF00FFULL);
        return static_cast<size_t>((pairs * 0x0001000100010001ULL) >> 48);
    };
    tags = 0;
    attributes = 0;
    size_t at = 0;
    while (text.size() - at >= 8) {
        // Each byte lane counts to 255 at most before it is added up.
        const size_t words = std::min<size_t>((text.size() - at) / 8, 255);
        uint64_t tagLanes = 0;
        uint64_t attributeLanes = 0;
        for (size_t k = 0; k < words; ++k, at += 8) {
            uint64_t word = 0;
            std::memcpy(&word, text.data() + at, sizeof word);
            tagLanes += matches(word, '<');
            attributeLanes += matches(word, '=');
        }
        tags += sumOfBytes(tagLanes);
        attributes += sumOfBytes(attributeLanes);
    }
    for (; at < text.size(); ++at) {
        tags += text[at] == '<' ? 1 : 0;
        attributes += text[at] == '=' ? 1 : 0;
    }
}

// At most what reading `text` takes: every node but a text starts with "<", at most one text
// stands before each, and every attribute has its "=".
size_t ParseMemoryBound(std::string_view text, size_t& nodes) {
    // Were every byte a "<" and an "=" at once: a text this short is within the budget unread.
    constexpr size_t MOST_BYTES_PER_CHARACTER = 2 + 2 * (2 * NODE_BYTES + ATTRIBUTE_BYTES);
    if (text.size() < PARSE_MEMORY_BUDGET / MOST_BYTES_PER_CHARACTER) {
        nodes = 0;
        return 0;
    }
    size_t tags = 0;
    size_t attributes = 0;
    CountTagsAndAttributes(text, tags, attributes);
    nodes = 2 * tags + 1;
    return 2 * text.size() + 2 * (nodes * NODE_BYTES + attributes * ATTRIBUTE_BYTES);
}

bool IsXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

namespace detail {

struct XmlDocumentState {
    std::string ownText;   // a copy of the text, unless the caller keeps it alive
    std::string_view text; // the parsed text as given, for line numbers and the verbatim parse
    pugi::xml_document document;

    // Offsets where each line after the first starts; built on the first line look-up.
    mutable std::vector<size_t> lineStarts;
    mutable bool linesIndexed = false;

    // A second parse that keeps all white space, made the first time mixed content's text is
    // asked for; its elements are found by their offset in the text.
    mutable std::unique_ptr<pugi::xml_document> verbatim;
    mutable std::unordered_map<std::ptrdiff_t, pugi::xml_node_struct*> verbatimElements;

    int LineOf(std::ptrdiff_t offset) const {
        if (offset < 0) {
            return 0;
        }
        if (!linesIndexed) {
            for (size_t i = 0; i < text.size(); ++i) {
                // A line ends at "\n", "\r\n" or a lone "\r".
                if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
                    lineStarts.push_back(i + 1);
                }
            }
            linesIndexed = true;
        }
        const auto after =
            std::upper_bound(lineStarts.begin(), lineStarts.end(), static_cast<size_t>(offset));
        return static_cast<int>(after - lineStarts.begin()) + 1;
    }

    pugi::xml_node VerbatimTwin(const pugi::xml_node& node) const {
        if (!verbatim) {
            verbatim = std::make_unique<pugi::xml_document>();
            verbatim->load_buffer(text.data(), text.size(), VERBATIM_OPTIONS, pugi::encoding_utf8);
            struct Collector : pugi::xml_tree_walker {
                std::unordered_map<std::ptrdiff_t, pugi::xml_node_struct*>* elements = nullptr;
                bool for_each(pugi::xml_node& element) override {
                    if (element.type() == pugi::node_element) {
                        elements->emplace(element.offset_debug(), element.internal_object());
                    }
                    return true;
                }
            } collector;
            collector.elements = &verbatimElements;
            verbatim->traverse(collector);
        }
        if (node.type() == pugi::node_document) {
            return *verbatim;
        }
        const auto found = verbatimElements.find(node.offset_debug());
        return found == verbatimElements.end() ? pugi::xml_node() : pugi::xml_node(found->second);
    }
};

} // namespace detail

namespace {

struct Fault {
    size_t offset = 0;
    std::string reason;
};

bool IsAllowedCodePoint(uint32_t cp) {
    return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) ||
           (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF);
}

std::string CodePointName(uint32_t value) {
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    std::string out;
    do {
        out.insert(out.begin(), DIGITS[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    while (out.size() < 4) {
        out.insert(out.begin(), '0');
    }
    return "U+" + out;
}

// The byte length of the character at `pos`, or a fault when the bytes there are not UTF-8 for
// a character XML allows.
std::variant<size_t, Fault> CharacterAt(std::string_view text, size_t pos) {
    const auto byte = [&text](size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(pos);
    if ((lead >= 0x20 && lead < 0x80) || lead == '\t' || lead == '\n' || lead == '\r') {
        return size_t{1};
    }
    if (lead < 0x20) {
        return Fault{pos, "control character " + CodePointName(lead) + " is not allowed"};
    }
    size_t length = 0;
    uint32_t cp = 0;
    uint32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
        least = 0x10000;
    } else {
        return Fault{pos, "the text is not valid UTF-8"};
    }
    if (text.size() - pos < length) {
        return Fault{pos, "the text is not valid UTF-8 (cut short)"};
    }
    for (size_t k = 1; k < length; ++k) {
        if ((byte(pos + k) & 0xC0) != 0x80) {
            return Fault{pos, "the text is not valid UTF-8"};
        }
        cp = (cp << 6) | (byte(pos + k) & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return Fault{pos, "the text is not valid UTF-8"};
    }
    if (!IsAllowedCodePoint(cp)) {
        return Fault{pos, "character " + CodePointName(cp) + " is not allowed"};
    }
    return length;
}

// Sixteen bytes compared at once (GCC and Clang vectors: SSE2, NEON or plain code).
using Bytes16 = unsigned char __attribute__((vector_size(16)));

// True when a block of 64 bytes holds anything but printable ASCII, tabs and line ends.
bool HasUnusualBytes(const char* block) {
    Bytes16 unusual{};
    for (int part = 0; part < 4; ++part) {
        Bytes16 bytes;
        std::memcpy(&bytes, block + 16 * part, sizeof bytes);
        unusual |= (Bytes16)((bytes >= 0x80) |
                             ((bytes < 0x20) & (bytes != '\t') & (bytes != '\n') & (bytes != '\r')));
    }
    uint64_t halves[2];
    std::memcpy(halves, &unusual, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

// pugixml copies bytes as they come: every one must belong to UTF-8 for an allowed character.
std::optional<Fault> CheckCharacters(std::string_view text) {
    constexpr size_t BLOCK = 64;
    size_t pos = 0;
    while (pos < text.size()) {
        if (pos + BLOCK <= text.size() && !HasUnusualBytes(text.data() + pos)) {
            pos += BLOCK;
            continue;
        }
        const size_t blockEnd = std::min(text.size(), pos + BLOCK);
        while (pos < blockEnd) {
            const std::variant<size_t, Fault> character = CharacterAt(text, pos);
            if (const Fault* fault = std::get_if<Fault>(&character)) {
                return *fault;
            }
            pos += std::get<size_t>(character);
        }
    }
    return std::nullopt;
}

// A fault when the "&" at `amp` starts no reference XML knows without a DTD.
std::optional<Fault> CheckReference(std::string_view text, size_t amp) {
    size_t end = amp + 1;
    while (end < text.size() && end - amp <= 12 && text[end] != ';' && !IsXmlSpace(text[end]) &&
           text[end] != '&' && text[end] != '<') {
        ++end;
    }
    if (end >= text.size() || text[end] != ';' || end == amp + 1) {
        return Fault{amp, "\"&\" that starts no reference (write \"&amp;\")"};
    }
    const std::string_view body = text.substr(amp + 1, end - amp - 1);
    if (body[0] != '#') {
        if (body == "lt" || body == "gt" || body == "amp" || body == "apos" || body == "quot") {
            return std::nullopt;
        }
        return Fault{amp, "unknown entity \"&" + std::string(body) +
                              ";\" (only &lt; &gt; &amp; &apos; &quot; are known)"};
    }
    const bool hex = body.size() > 1 && body[1] == 'x';
    const std::string_view digits = body.substr(hex ? 2 : 1);
    uint32_t value = 0;
    bool valid = !digits.empty() && digits.size() <= 8;
    for (char c : digits) {
        uint32_t digit = 0;
        if (c >= '0' && c <= '9') {
            digit = static_cast<uint32_t>(c - '0');
        } else if (hex && (c | 0x20) >= 'a' && (c | 0x20) <= 'f') {
            digit = static_cast<uint32_t>((c | 0x20) - 'a' + 10);
        } else {
            valid = false;
            break;
        }
        value = value * (hex ? 16 : 10) + digit;
    }
    if (!valid || !IsAllowedCodePoint(value)) {
        return Fault{amp, "character reference \"&" + std::string(body) + ";\" is not an allowed character"};
    }
    return std::nullopt;
}

// The stretches of the text where "&" is a plain character: comments, CDATA sections,
// processing instructions and the document type declaration, as pugixml found them, in order.
std::vector<std::pair<size_t, size_t>> LiteralStretches(std::string_view text,
                                                        const pugi::xml_document& document) {
    struct Collector : pugi::xml_tree_walker {
        std::string_view text;
        std::vector<std::pair<size_t, size_t>> stretches;

        // From `start` to just past the first `end` marker at or after `from`.
        void Add(std::ptrdiff_t start, std::ptrdiff_t from, std::string_view end) {
            if (start < 0 || from < 0) {
                return;
            }
            const size_t found = text.find(end, static_cast<size_t>(from));
            stretches.emplace_back(static_cast<size_t>(start),
                                   found == std::string_view::npos ? text.size() : found + end.size());
        }

        bool for_each(pugi::xml_node& node) override {
            const std::ptrdiff_t at = node.offset_debug();
            switch (node.type()) {
            case pugi::node_comment:
                Add(at - 4, at, "-->");
                break;
            case pugi::node_cdata:
                Add(at - 9, at, "]]>");
                break;
            case pugi::node_pi:
                Add(at - 2, at, "?>");
                break;
            case pugi::node_doctype:
                // pugixml ends the declaration's text where its closing ">" stood.
                Add(at, at + static_cast<std::ptrdiff_t>(std::strlen(node.value())), ">");
                break;
            default:
                break;
            }
            return true;
        }
    } collector;
    collector.text = text;
    // The document type declaration stands before the root, outside what traverse() visits below it.
    for (pugi::xml_node top = document.first_child(); top; top = top.next_sibling()) {
        if (top.type() != pugi::node_element) {
            collector.for_each(top);
        }
    }
    document.document_element().traverse(collector);
    std::sort(collector.stretches.begin(), collector.stretches.end());
    return collector.stretches;
}

// pugixml leaves an unknown entity, a bare "&" or a reference to a forbidden character in the
// text as it stands (or cuts the text at "&#0;"): each is an error.
std::optional<Fault> CheckReferences(std::string_view text, const pugi::xml_document& document) {
    std::optional<std::vector<std::pair<size_t, size_t>>> literal; // found when a "&" needs its context
    for (size_t amp = text.find('&'); amp != std::string_view::npos; amp = text.find('&', amp + 1)) {
        std::optional<Fault> fault = CheckReference(text, amp);
        if (!fault) {
            continue;
        }
        if (!literal) {
            literal = LiteralStretches(text, document);
        }
        const auto after = std::upper_bound(literal->begin(), literal->end(), std::pair{amp, SIZE_MAX});
        if (after == literal->begin() || std::prev(after)->second <= amp) {
            return fault;
        }
    }
    return std::nullopt;
}

pugi::xml_node ToPugi(void* node) {
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(node));
}

bool IsBlankText(const pugi::xml_node& node) {
    if (node.type() != pugi::node_pcdata) {
        return false;
    }
    for (const char* c = node.value(); *c != '\0'; ++c) {
        if (!IsXmlSpace(*c)) {
            return false;
        }
    }
    return true;
}

// Iterative, so that a deeply nested text cannot exhaust the stack.
void AppendText(const pugi::xml_node& top, std::string& out) {
    pugi::xml_node node = top.first_child();
    while (node) {
        const pugi::xml_node_type type = node.type();
        if (type == pugi::node_pcdata || type == pugi::node_cdata) {
            out += node.value();
        } else if (type == pugi::node_element && node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node != top && !node.next_sibling()) {
            node = node.parent();
        }
        if (node == top) {
            break;
        }
        node = node.next_sibling();
    }
}

// A tag that can stand as an XPath name test as it is.
bool IsPlainName(std::string_view name) {
    if (name.empty() || !(std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_')) {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
    });
}

std::string Lowercase(const char* text) {
    std::string out(text);
    if (!out.empty() && out[0] >= 'A' && out[0] <= 'Z') {
        out[0] = static_cast<char>(out[0] - 'A' + 'a');
    }
    return out;
}

} // namespace

XmlNodeKind XmlNode::Kind() const {
    switch (ToPugi(m_node).type()) {
    case pugi::node_element:
        return XmlNodeKind::Element;
    case pugi::node_pcdata:
        return XmlNodeKind::Text;
    case pugi::node_cdata:
        return XmlNodeKind::CData;
    case pugi::node_comment:
        return XmlNodeKind::Comment;
    case pugi::node_pi:
        return XmlNodeKind::ProcessingInstruction;
    default:
        return XmlNodeKind::Other;
    }
}

std::string XmlNode::Name() const { return std::string(NameView()); }

std::string_view XmlNode::NameView() const {
    const pugi::xml_node node = ToPugi(m_node);
    switch (node.type()) {
    case pugi::node_element:
        return node.name();
    case pugi::node_pcdata:
        return "#text";
    case pugi::node_cdata:
        return "#cdata";
    case pugi::node_comment:
        return "#comment";
    case pugi::node_pi:
        return "#pi";
    case pugi::node_doctype:
        return "#doctype";
    case pugi::node_declaration:
        return "#declaration";
    case pugi::node_document:
        return "#document";
    default:
        return "";
    }
}

std::vector<XmlNode> XmlNode::Children() const {
    std::vector<XmlNode> children;
    for (XmlNode child = FirstChild(); !child.IsNull(); child = child.NextSibling()) {
        children.push_back(child);
    }
    return children;
}

XmlNode XmlNode::FirstChild() const {
    pugi::xml_node child = ToPugi(m_node).first_child();
    // The only white-space text pugixml keeps is an element's sole content, which is no node here.
    if (child && !child.next_sibling() && IsBlankText(child)) {
        child = pugi::xml_node();
    }
    return XmlNode(child.internal_object(), m_document);
}

XmlNode XmlNode::NextSibling() const {
    // A node with siblings is never white-space text (see FirstChild).
    return XmlNode(ToPugi(m_node).next_sibling().internal_object(), m_document);
}

std::optional<std::string> XmlNode::Attribute(std::string_view name) const {
    const pugi::xml_node node = ToPugi(m_node);
    // pugixml looks names up by C string: short ones go through a buffer on the stack.
    char shortName[64];
    if (name.size() < sizeof shortName && name.find('\0') == std::string_view::npos) {
        std::memcpy(shortName, name.data(), name.size());
        shortName[name.size()] = '\0';
        const pugi::xml_attribute attribute = node.attribute(shortName);
        return attribute ? std::optional<std::string>(attribute.value()) : std::nullopt;
    }
    for (pugi::xml_attribute attribute = node.first_attribute(); attribute;
         attribute = attribute.next_attribute()) {
        if (name == attribute.name()) {
            return std::string(attribute.value());
        }
    }
    return std::nullopt;
}

std::string XmlNode::Text() const {
    const pugi::xml_node node = ToPugi(m_node);
    const pugi::xml_node_type type = node.type();
    if (type != pugi::node_element && type != pugi::node_document) {
        return node.value();
    }
    const pugi::xml_node first = node.first_child();
    if (!first) {
        return "";
    }
    const pugi::xml_node_type firstType = first.type();
    if (!first.next_sibling() && (firstType == pugi::node_pcdata || firstType == pugi::node_cdata)) {
        return first.value();
    }
    // Mixed content: the white space between its parts was not kept by the fast parse.
    std::string text;
    const pugi::xml_node twin = m_document != nullptr ? m_document->VerbatimTwin(node) : pugi::xml_node();
    AppendText(twin ? twin : node, text);
    return text;
}

int XmlNode::Line() const {
    if (m_document == nullptr || m_node == nullptr) {
        return 0;
    }
    return m_document->LineOf(ToPugi(m_node).offset_debug());
}

XmlDocument::XmlDocument() : m_state(std::make_unique<detail::XmlDocumentState>()) {}
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;
XmlDocument::~XmlDocument() = default;

XmlDocument XmlDocument::Parse(std::string_view text) {
    size_t nodes = 0;
    if (const size_t bound = ParseMemoryBound(text, nodes); bound > PARSE_MEMORY_BUDGET) {
        constexpr size_t MB = 1024 * 1024;
        throw XmlError("document refused: its " + std::to_string(text.size()) + " bytes could make up to " +
                       std::to_string(nodes) + " nodes, which would take up to " + std::to_string(bound / MB) +
                       " MB to read (at most " + std::to_string(PARSE_MEMORY_BUDGET / MB) + " MB)");
    }
    XmlDocument parsed;
    parsed.m_state->ownText.assign(text);
    parsed.Read(parsed.m_state->ownText);
    return parsed;
}

XmlDocument XmlDocument::ParseInPlace(std::string_view text) {
    XmlDocument parsed;
    parsed.Read(text);
    return parsed;
}

void XmlDocument::Read(std::string_view text) {
    detail::XmlDocumentState& state = *m_state;
    state.text = text;
    const auto fail = [&state](size_t offset, const std::string& reason) {
        throw XmlError("not well-formed XML at line " +
                       std::to_string(state.LineOf(static_cast<std::ptrdiff_t>(offset))) + ": " + reason);
    };
    // pugixml reads a NUL as the end of the text; XML allows none anywhere.
    if (const void* nul = std::memchr(text.data(), '\0', text.size())) {
        fail(static_cast<size_t>(static_cast<const char*>(nul) - text.data()),
             "control character U+0000 is not allowed");
    }
    const pugi::xml_parse_result result =
        state.document.load_buffer(text.data(), text.size(), PARSE_OPTIONS, pugi::encoding_utf8);
    if (!result) {
        const size_t offset = static_cast<size_t>(std::max<std::ptrdiff_t>(result.offset, 0));
        std::string reason = Lowercase(result.description());
        if (result.status == pugi::status_end_element_mismatch && offset + 1 >= text.size()) {
            reason += " (the text ends before every element is closed)";
        }
        fail(offset, reason);
    }
    std::optional<Fault> fault = CheckCharacters(text);
    if (!fault) {
        fault = CheckReferences(text, state.document);
    }
    if (fault) {
        fail(fault->offset, fault->reason);
    }
    // pugixml takes every top-level element; a document has one.
    bool rootSeen = false;
    for (pugi::xml_node node = state.document.first_child(); node; node = node.next_sibling()) {
        if (node.type() == pugi::node_element) {
            if (rootSeen) {
                fail(static_cast<size_t>(node.offset_debug()),
                     "a second root element <" + std::string(node.name()) + ">");
            }
            rootSeen = true;
        }
    }
}

std::vector<XmlNode> XmlDocument::ElementsByName(std::string_view name) const {
    std::vector<XmlNode> found;
    if (IsPlainName(name)) {
        // XPath walks the tree inside pugixml, far faster than node-by-node calls from here.
        pugi::xpath_node_set matches = m_state->document.select_nodes(("//" + std::string(name)).c_str());
        matches.sort();
        found.reserve(matches.size());
        for (const pugi::xpath_node& match : matches) {
            found.push_back(XmlNode(match.node().internal_object(), m_state.get()));
        }
        return found;
    }
    struct Finder : pugi::xml_tree_walker {
        std::string_view name;
        const detail::XmlDocumentState* state = nullptr;
        std::vector<XmlNode>* found = nullptr;
        bool for_each(pugi::xml_node& node) override {
            if (node.type() == pugi::node_element && name == node.name()) {
                found->push_back(XmlNode(node.internal_object(), state));
            }
            return true;
        }
    };
    Finder finder;
    finder.name = name;
    finder.state = m_state.get();
    finder.found = &found;
    m_state->document.traverse(finder);
    return found;
}

XmlNode XmlDocument::Root() const {
    return XmlNode(m_state->document.document_element().internal_object(), m_state.get());
}

std::string EscapeXml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace platform
