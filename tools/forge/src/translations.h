// Which Indonesian words translate the same English word in the English-Indonesian dictionary
// dict-freedict-eng-ind: such words are near-synonyms in the word's everyday sense (beras, nasi, padi for
// "rice"; kapuk, randu for "kapok"), the evidence that picks an answer's main sense among the thesaurus's.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace forge {

class Translations {
public:
    Translations() = default;
    // The plain file the regenerate script writes: one English headword a line, a tab, then its
    // Indonesian translations separated by "|". A missing file is an error that names the package.
    static Translations Read(const std::string& path);
    static Translations Parse(std::string_view text);

    bool Known() const { return m_known; }
    // Whether the dictionary knows the word with another translation beside it, so that its main sense
    // can be told.
    bool HasGroup(std::string_view word) const;
    // Whether the dictionary gives the word (or phrase) as a translation at all.
    bool Translated(std::string_view word) const;
    // Whether both (words or phrases, any case) translate one English headword.
    bool Share(std::string_view a, std::string_view b) const;

private:
    bool m_known = false;
    std::unordered_map<std::string, std::vector<int>> m_groups; // word -> ascending group ids
    std::vector<size_t> m_sizes;                                // words per group
};

} // namespace forge
