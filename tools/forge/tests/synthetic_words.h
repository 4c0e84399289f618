// Made-up word lists for the forge tests: pronounceable letter strings, the same for every run.
#pragma once

#include "pattern.h"

#include <set>
#include <string>
#include <vector>

namespace forge::testing {

// `count` distinct upper-case words of 2..7 letters (few of two), alternating consonants and vowels.
inline std::vector<std::string> SyntheticWords(size_t count, uint64_t seed = 7) {
    static const std::string CONSONANTS = "BDGKLMNPRST";
    static const std::string VOWELS = "AEIOU";
    Random random(seed);
    std::set<std::string> words;
    while (words.size() < count) {
        const size_t length = random.Below(20) == 0 ? 2 : 3 + random.Below(5);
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

} // namespace forge::testing
