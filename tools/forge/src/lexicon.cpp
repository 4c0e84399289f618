// Builds the answer list from the thesaurus and the dictionary, and makes each answer's two clues.
#include "lexicon.h"

#include <algorithm>
#include <iterator>

namespace forge {

namespace {

// Words a family puzzle never shows, as an answer or in a clue: sexual, crude and insulting ones.
constexpr std::string_view UNFIT_WORDS[] = {
    "anal",    "anus",         "bajingan",   "banci",      "bangsat",     "bencong",  "berahi",     "berak",
    "berzina", "birahi",       "bersetubuh", "bokep",      "bokong",      "bol",      "bordil",     "bugil",
    "cabul",   "coli",         "diperkosa",  "dubur",      "ejakulasi",   "ereksi",   "ewe",        "germo",
    "homo",    "jalang",       "jembut",     "kafir",      "kelamin",     "kemaluan", "kemih",      "kencing",
    "keparat", "kondom",       "kontol",     "lacur",      "lesbi",       "lonte",    "masturbasi", "melacur",
    "memek",   "memerkosa",    "mesum",      "mucikari",   "ngentot",     "onani",    "orgasme",    "pantat",
    "pelacur", "pelacuran",    "pelir",      "pemerkosa",  "pemerkosaan", "penis",    "pepek",      "perek",
    "perkosa", "persetubuhan", "porno",      "pornografi", "rancap",      "sanggama", "senggama",   "seks",
    "seksual", "sperma",       "sundal",     "syahwat",    "tahi",        "tai",      "telanjang",  "tetek",
    "vagina",  "zakar",        "zina",
};

constexpr size_t MAX_CLUE_WORDS = 3;
constexpr size_t MAX_CLUE_LENGTH = 42; // bytes; one line of the game's clue bar

bool IsLetterByte(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || u >= 0x80;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string LowerText(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = Lower(c);
    }
    return out;
}

// The runs of letters of a text, lower case.
std::vector<std::string> ClueWords(std::string_view clue) {
    std::vector<std::string> words;
    std::string current;
    for (const char c : clue) {
        if (IsLetterByte(c)) {
            current += Lower(c);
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

bool Unfit(std::string_view phrase) {
    for (const std::string& word : ClueWords(phrase)) {
        if (std::find(std::begin(UNFIT_WORDS), std::end(UNFIT_WORDS), word) != std::end(UNFIT_WORDS)) {
            return true;
        }
    }
    return false;
}

// 2: every word of the phrase is both a headword and in the dictionary; 1: each is one or the other.
int Familiarity(std::string_view phrase, const std::unordered_set<std::string>& dictionary,
                const std::unordered_set<std::string>& headwords) {
    const std::vector<std::string> words = ClueWords(phrase);
    int least = words.empty() ? 0 : 2;
    for (const std::string& word : words) {
        least = std::min(least, static_cast<int>(dictionary.count(word) + headwords.count(word)));
    }
    return least;
}

// A possible clue word with what the filters need of it, worked out once per sense.
struct ClueCandidate {
    const std::string* text = nullptr;
    std::string lower;
    std::vector<std::string> words; // its runs of letters
    int familiarity = 0;
    bool usable = false; // no bare affix ("mono-"), no stray markup, not too long, fit for a family puzzle
};

std::vector<ClueCandidate> Candidates(const std::vector<std::string>& words,
                                      const std::unordered_set<std::string>& dictionary,
                                      const std::unordered_set<std::string>& headwords) {
    std::vector<ClueCandidate> candidates;
    candidates.reserve(words.size());
    for (const std::string& word : words) {
        ClueCandidate& candidate = candidates.emplace_back();
        candidate.text = &word;
        candidate.lower = LowerText(word);
        candidate.words = ClueWords(word);
        candidate.usable = !word.empty() && word.size() <= MAX_CLUE_LENGTH && word.front() != '-' &&
                           word.back() != '-' && word.find_first_of("[]()") == std::string::npos &&
                           !Unfit(word);
        candidate.familiarity = Familiarity(word, dictionary, headwords);
    }
    return candidates;
}

// Usable clue words of one sense: none gives the answer away, no repeats, familiar words first.
std::vector<std::string> CleanSense(const std::vector<const ClueCandidate*>& candidates,
                                    std::string_view answer) {
    const std::string lowerAnswer = LowerText(answer);
    std::vector<const ClueCandidate*> kept;
    for (const ClueCandidate* candidate : candidates) {
        const bool givesAway =
            std::any_of(candidate->words.begin(), candidate->words.end(), [&](const std::string& word) {
                return word.find(lowerAnswer) != std::string::npos ||
                       (word.size() >= 3 && lowerAnswer.find(word) != std::string::npos);
            });
        const bool repeated = std::any_of(kept.begin(), kept.end(), [&](const ClueCandidate* other) {
            return other->lower == candidate->lower;
        });
        if (candidate->usable && !givesAway && !repeated) {
            kept.push_back(candidate);
        }
    }
    std::stable_sort(kept.begin(), kept.end(), [](const ClueCandidate* a, const ClueCandidate* b) {
        return a->familiarity > b->familiarity;
    });
    std::vector<std::string> ordered;
    for (const ClueCandidate* candidate : kept) {
        ordered.push_back(*candidate->text);
    }
    return ordered;
}

std::vector<const ClueCandidate*> Pointers(const std::vector<ClueCandidate>& candidates) {
    std::vector<const ClueCandidate*> pointers;
    for (const ClueCandidate& candidate : candidates) {
        pointers.push_back(&candidate);
    }
    return pointers;
}

// Joins up to MAX_CLUE_WORDS words from `from` on, within one clue line; returns how many it took.
size_t JoinWords(const std::vector<std::string>& words, size_t from, size_t most, std::string& out) {
    out.clear();
    size_t taken = 0;
    for (size_t i = from; i < words.size() && taken < most; ++i) {
        const size_t extra = (out.empty() ? 0 : 2) + words[i].size();
        if (!out.empty() && out.size() + extra > MAX_CLUE_LENGTH) {
            break;
        }
        if (!out.empty()) {
            out += ", ";
        }
        out += words[i];
        ++taken;
    }
    return taken;
}

std::string Capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    return text;
}

} // namespace

std::optional<std::string> AnswerForm(std::string_view word) {
    if (word.size() < static_cast<size_t>(MIN_ANSWER_LENGTH) ||
        word.size() > static_cast<size_t>(MAX_ANSWER_LENGTH)) {
        return std::nullopt;
    }
    std::string answer;
    for (const char c : word) {
        if (c >= 'a' && c <= 'z') {
            answer += static_cast<char>(c - 'a' + 'A');
        } else if (c >= 'A' && c <= 'Z') {
            answer += c;
        } else {
            return std::nullopt;
        }
    }
    return answer;
}

bool ClueGivesAway(std::string_view clue, std::string_view answer) {
    const std::string lowerAnswer = LowerText(answer);
    for (const std::string& word : ClueWords(clue)) {
        if (word.find(lowerAnswer) != std::string::npos ||
            (word.size() >= 3 && lowerAnswer.find(word) != std::string::npos)) {
            return true;
        }
    }
    return false;
}

bool ClueNamesAnswer(std::string_view clue, std::string_view answer) {
    const std::string lowerAnswer = LowerText(answer);
    const std::vector<std::string> words = ClueWords(clue);
    return std::find(words.begin(), words.end(), lowerAnswer) != words.end();
}

std::optional<CluePair> MakeClues(const LexiconEntry& entry) {
    if (entry.senses.empty() || entry.senses.front().empty()) {
        return std::nullopt;
    }
    const std::vector<std::string>& first = entry.senses.front();
    CluePair clues;
    size_t taken = JoinWords(first, 0, MAX_CLUE_WORDS, clues.primary);
    auto inPrimary = [&](const std::string& word) {
        for (size_t i = 0; i < taken; ++i) {
            if (LowerText(first[i]) == LowerText(word)) {
                return true;
            }
        }
        return false;
    };
    // Another sense, with the words the primary clue already shows left out.
    for (size_t s = 1; s < entry.senses.size() && clues.alternate.empty(); ++s) {
        std::vector<std::string> fresh;
        std::copy_if(entry.senses[s].begin(), entry.senses[s].end(), std::back_inserter(fresh),
                     [&](const std::string& word) { return !inPrimary(word); });
        JoinWords(fresh, 0, MAX_CLUE_WORDS, clues.alternate);
    }
    if (clues.alternate.empty() && taken < first.size()) {
        JoinWords(first, taken, MAX_CLUE_WORDS, clues.alternate);
    }
    if (clues.alternate.empty() && !entry.antonyms.empty()) {
        std::string joined;
        JoinWords(entry.antonyms, 0, 2, joined);
        // The words of the phrase itself must not give the answer away either (LAWAN, KATA, BERLAWANAN).
        if (const std::string antonym = "lawan kata " + joined; !ClueGivesAway(antonym, entry.answer)) {
            clues.alternate = antonym;
        }
    }
    if (clues.alternate.empty() && first.size() >= 2) {
        // One sense and nothing else: its words are shared between the two clues.
        taken = JoinWords(first, 0, (first.size() + 1) / 2, clues.primary);
        JoinWords(first, taken, MAX_CLUE_WORDS, clues.alternate);
    }
    clues.primary = Capitalised(clues.primary);
    clues.alternate = Capitalised(clues.alternate);
    if (clues.alternate.empty() || LowerText(clues.alternate) == LowerText(clues.primary)) {
        return std::nullopt;
    }
    return clues;
}

Lexicon Lexicon::Build(const std::vector<ThesaurusEntry>& thesaurus,
                       const std::unordered_set<std::string>& dictionary) {
    std::unordered_set<std::string> headwords;
    for (const ThesaurusEntry& entry : thesaurus) {
        headwords.insert(LowerText(entry.headword));
    }

    Lexicon lexicon;
    auto entryFor = [&](const std::string& answer) -> LexiconEntry& {
        const auto [found, added] = lexicon.m_byAnswer.try_emplace(answer, lexicon.m_entries.size());
        if (added) {
            LexiconEntry& entry = lexicon.m_entries.emplace_back();
            entry.answer = answer;
            entry.inDictionary = dictionary.count(LowerText(answer)) > 0;
            entry.headword = headwords.count(LowerText(answer)) > 0;
        }
        return lexicon.m_entries[found->second];
    };
    auto isAntonyms = [](const Sense& sense) { return sense.partOfSpeech == "ant"; };

    // Every sense's clue candidates, worked out once for both passes below.
    std::vector<std::vector<std::vector<ClueCandidate>>> candidates(thesaurus.size());
    for (size_t e = 0; e < thesaurus.size(); ++e) {
        for (const Sense& sense : thesaurus[e].senses) {
            candidates[e].push_back(Candidates(sense.words, dictionary, headwords));
        }
    }

    for (size_t e = 0; e < thesaurus.size(); ++e) {
        const ThesaurusEntry& entry = thesaurus[e];
        const std::optional<std::string> answer = AnswerForm(entry.headword);
        if (!answer) {
            continue;
        }
        LexiconEntry& target = entryFor(*answer);
        for (size_t k = 0; k < entry.senses.size(); ++k) {
            const Sense& sense = entry.senses[k];
            std::vector<std::string> words = CleanSense(Pointers(candidates[e][k]), *answer);
            if (words.empty()) {
                continue;
            }
            if (isAntonyms(sense)) {
                target.antonyms.insert(target.antonyms.end(), words.begin(), words.end());
            } else {
                target.senses.push_back(std::move(words));
            }
        }
    }
    // Synonyms that are no headword of their own: clued by the headword and the rest of the sense.
    for (size_t e = 0; e < thesaurus.size(); ++e) {
        const ThesaurusEntry& entry = thesaurus[e];
        const std::vector<std::string> headwordAlone{entry.headword};
        const std::vector<ClueCandidate> headword = Candidates(headwordAlone, dictionary, headwords);
        for (size_t k = 0; k < entry.senses.size(); ++k) {
            const Sense& sense = entry.senses[k];
            if (isAntonyms(sense)) {
                continue;
            }
            const std::vector<ClueCandidate>& others = candidates[e][k];
            for (size_t w = 0; w < sense.words.size(); ++w) {
                const std::string& word = sense.words[w];
                const std::optional<std::string> answer = AnswerForm(word);
                if (!answer || headwords.count(others[w].lower) > 0) {
                    continue;
                }
                std::vector<const ClueCandidate*> material{&headword.front()};
                for (size_t o = 0; o < others.size(); ++o) {
                    if (sense.words[o] != word) {
                        material.push_back(&others[o]);
                    }
                }
                std::vector<std::string> words = CleanSense(material, *answer);
                if (!words.empty()) {
                    entryFor(*answer).senses.push_back(std::move(words));
                }
            }
        }
    }

    std::unordered_map<std::string, int> mentions;
    for (const ThesaurusEntry& entry : thesaurus) {
        for (const Sense& sense : entry.senses) {
            for (const std::string& word : sense.words) {
                if (const std::optional<std::string> answer = AnswerForm(word)) {
                    ++mentions[*answer];
                }
            }
        }
    }
    for (LexiconEntry& entry : lexicon.m_entries) {
        const auto found = mentions.find(entry.answer);
        entry.mentions = found == mentions.end() ? 0 : found->second;
    }

    // Keep only answers that can be clued twice, in a stable order.
    std::vector<LexiconEntry> kept;
    for (LexiconEntry& entry : lexicon.m_entries) {
        if (!Unfit(entry.answer) && MakeClues(entry)) {
            kept.push_back(std::move(entry));
        }
    }
    std::sort(kept.begin(), kept.end(),
              [](const LexiconEntry& a, const LexiconEntry& b) { return a.answer < b.answer; });
    lexicon.m_entries = std::move(kept);
    lexicon.m_byAnswer.clear();
    for (size_t i = 0; i < lexicon.m_entries.size(); ++i) {
        lexicon.m_byAnswer.emplace(lexicon.m_entries[i].answer, i);
    }
    return lexicon;
}

const LexiconEntry* Lexicon::Find(std::string_view answer) const {
    const auto found = m_byAnswer.find(std::string(answer));
    return found == m_byAnswer.end() ? nullptr : &m_entries[found->second];
}

} // namespace forge
