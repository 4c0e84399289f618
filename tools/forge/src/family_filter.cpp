// The family filter's list: read from its data file (or the copy built into the tool) and matched by word,
// by stem and by phrase.
#include "family_filter.h"

#include "clue_rules.h"

#include <algorithm>

namespace forge {

// The text of tools/forge/data/blocked-words.txt, built into the tool by CMake.
extern const char* const BUNDLED_BLOCKED_WORDS;

// Sorts each entry by word count and star into one of three containers. The first bad entry
// throws, so a caller never gets a partly read list. The two sets merge repeated single words,
// while a repeated phrase is stored again and counts again in Size().
BlockList BlockList::Parse(std::string_view text, std::string_view name) {
    BlockList list;
    size_t lineNumber = 0;
    for (std::string_view line : SplitLines(text)) {
        // Counted before blank and comment lines are skipped, so an error message can point at the
        // line in the text.
        ++lineNumber;
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
            line.remove_prefix(1);
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const bool withForms = line.back() == '*';
        if (withForms) {
            line.remove_suffix(1);
        }
        std::vector<std::string> words = WordsOf(line);
        if (words.empty()) {
            throw BlockListError(std::string(name) + ":" + std::to_string(lineNumber) + ": \"" +
                                 std::string(line) + "\" holds no word");
        }
        if (words.size() > 1) {
            if (withForms) {
                throw BlockListError(std::string(name) + ":" + std::to_string(lineNumber) +
                                     ": a phrase cannot take \"*\" (affixed forms are for single words)");
            }
            list.m_phrases.push_back(std::move(words));
        } else {
            (withForms ? list.m_stems : list.m_words).insert(std::move(words.front()));
        }
    }
    return list;
}

// Parsed on the first call and shared afterwards. If parsing throws, the static stays
// uninitialized and the next call parses again.
const BlockList& BlockList::Bundled() {
    static const BlockList list = Parse(BUNDLED_BLOCKED_WORDS, "blocked-words.txt");
    return list;
}

bool BlockList::BlocksWord(std::string_view word) const {
    const std::string lower = LowerText(word);
    if (m_words.count(lower) > 0 || m_stems.count(lower) > 0) {
        return true;
    }
    // Without starred entries no stem could match, so the stemming is skipped.
    if (m_stems.empty()) {
        return false;
    }
    const std::vector<std::string> stems = StemsOf(lower);
    return std::any_of(stems.begin(), stems.end(),
                       [&](const std::string& stem) { return m_stems.count(stem) > 0; });
}

// Single words are checked before phrases, so a blocked word late in the text is reported ahead of
// a phrase that starts earlier.
std::optional<std::string> BlockList::BlockedIn(std::string_view text) const {
    const std::vector<std::string> words = WordsOf(text);
    for (const std::string& word : words) {
        if (BlocksWord(word)) {
            return word;
        }
    }
    for (const std::vector<std::string>& phrase : m_phrases) {
        // The phrase's words must stand next to each other and in order: "a b" is found in "x a b
        // y" but not in "a x b".
        const auto found = std::search(words.begin(), words.end(), phrase.begin(), phrase.end());
        if (found != words.end()) {
            std::string shown;
            for (const std::string& word : phrase) {
                shown += (shown.empty() ? "" : " ") + word;
            }
            return shown;
        }
    }
    // A text written without blanks may still spell a phrase ("hubunganintim" as one answer).
    std::string joined;
    for (const std::string& word : words) {
        joined += word;
    }
    for (const std::vector<std::string>& phrase : m_phrases) {
        std::string spelled;
        for (const std::string& word : phrase) {
            spelled += word;
        }
        // The whole joined text must equal the phrase; a substring test would also hit letters
        // that merely meet across word boundaries.
        if (joined == spelled) {
            return spelled;
        }
    }
    return std::nullopt;
}

} // namespace forge
