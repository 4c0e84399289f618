// The magazine format written out: attributes and element texts escaped for XML.
#include "puzzle/puzzle_writer.h"

namespace puzzle {

namespace {

// Works byte by byte on the input, so an ampersand it has just written is not escaped again: a<b&c
// becomes a&lt;b&amp;c. The bytes of a multi-byte UTF-8 character never equal these ASCII marks
// and pass through unchanged. An apostrophe can stay because attribute values are written between
// double quotes.
std::string Escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// Brings its own leading space, so calls can follow an open tag directly. A set but empty value is
// still written, as name="", which keeps it distinct from an unset one. The name itself is not
// escaped.
void Attribute(std::string& out, std::string_view name, const OptionalText& value) {
    if (value) {
        out.append(" ").append(name).append("=\"").append(Escaped(*value)).append("\"");
    }
}

void Element(std::string& out, std::string_view name, const OptionalText& value) {
    if (value) {
        out.append("<").append(name).append(">").append(Escaped(*value)).append("</").append(name).append(">");
    }
}

// An empty list still gets its opening and closing tags. A clue's type is not written, because
// ReadPuzzles takes it from the enclosing list element.
void Clues(std::string& out, std::string_view list, const std::vector<clue>& clues) {
    out.append("    <").append(list).append(">\n");
    for (const clue& entry : clues) {
        out += "      <clue";
        Attribute(out, "number", entry.number);
        out += ">";
        Element(out, "primary", entry.primary);
        Element(out, "alternate", entry.alternate);
        out += "</clue>\n";
    }
    out.append("    </").append(list).append(">\n");
}

} // namespace

std::string MagazineText(std::string_view magazineName, const std::vector<aPuzzle>& puzzles) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<crossword_magazine";
    Attribute(out, "name", std::string(magazineName));
    out += ">\n";
    for (const aPuzzle& puzzle : puzzles) {
        out += "  <crossword_puzzle";
        Attribute(out, "number", puzzle.number);
        Attribute(out, "difficulty", puzzle.difficulty);
        Attribute(out, "tag", puzzle.tag);
        out += ">\n    ";
        Element(out, "title", puzzle.title);
        out += "\n    <grid";
        Attribute(out, "size", puzzle.puzzleSize);
        Attribute(out, "cutout", puzzle.puzzleCutout);
        Attribute(out, "solid", puzzle.puzzleSolid);
        // The text sits tight between its tags: each code point is a cell, so added indentation or
        // a line break would shift the grid.
        out.append(">").append(Escaped(puzzle.puzzleData.value_or(""))).append("</grid>\n");
        Clues(out, "across", puzzle.acrossClues);
        Clues(out, "down", puzzle.downClues);
        out += "  </crossword_puzzle>\n";
    }
    out += "</crossword_magazine>\n";
    return out;
}

} // namespace puzzle
