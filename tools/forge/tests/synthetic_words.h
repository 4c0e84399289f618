// Made-up word lists for the forge tests: pronounceable letter strings, the same for every run.
#pragma once

#include "pattern.h"

#include <set>
#include <string>
#include <vector>

namespace forge::testing {

// `count` distinct upper-case words of 3..7 letters, alternating consonants and vowels.
inline std::vector<std::string> SyntheticWords(size_t count, uint64_t seed = 7) {
    static const std::string CONSONANTS = "BDGKLMNPRST";
    static const std::string VOWELS = "AEIOU";
    Random random(seed);
    std::set<std::string> words;
    while (words.size() < count) {
        const size_t length = 3 + random.Below(5);
        const bool vowelFirst = random.Below(3) == 0;
        std::string word;
        for (size_t i = 0; i < length; ++i) {
            const bool vowel = (i % 2 == 0) == vowelFirst;
            const std::string& letters = vowel ? VOWELS : CONSONANTS;
            word += letters[random.Below(letters.size())];
        }
        words.insert(word);
    }
    return {words.begin(), words.end()};
}

// A thesaurus text in the mythes layout for those words: two senses of other words each, and an antonym.
inline std::string SyntheticThesaurus(const std::vector<std::string>& words) {
    std::string text = "UTF-8\n";
    auto lower = [](std::string word) {
        for (char& c : word) {
            c = static_cast<char>(c - 'A' + 'a');
        }
        return word;
    };
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& other1 = words[(i + 101) % words.size()];
        const std::string& other2 = words[(i + 202) % words.size()];
        const std::string& other3 = words[(i + 303) % words.size()];
        text += lower(words[i]) + "|3\n";
        text += "(n)|" + lower(other1) + "|kata " + lower(other2) + "\n";
        text += "(v)|" + lower(other3) + "\n";
        text += "(ant)|bukan " + lower(other1) + "\n";
    }
    return text;
}

} // namespace forge::testing
