// The clue book: the editors' word list, one clue pair a line, that every answer and clue of a puzzle
// comes from. Pure logic on texts handed in (the reader beside it opens the files), so that the game
// itself can one day fill a puzzle of the day from the same entries.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace forge {

inline constexpr int MIN_BOOK_ANSWER = 2;
inline constexpr int MAX_BOOK_ANSWER = 13;
inline constexpr size_t MAX_CLUE_LENGTH = 60; // characters, as a family TTS book prints a clue

// The kinds of entry: an ordinary word, an abbreviation, a chemical symbol, a vehicle plate code, a
// capital city, the name of a thing, a note of the scale, a word of a regional language.
enum class EntryKind { Kata, Singkatan, Unsur, Plat, Ibukota, Nama, Nada, Daerah };

const char* KindName(EntryKind kind);

// The regions of the themed books; None for an entry of no region's culture.
enum class Theme { None, Sumatra, Jawa, Kalimantan, Sulawesi };

const char* ThemeName(Theme theme); // "-" for None
// "sumatra" and so on, or "-"; false for any other text.
bool ParseTheme(std::string_view text, Theme& theme);

// One line of the book: a clue pair with what the editor said of the sense it clues.
struct BookSense {
    int tier = 1; // 1 everyday, 2 known to every adult, 3 harder
    EntryKind kind = EntryKind::Kata;
    std::string mark; // region mark without brackets ("Jw."), empty for none
    Theme theme = Theme::None;
    std::string primary; // as written, without the mark
    std::string alternate;
    std::string file; // where the editor wrote it
    int line = 0;

    // The clues as a puzzle prints them: the region mark appended to both, " (Jw.)".
    std::string PrintedPrimary() const;
    std::string PrintedAlternate() const;
};

// A clue as a puzzle prints it: a region's mark ("Jw.") appended, " (Jw.)"; the clue as it is without one.
std::string Marked(const std::string& clue, const std::string& mark);

// An answer with every clue pair the book has for it, in the book's order.
struct BookEntry {
    std::string answer; // A–Z, 2..13 letters
    std::vector<BookSense> senses;

    int LowestTier() const;
};

// A text of the book handed to the parser: its name (for messages) and its contents.
struct BookText {
    std::string name;
    std::string text;
};

// A line the parser refused: "FILE:LINE: what is wrong".
struct BookProblem {
    std::string file;
    int line = 0;
    std::string message;

    std::string Text() const { return file + ":" + std::to_string(line) + ": " + message; }
};

class ClueBook {
public:
    // Reads every line of the texts: 7 TAB-separated fields (answer, tier, kind, mark, theme, primary,
    // alternate), "#" lines and blank lines skipped. A bad line is refused with a problem and left out;
    // lines of one answer become one entry with several senses.
    static ClueBook Parse(const std::vector<BookText>& texts);

    const std::vector<BookEntry>& Entries() const { return m_entries; }
    const BookEntry* Find(std::string_view answer) const;
    const std::vector<BookProblem>& Problems() const { return m_problems; }
    size_t SenseCount() const;

    // The book without the senses written on these lines (those a rule refuses).
    ClueBook Without(const std::vector<BookProblem>& lines) const;

    // Adds one sense (a test's made-up book, or a line already parsed).
    void Add(std::string answer, BookSense sense);

private:
    std::vector<BookEntry> m_entries;
    std::unordered_map<std::string, size_t> m_byAnswer;
    std::vector<BookProblem> m_problems;
};

// Region marks the editors may use, without brackets.
const std::vector<std::string>& RegionMarks();

} // namespace forge
