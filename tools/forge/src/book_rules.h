// The rules every line of the clue book obeys, run over the whole book by its own test: the family
// filter, fair clues, Indonesian rather than Malay senses, region marks, one answer per primary clue,
// the fact kinds' answers and clues, and the editors' clue format.
#pragma once

#include "clue_book.h"
#include "family_filter.h"

#include <string>
#include <string_view>
#include <vector>

namespace forge {

// Words a Malay reader uses in a sense an Indonesian reads otherwise (budak for a child, kereta for a
// car): one a line, "#" comments. A plain word is Malay wherever it stands; "WORD with W..." only where
// the clue pair also names one of the W (kereta with a car's words: the Indonesian kereta is the
// train); "WORD after W..." only right after one of the W (di pejabat, the office: the Indonesian
// pejabat is an official).
class MalaySenses {
public:
    static MalaySenses Parse(std::string_view text);

    // The first Malay-sense word of a clue, or empty; `pair` is the whole clue pair, for the context.
    // (An answer's sense is its clue's: BUDAK may be clued as the Indonesian slave.)
    std::string FoundIn(std::string_view clue, std::string_view pair) const;

private:
    struct Word {
        std::string word;
        std::vector<std::string> with;  // Malay only where the pair names one of these
        std::vector<std::string> after; // Malay only right after one of these
    };
    std::vector<Word> m_words;
};

struct BookRules {
    const BlockList* blocked = &BlockList::Bundled();
    const MalaySenses* malay = nullptr; // none: that rule is not held
};

// Every line that breaks a rule, in the book's order, each as FILE:LINE: what is wrong.
std::vector<BookProblem> BookRuleProblems(const ClueBook& book, const BookRules& rules);

// The notes of the scale, the chemical symbols and the vehicle plate codes of two or more letters that
// entries of those kinds may have.
bool IsScaleNote(std::string_view answer);
bool IsChemicalSymbol(std::string_view answer);
bool IsPlateCode(std::string_view answer);

} // namespace forge
