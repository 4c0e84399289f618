// The answers the puzzle tool may put in a grid, each with the thesaurus material its clues are made from.
#pragma once

#include "clue_rules.h"
#include "commonness.h"
#include "family_filter.h"
#include "translations.h"
#include "word_sources.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace forge {

inline constexpr int MIN_ANSWER_LENGTH = 3;
inline constexpr int MAX_ANSWER_LENGTH = 15;

struct LexiconEntry {
    std::string answer;                           // A–Z only, as typed on the game's keyboard
    std::vector<std::vector<std::string>> senses; // clue words per sense, most familiar first
    std::vector<std::string> antonyms;
    bool inDictionary = false; // the hunspell dictionary knows the word too
    bool headword = false;     // the thesaurus has an entry of its own for it
    int mentions = 0;          // senses of other headwords that list it: common words are listed often
    bool commonnessKnown = false;
    CommonnessBand band = CommonnessBand::Neither; // in how many of the two commonness lists it stands

    // The filler's preference, from 0 (tried first) to 4. With the commonness lists: words in both lists
    // first (those many entries mention before the rest), then words in one. Without them: every word the
    // dictionary knows before the rest; among those, headwords that many other entries mention.
    int Tier() const {
        if (commonnessKnown) {
            if (band == CommonnessBand::Both) {
                return mentions >= 3 ? 0 : 1;
            }
            return band == CommonnessBand::One ? (headword && inDictionary ? 2 : 3) : 4;
        }
        if (!inDictionary) {
            return 4;
        }
        if (!headword) {
            return 3;
        }
        return mentions >= 5 ? 0 : mentions >= 2 ? 1 : 2;
    }
};

struct CluePair {
    std::string primary;
    std::string alternate;
};

// What keeps words out of the answers and clues, and what ranks them.
struct LexiconFilters {
    const BlockList* blocked = &BlockList::Bundled();
    const Commonness* commonness = nullptr; // none: ranked by the dictionary and the thesaurus alone
    // The dictionary's translation groups; none: the senses are ranked by how familiar their words are.
    const Translations* translations = nullptr;
};

class Lexicon {
public:
    // Answers come from thesaurus headwords, and from single-word synonyms that are no headword
    // (clued by their headword and the other words of that sense that are its synonyms too, not merely
    // fellow members of a list). Answers without two distinct clues are left out, and so is every answer
    // that is blocked, or one of whose senses lists a blocked word, and, with the commonness lists, every
    // answer in neither list. With the translation groups, an answer the dictionary translates together
    // with other words is clued by the senses that list one of them (its main sense) first, and is left out
    // when no sense does: the thesaurus then knows it by side senses only (NASI as "Penghidupan").
    static Lexicon Build(const std::vector<ThesaurusEntry>& thesaurus,
                         const std::unordered_set<std::string>& dictionary,
                         const LexiconFilters& filters = {});

    const std::vector<LexiconEntry>& Entries() const { return m_entries; }
    const LexiconEntry* Find(std::string_view answer) const;

private:
    std::vector<LexiconEntry> m_entries;
    std::unordered_map<std::string, size_t> m_byAnswer;
};

// The answer form of a word: upper case A–Z, or nullopt when the word has blanks, hyphens, digits,
// other letters, or a length outside 3..15.
std::optional<std::string> AnswerForm(std::string_view word);

// Whether the answer stands as a whole word in the clue (case ignored): what a puzzle file must never have.
bool ClueNamesAnswer(std::string_view clue, std::string_view answer);

// The primary clue from the first sense; the alternate from another sense, else more synonyms of the
// same sense, else the antonym ("Lawan kata ..."). Nullopt when no two distinct clues can be made.
std::optional<CluePair> MakeClues(const LexiconEntry& entry);

// Every pair MakeClues could give, its own first: the primary taken from each sense in turn, so that a
// magazine can give two answers of one sense different primary clues. Primaries differ (case ignored).
std::vector<CluePair> ClueOptions(const LexiconEntry& entry);

} // namespace forge
