// Builds the answer list from the thesaurus and the dictionary, and makes each answer's two clues.
#include "lexicon.h"

#include <algorithm>
#include <iterator>

namespace forge {

namespace {

constexpr size_t MAX_CLUE_WORDS = 3;
// With the commonness lists, a sense is a clue when the words it shows are this familiar together (each
// word counts 2 in both lists, 1 in one): one word in both, or two in one at least.
constexpr int FAMILIAR_SENSE = 2;
constexpr size_t MAX_CLUE_LENGTH = 42; // bytes; one line of the game's clue bar
constexpr size_t LONG_LIST = 10;       // words in a sense of another headword that make it a loose list

// The runs of letters of a text, lower case.
std::vector<std::string> ClueWords(std::string_view clue) {
    return WordsOf(clue);
}

// 2: every word of the phrase is in both commonness lists (without them: both a headword and in the
// dictionary); 1: each is in one or the other.
int Familiarity(std::string_view phrase, const std::unordered_set<std::string>& dictionary,
                const std::unordered_set<std::string>& headwords, const Commonness* commonness) {
    if (commonness != nullptr) {
        return static_cast<int>(commonness->BandOfPhrase(phrase));
    }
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
    bool usable =
        false; // no bare or split affix ("mono-"), no stray markup, not too long, fit for a family puzzle
    bool blocked = false;
};

std::vector<ClueCandidate> Candidates(const std::vector<std::string>& words,
                                      const std::unordered_set<std::string>& dictionary,
                                      const std::unordered_set<std::string>& headwords,
                                      const LexiconFilters& filters) {
    std::vector<ClueCandidate> candidates;
    candidates.reserve(words.size());
    for (const std::string& word : words) {
        ClueCandidate& candidate = candidates.emplace_back();
        candidate.text = &word;
        candidate.lower = LowerText(word);
        candidate.words = ClueWords(word);
        candidate.blocked = filters.blocked != nullptr && filters.blocked->BlockedIn(word).has_value();
        candidate.usable =
            !word.empty() && word.size() <= MAX_CLUE_LENGTH && word.front() != '-' && word.back() != '-' &&
            word.find_first_of("[]()") == std::string::npos && !candidate.blocked &&
            // "sepenuh nya": a suffix split off by a typo
            std::find(candidate.words.begin(), candidate.words.end(), "nya") == candidate.words.end();
        candidate.familiarity = Familiarity(word, dictionary, headwords, filters.commonness);
    }
    return candidates;
}

// Usable clue words of one sense: none gives the answer away, no repeats, familiar words first; with the
// commonness lists, words in neither list only when the sense has fewer than three better ones.
std::vector<std::string> CleanSense(const std::vector<const ClueCandidate*>& candidates,
                                    std::string_view answer, bool commonnessKnown, int* best = nullptr) {
    std::vector<const ClueCandidate*> kept;
    for (const ClueCandidate* candidate : candidates) {
        const bool givesAway =
            std::any_of(candidate->words.begin(), candidate->words.end(),
                        [&](const std::string& word) { return WordGivesAway(word, answer); });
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
    const auto familiar = std::count_if(
        kept.begin(), kept.end(), [](const ClueCandidate* candidate) { return candidate->familiarity > 0; });
    if (commonnessKnown && familiar >= 3) {
        kept.erase(std::remove_if(kept.begin(), kept.end(),
                                  [](const ClueCandidate* candidate) { return candidate->familiarity == 0; }),
                   kept.end());
    }
    std::vector<std::string> ordered;
    for (const ClueCandidate* candidate : kept) {
        ordered.push_back(*candidate->text);
    }
    if (best != nullptr) {
        // How familiar the words a clue would show are: the first three, each 0..2.
        *best = 0;
        for (size_t i = 0; i < kept.size() && i < MAX_CLUE_WORDS; ++i) {
            *best += kept[i]->familiarity;
        }
    }
    return ordered;
}

// Which senses each word stands in, a headword counted in its own senses: two words listed together in
// two senses are synonyms, while words met together in one list only may be fellow members of a category
// (dolar, euro and yen under "mata uang").
class SenseIndex {
public:
    explicit SenseIndex(const std::vector<ThesaurusEntry>& thesaurus) {
        int id = 0;
        for (const ThesaurusEntry& entry : thesaurus) {
            const std::string head = LowerText(entry.headword);
            for (const Sense& sense : entry.senses) {
                if (sense.partOfSpeech == "ant") {
                    continue;
                }
                Add(head, id);
                for (const std::string& word : sense.words) {
                    Add(LowerText(word), id);
                }
                ++id;
            }
        }
    }

    bool Synonyms(const std::string& a, const std::string& b) const { return Shared(a, b, 2) >= 2; }

    // In how many senses both words stand (lower case), counted up to `most`.
    int Shared(const std::string& a, const std::string& b, int most) const {
        const auto first = m_senses.find(a);
        const auto second = m_senses.find(b);
        if (first == m_senses.end() || second == m_senses.end()) {
            return 0;
        }
        int shared = 0;
        auto i = first->second.begin();
        auto j = second->second.begin();
        while (i != first->second.end() && j != second->second.end() && shared < most) {
            if (*i == *j) {
                ++shared;
                ++i;
                ++j;
            } else if (*i < *j) {
                ++i;
            } else {
                ++j;
            }
        }
        return shared;
    }

private:
    void Add(const std::string& word, int id) {
        std::vector<int>& ids = m_senses[word];
        if (ids.empty() || ids.back() != id) {
            ids.push_back(id);
        }
    }

    std::unordered_map<std::string, std::vector<int>> m_senses; // ascending sense ids
};

// What tells a sense of the answer's everyday meaning from a side sense.
struct SenseEvidence {
    int translated = 0; // words the dictionary translates together with the answer (NASI: beras, padi)
    int confirmed = 0;  // shown words that another sense lists with the answer too: true synonyms
    // 0 for the answer's own senses; for a sense of another headword that lists the answer, how many words
    // it lists: the answer is a close synonym of a narrow sense, a loose one of a long list.
    size_t breadth = 0;
    // A word the clue shows translates other English words only (DADA "chest" by MUKA "face").
    bool contradicted = false;
    bool Any() const { return translated > 0 || confirmed > 0; }
};

// Puts a sense's clue words in the order the clue shows them: those the dictionary translates together with
// the answer, then by how familiar they are and how many senses list them with the answer (the closest
// synonyms), then those the thesaurus lists most often; returns the evidence the sense holds.
SenseEvidence OrderByMainSense(std::vector<std::string>& words, std::string_view answer,
                               const Translations* translations, const SenseIndex& senses,
                               const Commonness* commonness,
                               const std::unordered_map<std::string, int>& listed) {
    const std::string lowerAnswer = LowerText(answer);
    struct Ranked {
        std::string word;
        bool translated;
        bool confirmed;
        int familiarity;
        int shared; // senses that list it with the answer: the closer synonyms share more
        int listed;
        bool phrase;
        // Familiar words first, but a word many senses list with the answer before a rarer phrase
        // (ISTRI: "Bini" before "Orang belakang").
        int Closeness() const { return familiarity * 2 + std::min(shared, 4) - (phrase ? 1 : 0); }
    };
    std::vector<Ranked> ranked;
    for (std::string& word : words) {
        const std::string lower = LowerText(word);
        const int familiarity = commonness != nullptr ? static_cast<int>(commonness->BandOfPhrase(word)) : 1;
        const auto found = listed.find(lower);
        const int shared = senses.Shared(lowerAnswer, lower, 8);
        ranked.push_back({std::move(word), translations != nullptr && translations->Share(lowerAnswer, lower),
                          familiarity > 0 && shared >= 2, familiarity, shared,
                          found == listed.end() ? 0 : found->second, lower.find(' ') != std::string::npos});
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.translated != b.translated) {
            return a.translated;
        }
        if (a.Closeness() != b.Closeness()) {
            return a.Closeness() > b.Closeness();
        }
        return a.listed > b.listed;
    });
    SenseEvidence evidence;
    if (translations != nullptr && translations->Translated(lowerAnswer)) {
        for (size_t i = 0; i < std::min(ranked.size(), MAX_CLUE_WORDS); ++i) {
            evidence.contradicted |= !ranked[i].translated && translations->Translated(ranked[i].word);
        }
    }
    for (size_t i = 0; i < ranked.size(); ++i) {
        evidence.translated += ranked[i].translated ? 1 : 0;
        evidence.confirmed += ranked[i].confirmed && i < MAX_CLUE_WORDS ? 1 : 0;
        words[i] = std::move(ranked[i].word);
    }
    return evidence;
}

// A sense whose words are not familiar enough is no clue ("Ogak-ogak" for BADUT, beside "Pelawak, bodor,
// komedian"). The senses that hold a word the dictionary translates together with the answer come first
// (KAPUK: "Randu" before "Lumbung, kembung"); the others keep the thesaurus's order, which puts the
// everyday sense first (PADA: "Atas" before "Cukup, lumayan"), then the narrow senses of other headwords
// that list the answer before the long lists. When a sense holds such a word, the other senses are dropped:
// a side sense misleads (KAPUK is no "Lumbung"); so are long lists when a narrow sense lists the answer
// (PENCEGAHAN: "Penangkalan", not the fifteen words of refusal under NAFI).
void RankSenses(LexiconEntry& entry, const std::vector<int>& familiarity,
                const std::vector<SenseEvidence>& evidence, bool commonnessKnown, bool mainSenseElsewhere) {
    const bool mainSenseKnown = std::any_of(evidence.begin(), evidence.end(),
                                            [](const SenseEvidence& e) { return e.translated > 0; });
    const bool narrowSense = std::any_of(evidence.begin(), evidence.end(),
                                         [](const SenseEvidence& e) { return e.breadth < LONG_LIST; });
    std::vector<size_t> order;
    for (size_t s = 0; s < entry.senses.size(); ++s) {
        // One known word suffices when other senses list it with the answer too (PENCEGAHAN: "Preventif").
        const bool familiar = !commonnessKnown || familiarity[s] >= FAMILIAR_SENSE ||
                              (familiarity[s] > 0 && evidence[s].confirmed > 0);
        const bool tight = !narrowSense || evidence[s].breadth < LONG_LIST;
        if (mainSenseKnown ? evidence[s].translated > 0
                           : familiar && tight && evidence[s].confirmed > 0 &&
                                 !(mainSenseElsewhere && evidence[s].contradicted)) {
            order.push_back(s);
        }
    }
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if ((evidence[a].translated > 0) != (evidence[b].translated > 0)) {
            return evidence[a].translated > 0;
        }
        return evidence[a].breadth < evidence[b].breadth;
    });
    std::vector<std::vector<std::string>> ranked;
    for (const size_t s : order) {
        ranked.push_back(std::move(entry.senses[s]));
    }
    entry.senses = std::move(ranked);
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

bool ClueNamesAnswer(std::string_view clue, std::string_view answer) {
    const std::string lowerAnswer = LowerText(answer);
    const std::vector<std::string> words = ClueWords(clue);
    return std::find(words.begin(), words.end(), lowerAnswer) != words.end();
}

namespace {

// The clue pair whose primary comes from the words `first` (one sense, maybe reordered) of sense `own`.
std::optional<CluePair> CluesFrom(const LexiconEntry& entry, const std::vector<std::string>& first,
                                  size_t own) {
    if (first.empty()) {
        return std::nullopt;
    }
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
    for (size_t s = 0; s < entry.senses.size() && clues.alternate.empty(); ++s) {
        if (s == own) {
            continue;
        }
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

} // namespace

std::optional<CluePair> MakeClues(const LexiconEntry& entry) {
    if (entry.senses.empty()) {
        return std::nullopt;
    }
    return CluesFrom(entry, entry.senses.front(), 0);
}

std::vector<CluePair> ClueOptions(const LexiconEntry& entry) {
    std::vector<CluePair> options;
    auto add = [&](const std::optional<CluePair>& clues) {
        if (clues && std::none_of(options.begin(), options.end(), [&](const CluePair& other) {
                return LowerText(other.primary) == LowerText(clues->primary);
            })) {
            options.push_back(*clues);
        }
    };
    for (size_t s = 0; s < entry.senses.size(); ++s) {
        add(CluesFrom(entry, entry.senses[s], s));
    }
    // The same senses led by their second word, for answers that share a sense with another answer.
    for (size_t s = 0; s < entry.senses.size(); ++s) {
        if (entry.senses[s].size() >= 2) {
            std::vector<std::string> turned(entry.senses[s].begin() + 1, entry.senses[s].end());
            turned.push_back(entry.senses[s].front());
            add(CluesFrom(entry, turned, s));
        }
    }
    return options;
}

namespace {

bool SenseHasBlocked(const Sense& sense, const BlockList* blocked) {
    return blocked != nullptr &&
           std::any_of(sense.words.begin(), sense.words.end(),
                       [&](const std::string& word) { return blocked->BlockedIn(word).has_value(); });
}

} // namespace

Lexicon Lexicon::Build(const std::vector<ThesaurusEntry>& thesaurus,
                       const std::unordered_set<std::string>& dictionary, const LexiconFilters& filters) {
    std::unordered_set<std::string> headwords;
    for (const ThesaurusEntry& entry : thesaurus) {
        headwords.insert(LowerText(entry.headword));
    }
    const bool commonnessKnown = filters.commonness != nullptr && filters.commonness->Known();
    const LexiconFilters ranking{filters.blocked, commonnessKnown ? filters.commonness : nullptr};

    Lexicon lexicon;
    // Answers the family filter refuses: blocked themselves, or standing in a sense (their own, or one that
    // lists them) that lists a blocked word.
    std::unordered_set<std::string> refused;
    std::unordered_map<std::string, std::vector<int>> senseFamiliarity;        // per answer, one per sense
    std::unordered_map<std::string, std::vector<SenseEvidence>> senseEvidence; // one per sense
    std::unordered_set<std::string>
        mainSenseLost; // a sense translates it, but none of those words can clue it
    const SenseIndex senseIndex(thesaurus);
    std::unordered_map<std::string, int> listed; // how many senses list a word (lower case)
    for (const ThesaurusEntry& entry : thesaurus) {
        for (const Sense& sense : entry.senses) {
            for (const std::string& word : sense.words) {
                ++listed[LowerText(word)];
            }
        }
    }
    const Translations* translations =
        filters.translations != nullptr && filters.translations->Known() ? filters.translations : nullptr;
    auto entryFor = [&](const std::string& answer) -> LexiconEntry& {
        const auto [found, added] = lexicon.m_byAnswer.try_emplace(answer, lexicon.m_entries.size());
        if (added) {
            LexiconEntry& entry = lexicon.m_entries.emplace_back();
            entry.answer = answer;
            entry.inDictionary = dictionary.count(LowerText(answer)) > 0;
            entry.headword = headwords.count(LowerText(answer)) > 0;
            entry.commonnessKnown = commonnessKnown;
            if (commonnessKnown) {
                entry.band = filters.commonness->BandOf(answer);
            }
        }
        return lexicon.m_entries[found->second];
    };
    auto isAntonyms = [](const Sense& sense) { return sense.partOfSpeech == "ant"; };

    // Every sense's clue candidates, worked out once for both passes below.
    std::vector<std::vector<std::vector<ClueCandidate>>> candidates(thesaurus.size());
    for (size_t e = 0; e < thesaurus.size(); ++e) {
        for (const Sense& sense : thesaurus[e].senses) {
            candidates[e].push_back(Candidates(sense.words, dictionary, headwords, ranking));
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
            if (SenseHasBlocked(sense, filters.blocked)) {
                refused.insert(*answer);
            }
            int best = 0;
            std::vector<std::string> words =
                CleanSense(Pointers(candidates[e][k]), *answer, commonnessKnown, &best);
            if (translations != nullptr && !isAntonyms(sense) &&
                std::any_of(sense.words.begin(), sense.words.end(),
                            [&](const std::string& word) { return translations->Share(*answer, word); })) {
                mainSenseLost.insert(*answer); // until a clue word of that sense is shown
            }
            if (words.empty()) {
                continue;
            }
            if (isAntonyms(sense)) {
                target.antonyms.insert(target.antonyms.end(), words.begin(), words.end());
            } else {
                senseEvidence[*answer].push_back(
                    OrderByMainSense(words, *answer, translations, senseIndex, ranking.commonness, listed));
                target.senses.push_back(std::move(words));
                senseFamiliarity[*answer].push_back(best);
            }
        }
    }
    // Synonyms that are no headword of their own: clued by the headword and those words of the sense that
    // are its synonyms elsewhere too.
    for (size_t e = 0; e < thesaurus.size(); ++e) {
        const ThesaurusEntry& entry = thesaurus[e];
        const std::vector<std::string> headwordAlone{entry.headword};
        const std::vector<ClueCandidate> headword = Candidates(headwordAlone, dictionary, headwords, ranking);
        const bool headBlocked = headword.front().blocked;
        for (size_t k = 0; k < entry.senses.size(); ++k) {
            const Sense& sense = entry.senses[k];
            if (isAntonyms(sense)) {
                continue;
            }
            const bool blockedSense = headBlocked || SenseHasBlocked(sense, filters.blocked);
            const std::vector<ClueCandidate>& others = candidates[e][k];
            for (size_t w = 0; w < sense.words.size(); ++w) {
                const std::string& word = sense.words[w];
                const std::optional<std::string> answer = AnswerForm(word);
                if (!answer || headwords.count(others[w].lower) > 0) {
                    continue;
                }
                if (blockedSense) {
                    refused.insert(*answer);
                    continue;
                }
                std::vector<const ClueCandidate*> material{&headword.front()};
                for (size_t o = 0; o < others.size(); ++o) {
                    if (sense.words[o] != word && senseIndex.Synonyms(others[w].lower, others[o].lower)) {
                        material.push_back(&others[o]);
                    }
                }
                int best = 0;
                std::vector<std::string> words = CleanSense(material, *answer, commonnessKnown, &best);
                if (!words.empty()) {
                    SenseEvidence& evidence = senseEvidence[*answer].emplace_back(OrderByMainSense(
                        words, *answer, translations, senseIndex, ranking.commonness, listed));
                    evidence.breadth = sense.words.size();
                    // The headword stays first, the word the sense is about, unless a translation leads.
                    const auto head = std::find(words.begin(), words.end(), entry.headword);
                    if (head != words.end() &&
                        (evidence.translated == 0 || !translations->Share(*answer, words.front()))) {
                        std::rotate(words.begin(), head, head + 1);
                    }
                    entryFor(*answer).senses.push_back(std::move(words));
                    senseFamiliarity[*answer].push_back(best);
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

    // Keep only answers fit for a family puzzle, common enough, and that can be clued twice, in a stable
    // order.
    std::vector<LexiconEntry> kept;
    for (LexiconEntry& entry : lexicon.m_entries) {
        std::vector<SenseEvidence>& evidence = senseEvidence[entry.answer];
        evidence.resize(entry.senses.size());
        const bool mainSenseKnown =
            std::any_of(evidence.begin(), evidence.end(), [](const SenseEvidence& e) { return e.Any(); });
        std::vector<int>& familiarity = senseFamiliarity[entry.answer];
        familiarity.resize(entry.senses.size(), 0);
        if (mainSenseLost.count(entry.answer) > 0 &&
            std::none_of(evidence.begin(), evidence.end(),
                         [](const SenseEvidence& e) { return e.translated > 0; })) {
            continue; // its everyday sense has no fair clue (NASI: "Padi" is two letters away), a side sense
                      // misleads
        }
        // A clue of words no list knows leads nowhere (WOL by "Kamhar, laken").
        if (commonnessKnown && !mainSenseKnown &&
            std::none_of(familiarity.begin(), familiarity.end(),
                         [](int value) { return value >= FAMILIAR_SENSE; })) {
            continue;
        }
        if (commonnessKnown || mainSenseKnown) {
            // The dictionary translates the answer together with other words, and no sense holds one: a sense
            // that shows a word the dictionary gives for something else is a side sense (DADA by "Muka").
            const bool mainSenseElsewhere = translations != nullptr && translations->HasGroup(entry.answer);
            RankSenses(entry, familiarity, evidence, commonnessKnown, mainSenseElsewhere);
        }
        const bool blocked =
            filters.blocked != nullptr && filters.blocked->BlockedIn(entry.answer).has_value();
        const bool rare = commonnessKnown && entry.band == CommonnessBand::Neither;
        if (!blocked && !rare && refused.count(entry.answer) == 0 && MakeClues(entry)) {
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
