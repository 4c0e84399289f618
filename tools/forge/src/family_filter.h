// The family filter: the curated list of words a family crossword never shows (tools/forge/data).
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace forge {

class BlockListError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BlockList {
public:
    // One entry a line, lower case; "#" starts a comment line. "word*" also blocks the word's affixed
    // forms (by StemsOf); an entry of several words blocks that phrase. `name` is used in messages.
    static BlockList Parse(std::string_view text, std::string_view name);
    // The list built into the tool from tools/forge/data/blocked-words.txt.
    static const BlockList& Bundled();

    // Whether a single word (any case) is blocked, itself or as a form of a starred entry.
    bool BlocksWord(std::string_view word) const;
    // The first blocked word or phrase of a text (clue, sense word, answer), or nullopt.
    std::optional<std::string> BlockedIn(std::string_view text) const;

    size_t Size() const { return m_words.size() + m_stems.size() + m_phrases.size(); }

private:
    std::unordered_set<std::string> m_words; // blocked as they stand
    std::unordered_set<std::string> m_stems; // blocked with every affixed form
    std::vector<std::vector<std::string>> m_phrases;
};

} // namespace forge
