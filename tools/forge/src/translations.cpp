// The dictionary's translation groups: read from the plain file the regenerate script writes.
#include "translations.h"

#include "clue_rules.h"
#include "word_sources.h"

#include <algorithm>

namespace forge {

// Turns a text of headword lines into an index from each lower-cased translation to the ids of the
// groups holding it, then answers questions from that index alone. Parse numbers the groups from 0
// in line order and keeps their sizes beside them; Read gives it a file's text. The lookups put
// their argument through LowerText as Parse did, so both sides meet on the same key.
Translations Translations::Parse(std::string_view text) {
    Translations translations;
    translations.m_known = true;
    int id = 0;
    for (const std::string_view line : SplitLines(text)) {
        const size_t tab = line.find('\t');
        if (line.empty() || line.front() == '#' || tab == std::string_view::npos) {
            continue;
        }
        std::vector<std::string> words;
        std::string_view rest = line.substr(tab + 1);
        while (!rest.empty()) {
            const size_t bar = std::min(rest.find('|'), rest.size());
            std::string word = LowerText(rest.substr(0, bar));
            while (!word.empty() && (word.back() == '\r' || word.back() == ' ')) {
                word.pop_back();
            }
            // A word repeated in one line counts once, so its id list stays strictly ascending,
            // which Share's binary search needs.
            if (!word.empty() && std::find(words.begin(), words.end(), word) == words.end()) {
                words.push_back(std::move(word));
            }
            rest.remove_prefix(std::min(bar + 1, rest.size()));
        }
        // A line that yields no words takes no id, so an id remains the index of its size in
        // m_sizes.
        if (words.empty()) {
            continue;
        }
        for (const std::string& word : words) {
            translations.m_groups[word].push_back(id);
        }
        translations.m_sizes.push_back(words.size());
        ++id;
    }
    return translations;
}

Translations Translations::Read(const std::string& path) {
    try {
        return Parse(ReadSourceFile(path, "dict-freedict-eng-ind"));
    } catch (const SourceError&) {
        // Replaces ReadSourceFile's message, whose advice to install the package would not produce
        // this generated file.
        throw SourceError(
            path + ": cannot open the translation groups; tools/forge/regenerate.sh makes them from the "
                   "Debian package dict-freedict-eng-ind");
    }
}

// A group of one word does not count: some group of the word must hold at least two.
bool Translations::HasGroup(std::string_view word) const {
    const auto found = m_groups.find(LowerText(word));
    return found != m_groups.end() && std::any_of(found->second.begin(), found->second.end(), [&](int id) {
               return m_sizes[static_cast<size_t>(id)] >= 2;
           });
}

bool Translations::Translated(std::string_view word) const {
    return m_groups.count(LowerText(word)) > 0;
}

bool Translations::Share(std::string_view a, std::string_view b) const {
    const auto first = m_groups.find(LowerText(a));
    const auto second = m_groups.find(LowerText(b));
    if (first == m_groups.end() || second == m_groups.end()) {
        return false;
    }
    // With ids {2, 7} for one word and {3, 7} for the other, 7 is found and the answer is yes.
    for (const int id : first->second) {
        if (std::binary_search(second->second.begin(), second->second.end(), id)) {
            return true;
        }
    }
    return false;
}

} // namespace forge
