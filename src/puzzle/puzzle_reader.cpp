// Reads a magazine's XML text into puzzle records, one per "crossword_puzzle" element.
#include "platform/xml_document.h"
#include "puzzle/puzzle_records.h"

#include <string>

namespace puzzle {

namespace {

using platform::XmlNode;
using platform::XmlNodeKind;

constexpr std::string_view PUZZLE_ELEMENT = "crossword_puzzle";
constexpr size_t SHOWN_TEXT_LENGTH = 30;

// A value as shown in a message: on one line, long ones cut short.
std::string Quoted(std::string_view text) {
    std::string shown;
    for (char c : text.substr(0, SHOWN_TEXT_LENGTH)) {
        shown += c == '\n' ? "\\n" : c == '\r' ? "\\r" : c == '\t' ? "\\t" : std::string(1, c);
    }
    return "\"" + shown + (text.size() > SHOWN_TEXT_LENGTH ? "...\"" : "\"");
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// What a node that should have been a clue element is, for the error message.
std::string DescribeNonElement(const XmlNode& node) {
    switch (node.Kind()) {
    case XmlNodeKind::Text: {
        const std::string text = node.Text();
        const size_t first = text.find_first_not_of(" \t\n\r");
        if (first == std::string::npos) {
            return "text " + Quoted(text);
        }
        const size_t last = text.find_last_not_of(" \t\n\r");
        return "text " + Quoted(std::string_view(text).substr(first, last + 1 - first));
    }
    case XmlNodeKind::CData:
        return "a CDATA section";
    case XmlNodeKind::Comment:
        return "a comment";
    case XmlNodeKind::ProcessingInstruction:
        return "a processing instruction";
    default:
        return "a " + node.Name() + " node";
    }
}

// The line where a node's content shows: stray text counts from its first visible character.
int VisibleLine(const XmlNode& node) {
    int line = node.Line();
    if (node.Kind() == XmlNodeKind::Text) {
        for (char c : node.Text()) {
            if (!IsSpace(c)) {
                break;
            }
            line += c == '\n' ? 1 : 0;
        }
    }
    return line;
}

// Reads one puzzle element; any fault throws, so a half-read puzzle never reaches the list.
class PuzzleElementReader {
public:
    PuzzleElementReader(const XmlNode& element, size_t position) : m_element(element), m_position(position) {}

    aPuzzle Read() {
        aPuzzle record;
        record.number = Required(m_element, "number");
        record.difficulty = Required(m_element, "difficulty");
        record.tag = Required(m_element, "tag");
        for (XmlNode child = m_element.FirstChild(); !child.IsNull(); child = child.NextSibling()) {
            const std::string_view name = child.NameView();
            if (name == "title") {
                record.title = child.Text();
            } else if (name == "grid") {
                record.puzzleSize = Required(child, "size");
                record.puzzleCutout = Required(child, "cutout");
                record.puzzleSolid = Required(child, "solid");
                record.puzzleData = child.Text();
            } else if (name == "across") {
                ReadClues(child, "across", record.acrossClues);
            } else if (name == "down") {
                ReadClues(child, "down", record.downClues);
            }
        }
        return record;
    }

private:
    XmlNode m_element;
    size_t m_position = 0;

    [[noreturn]] void Fail(const std::string& fault) const {
        std::string described = "puzzle " + std::to_string(m_position) + " (";
        if (const auto number = m_element.Attribute("number")) {
            described += "number " + Quoted(*number) + ", ";
        }
        if (const auto tag = m_element.Attribute("tag")) {
            described += "tag " + Quoted(*tag) + ", ";
        }
        described += "line " + std::to_string(m_element.Line()) + "): " + fault;
        throw PuzzleFileError(described);
    }

    std::string Required(const XmlNode& node, std::string_view attribute) const {
        std::optional<std::string> value = node.Attribute(attribute);
        if (!value) {
            // The puzzle element's own line is already in the puzzle's description.
            const std::string where = &node == &m_element ? "" : " at line " + std::to_string(node.Line());
            Fail("missing attribute \"" + std::string(attribute) + "\" on <" + node.Name() + ">" + where);
        }
        return std::move(*value);
    }

    // Every child node of a clue list is one entry, whatever its tag.
    void ReadClues(const XmlNode& list, const char* type, std::vector<clue>& clues) const {
        // Counting the entries first costs less than the vector growing and moving clues.
        size_t entries = 0;
        for (XmlNode entry = list.FirstChild(); !entry.IsNull(); entry = entry.NextSibling()) {
            ++entries;
        }
        clues.reserve(clues.size() + entries);
        size_t position = 0;
        for (XmlNode entry = list.FirstChild(); !entry.IsNull(); entry = entry.NextSibling()) {
            ++position;
            const auto where = [&] {
                return "entry " + std::to_string(position) + " in <" + type + "> at line " +
                       std::to_string(VisibleLine(entry));
            };
            if (entry.Kind() != XmlNodeKind::Element) {
                Fail(where() + " is " + DescribeNonElement(entry) + ", not a clue element");
            }
            clue& read = clues.emplace_back();
            read.type = type;
            read.number = entry.Attribute("number");
            if (!read.number) {
                Fail("missing attribute \"number\" on <" + entry.Name() + ">, " + where());
            }
            for (XmlNode part = entry.FirstChild(); !part.IsNull(); part = part.NextSibling()) {
                const std::string_view name = part.NameView();
                if (name == "primary") {
                    read.primary = part.Text();
                } else if (name == "alternate") {
                    read.alternate = part.Text();
                }
            }
        }
    }
};

} // namespace

void ReadPuzzles(std::string_view text, std::vector<aPuzzle>& puzzles) {
    // The text outlives the document: it is read in place.
    const platform::XmlDocument document = platform::XmlDocument::ParseInPlace(text);
    const std::vector<XmlNode> elements = document.ElementsByName(PUZZLE_ELEMENT);
    puzzles.reserve(puzzles.size() + elements.size());
    size_t position = 0;
    for (const XmlNode& element : elements) {
        puzzles.push_back(PuzzleElementReader(element, ++position).Read());
    }
}

} // namespace puzzle
