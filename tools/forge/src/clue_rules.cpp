// Clue fairness: words of a text, edit distance, Indonesian stems, and the giveaway rule built on them.
#include "clue_rules.h"

#include <algorithm>
#include <array>

namespace forge {

namespace {

constexpr size_t MIN_STEM_LENGTH = 3;
constexpr int MOST_EDITS = 2; // a clue word this close to the answer spells it for the player
constexpr size_t SHORT_HOLDER = 4;
constexpr size_t SHORT_WORD = 4; // letters of an answer that one edit is close to // letters of a word that spells a two-letter answer it holds

bool IsLetterByte(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || u >= 0x80;
}

bool EndsWith(std::string_view word, std::string_view end) {
    return word.size() > end.size() && word.substr(word.size() - end.size()) == end;
}

bool StartsWith(std::string_view word, std::string_view start) {
    return word.size() > start.size() && word.substr(0, start.size()) == start;
}

void AddUnique(std::vector<std::string>& list, std::string word) {
    if (std::find(list.begin(), list.end(), word) == list.end()) {
        list.push_back(std::move(word));
    }
}

// The word with its endings taken off, one layer at a time: particle, possessive, derivational suffix.
std::vector<std::string> WithoutSuffixes(std::string_view word) {
    static constexpr std::array<std::array<std::string_view, 4>, 3> LAYERS{{
        {"lah", "kah", "tah", "pun"},
        {"nya", "ku", "mu", ""},
        {"kan", "an", "i", ""},
    }};
    std::vector<std::string> forms{std::string(word)};
    for (const auto& layer : LAYERS) {
        const size_t count = forms.size();
        for (size_t f = 0; f < count; ++f) {
            for (const std::string_view suffix : layer) {
                if (!suffix.empty() && EndsWith(forms[f], suffix)) {
                    AddUnique(forms, forms[f].substr(0, forms[f].size() - suffix.size()));
                }
            }
        }
    }
    return forms;
}

// One prefix taken off, with the first letter a nasal prefix replaced put back.
void WithoutOnePrefix(std::string_view word, std::vector<std::string>& out) {
    struct Prefix {
        std::string_view text;
        std::string_view restored; // letters the prefix may have swallowed ("" for none)
    };
    static constexpr Prefix PREFIXES[] = {
        {"meny", "s"}, {"meng", "k"}, {"mem", "p"}, {"men", "t"}, {"me", ""}, {"peny", "s"},
        {"peng", "k"}, {"pem", "p"},  {"pen", "t"}, {"per", ""},  {"pe", ""}, {"ber", ""},
        {"be", ""},    {"ter", ""},   {"te", ""},   {"di", ""},   {"ke", ""}, {"se", ""},
    };
    for (const Prefix& prefix : PREFIXES) {
        if (!StartsWith(word, prefix.text)) {
            continue;
        }
        const std::string rest(word.substr(prefix.text.size()));
        out.push_back(rest);
        if (!prefix.restored.empty()) {
            out.push_back(std::string(prefix.restored) + rest);
        }
    }
}

} // namespace

std::string LowerText(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t begin = 0;
    while (begin < text.size()) {
        size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(begin, end - begin);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        begin = end + 1;
    }
    return lines;
}

bool ClueNamesAnswer(std::string_view clue, std::string_view answer) {
    const std::string lowerAnswer = LowerText(answer);
    const std::vector<std::string> words = WordsOf(clue);
    return std::find(words.begin(), words.end(), lowerAnswer) != words.end();
}

std::vector<std::string> WordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::string current;
    for (const char c : text) {
        if (IsLetterByte(c)) {
            current += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        } else if (!current.empty()) {
            words.push_back(std::move(current));
            current.clear();
        }
    }
    if (!current.empty()) {
        words.push_back(std::move(current));
    }
    return words;
}

int EditDistance(std::string_view a, std::string_view b, int most) {
    const int lengthGap = static_cast<int>(a.size()) - static_cast<int>(b.size());
    if (lengthGap > most || -lengthGap > most) {
        return most + 1;
    }
    std::vector<int> previous(b.size() + 1);
    std::vector<int> current(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) {
        previous[j] = static_cast<int>(j);
    }
    for (size_t i = 1; i <= a.size(); ++i) {
        current[0] = static_cast<int>(i);
        int rowBest = current[0];
        for (size_t j = 1; j <= b.size(); ++j) {
            const int substitution = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            current[j] = std::min({substitution, previous[j] + 1, current[j - 1] + 1});
            rowBest = std::min(rowBest, current[j]);
        }
        if (rowBest > most) {
            return most + 1;
        }
        std::swap(previous, current);
    }
    return std::min(previous[b.size()], most + 1);
}

std::vector<std::string> StemsOf(std::string_view word) {
    std::vector<std::string> stems;
    for (const std::string& bare : WithoutSuffixes(word)) {
        // Up to two prefixes: mem-per-kenal-kan, di-per-main-kan.
        std::vector<std::string> once;
        WithoutOnePrefix(bare, once);
        std::vector<std::string> twice;
        for (const std::string& form : once) {
            WithoutOnePrefix(form, twice);
        }
        AddUnique(stems, bare);
        for (std::string& form : once) {
            AddUnique(stems, std::move(form));
        }
        for (std::string& form : twice) {
            AddUnique(stems, std::move(form));
        }
    }
    stems.erase(std::remove_if(stems.begin(), stems.end(),
                               [](const std::string& stem) { return stem.size() < MIN_STEM_LENGTH; }),
                stems.end());
    return stems;
}

bool ShareStem(std::string_view a, std::string_view b) {
    const std::vector<std::string> stemsOfA = StemsOf(a);
    const std::vector<std::string> stemsOfB = StemsOf(b);
    return std::any_of(stemsOfA.begin(), stemsOfA.end(), [&](const std::string& stem) {
        return std::find(stemsOfB.begin(), stemsOfB.end(), stem) != stemsOfB.end();
    });
}

bool WordGivesAway(std::string_view clueWord, std::string_view answer) {
    const std::string word = LowerText(clueWord);
    const std::string lowerAnswer = LowerText(answer);
    if (lowerAnswer.size() <= 2) {
        // Two letters stand in longer words by chance (AN in "tangan"): only a short word holding them
        // (the answer itself, DI in "dia") spells it.
        return word.size() <= SHORT_HOLDER && word.find(lowerAnswer) != std::string::npos;
    }
    // Two edits turn a word of three or four letters into almost any other (DAN into DI, AIR into ASI):
    // there one edit spells it (Onta for UNTA).
    const int edits = lowerAnswer.size() <= SHORT_WORD ? 1 : MOST_EDITS;
    // A function word gives no answer away (DAN in GADANG, near SUDAN).
    static const std::array<std::string_view, 12> FUNCTION_WORDS{"dan",  "yang", "atau", "dari", "dengan", "untuk",
                                                                 "pada", "oleh", "itu",  "ini",  "ada",    "tak"};
    if (std::find(FUNCTION_WORDS.begin(), FUNCTION_WORDS.end(), word) != FUNCTION_WORDS.end()) {
        return false;
    }
    return word.find(lowerAnswer) != std::string::npos ||
           (word.size() >= 3 && lowerAnswer.find(word) != std::string::npos) ||
           EditDistance(word, lowerAnswer, edits) <= edits || ShareStem(word, lowerAnswer);
}

bool ClueGivesAway(std::string_view clue, std::string_view answer) {
    const std::vector<std::string> words = WordsOf(clue);
    return std::any_of(words.begin(), words.end(),
                       [&](const std::string& word) { return WordGivesAway(word, answer); });
}

} // namespace forge
