// How common a word is, from two word lists the regenerate script derives from Debian packages: the
// Indonesian OCR word list of tesseract-ocr-ind (forms seen in a large text corpus) and the Indonesian side
// of the English-Indonesian dictionary dict-freedict-eng-ind.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

namespace forge {

// Where the evidence puts a word: in neither list, in one, or in both.
enum class CommonnessBand { Neither = 0, One = 1, Both = 2 };

const char* BandName(CommonnessBand band); // "both", "one", "neither"

class Commonness {
public:
    Commonness() = default;
    // Plain files, one word a line (any case; blank lines and "#" lines skipped). A missing file is an
    // error that names the package and the script that makes it.
    static Commonness Read(const std::string& corpusPath, const std::string& glossaryPath);
    static Commonness FromSets(std::unordered_set<std::string> corpus,
                               std::unordered_set<std::string> glossary);
    static std::unordered_set<std::string> ParseWordList(std::string_view text);

    // False when no lists were given: every word is then in neither, and nothing may be ranked by it.
    bool Known() const { return m_known; }
    CommonnessBand BandOf(std::string_view word) const;
    // The least common band among the words of a phrase (a clue of several words).
    CommonnessBand BandOfPhrase(std::string_view phrase) const;

private:
    bool m_known = false;
    std::unordered_set<std::string> m_corpus;
    std::unordered_set<std::string> m_glossary;
};

} // namespace forge
