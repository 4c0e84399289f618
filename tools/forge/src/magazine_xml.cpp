// The game's XML for a forged magazine, and the safe file write.
#include "magazine_xml.h"

#include "platform/xml_document.h"

#include <cstdio>
#include <fstream>

#include <unistd.h>

namespace forge {

namespace {

// Builds a magazine's XML as one string, and separately puts a text on disk by way of a temporary
// file. MagazineXml opens the root element, then for each puzzle writes its title, its grid and
// its two clue lists, the lists through WriteClues. Names, titles, tags, difficulties and clue
// texts pass through Escaped, while numbers, the theme's name and the grid go in as they are.
std::string Escaped(const std::string& text) {
    return platform::EscapeXml(text);
}

void WriteClues(std::string& xml, const char* list, const std::vector<PuzzleClue>& clues) {
    xml += "    <" + std::string(list) + ">\n";
    for (const PuzzleClue& clue : clues) {
        xml += "      <clue number=\"" + std::to_string(clue.number) + "\"><primary>" + Escaped(clue.primary) +
               "</primary><alternate>" + Escaped(clue.alternate) + "</alternate></clue>\n";
    }
    xml += "    </" + std::string(list) + ">\n";
}

} // namespace

std::string MagazineXml(const std::string& name, const std::vector<ForgedPuzzle>& puzzles, Theme theme) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    xml += "<!-- Made by tts-forge from the clue book (tools/forge/data/cluebook); see tools/forge/README.md. -->\n";
    xml += "<crossword_magazine name=\"" + Escaped(name) + "\"";
    if (theme != Theme::None) {
        xml += std::string(" theme=\"") + ThemeName(theme) + "\"";
    }
    xml += ">\n";
    for (const ForgedPuzzle& puzzle : puzzles) {
        xml += "  <crossword_puzzle number=\"" + std::to_string(puzzle.number) + "\" difficulty=\"" +
               Escaped(puzzle.difficulty) + "\" tag=\"" + Escaped(puzzle.tag) + "\">\n";
        xml += "    <title>" + Escaped(puzzle.title) + "</title>\n";
        // The grid's text goes in unescaped, so it must hold no character with a meaning in XML,
        // such as '<' or '&'.
        xml += "    <grid size=\"" + std::to_string(puzzle.size) + "\" cutout=\"0\" solid=\"#\">" + puzzle.grid +
               "</grid>\n";
        WriteClues(xml, "across", puzzle.across);
        WriteClues(xml, "down", puzzle.down);
        xml += "  </crossword_puzzle>\n";
    }
    xml += "</crossword_magazine>\n";
    return xml;
}

void WriteFileAtomically(const std::string& path, const std::string& text) {
    // It has to lie in the target's own folder, since a rename cannot cross file systems. The
    // process id keeps two runs apart: process 42 writing a.xml uses a.xml.tmp-42.
    const std::string temporary = path + ".tmp-" + std::to_string(::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            throw MagazineError(path + ": cannot write the file (cannot create " + temporary + ")");
        }
        out << text;
        // Forces the buffered text out so that a full disk shows in the stream's state here; the
        // destructor would close the stream without a word.
        out.flush();
        if (!out) {
            out.close();
            std::remove(temporary.c_str());
            throw MagazineError(path + ": writing failed");
        }
    }
    // The inner scope has closed the stream by now, so the renamed file holds the whole text.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        throw MagazineError(path + ": cannot replace the file");
    }
}

} // namespace forge
