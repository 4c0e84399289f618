// The XML reader: parses a whole text and walks it; no DTD or external entity is ever loaded.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class XmlNodeKind { Element, Text, CData, Comment, ProcessingInstruction, Other };

class XmlDocument;

namespace detail {
struct XmlDocumentState;
}

// A light handle to a node of a parsed document; valid while the document lives (moving the
// document keeps its nodes valid).
class XmlNode {
public:
    XmlNode() = default;

    bool IsNull() const { return m_node == nullptr; }
    XmlNodeKind Kind() const;
    // An element's tag. Other nodes get names that never equal a tag ("#text", "#comment", ...).
    std::string Name() const;
    // The same name, without a copy (valid while the document lives).
    std::string_view NameView() const;
    // Direct child nodes in document order; white-space-only text between elements is not a node.
    std::vector<XmlNode> Children() const;
    // The same walk without a list: the first child and the next sibling (null past the end).
    XmlNode FirstChild() const;
    XmlNode NextSibling() const;
    // Absent attribute: nullopt.
    std::optional<std::string> Attribute(std::string_view name) const;
    // All character data inside, nested elements included, entities resolved, verbatim.
    std::string Text() const;
    // 1-based line of the node in the parsed text (0 when unknown).
    int Line() const;

private:
    friend class XmlDocument;
    XmlNode(void* node, const detail::XmlDocumentState* document) : m_node(node), m_document(document) {}
    void* m_node = nullptr; // the parser's node record
    const detail::XmlDocumentState* m_document = nullptr;
};

class XmlDocument {
public:
    // Throws XmlError naming the reason and the line when the text is not well-formed.
    static XmlDocument Parse(std::string_view text);
    // The same without keeping a copy of the text: `text` must outlive the document.
    static XmlDocument ParseInPlace(std::string_view text);

    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;
    ~XmlDocument();

    // Every element with this tag, at any depth, in document order.
    std::vector<XmlNode> ElementsByName(std::string_view name) const;
    // The root element.
    XmlNode Root() const;

private:
    XmlDocument();
    // Parses `text` (kept by the caller or in ownText) and runs the checks.
    void Read(std::string_view text);
    std::unique_ptr<detail::XmlDocumentState> m_state;
};

// Text made safe to stand inside an element or a quoted attribute of a written XML file.
std::string EscapeXml(std::string_view text);

} // namespace platform
