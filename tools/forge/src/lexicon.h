// The answers the puzzle tool may put in a grid, each with the thesaurus material its clues are made from.
#pragma once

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

    // The filler's preference, from 0 (tried first) to 4. Every word the dictionary knows comes before the
    // rest; among those, headwords that many other entries mention (common words) come first.
    int Tier() const {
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

class Lexicon {
public:
    // Answers come from thesaurus headwords, and from single-word synonyms that are no headword
    // (clued by their headword and the other words of that sense). Answers without two distinct clues
    // are left out.
    static Lexicon Build(const std::vector<ThesaurusEntry>& thesaurus,
                         const std::unordered_set<std::string>& dictionary);

    const std::vector<LexiconEntry>& Entries() const { return m_entries; }
    const LexiconEntry* Find(std::string_view answer) const;

private:
    std::vector<LexiconEntry> m_entries;
    std::unordered_map<std::string, size_t> m_byAnswer;
};

// The answer form of a word: upper case A–Z, or nullopt when the word has blanks, hyphens, digits,
// other letters, or a length outside 3..15.
std::optional<std::string> AnswerForm(std::string_view word);

// Whether a clue text gives the answer away: a word of the clue (a run of letters, case ignored) contains
// the answer or, from three letters on, is contained in it.
bool ClueGivesAway(std::string_view clue, std::string_view answer);

// Whether the answer stands as a whole word in the clue (case ignored): what a puzzle file must never have.
bool ClueNamesAnswer(std::string_view clue, std::string_view answer);

// The primary clue from the first sense; the alternate from another sense, else more synonyms of the
// same sense, else the antonym ("Lawan kata ..."). Nullopt when no two distinct clues can be made.
std::optional<CluePair> MakeClues(const LexiconEntry& entry);

} // namespace forge
