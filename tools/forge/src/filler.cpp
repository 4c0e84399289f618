// The grid filler's search: bitset candidate sets, forward checking, backtracking and seeded restarts.
#include "filler.h"

#include <algorithm>
#include <bit>
#include <map>
#include <memory>

namespace forge {

namespace {

constexpr int LETTERS = 26;
constexpr int TIME_CHECK_EVERY = 256;
constexpr uint32_t EVERY_LETTER = (uint32_t{1} << LETTERS) - 1;

// The set bits of a word, in plain arithmetic: the baseline x86-64 and the browser have no such
// instruction, and the library's fallback is a call per word.
inline size_t BitCount(uint64_t bits) {
    bits = bits - ((bits >> 1) & 0x5555555555555555ULL);
    bits = (bits & 0x3333333333333333ULL) + ((bits >> 2) & 0x3333333333333333ULL);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<size_t>((bits * 0x0101010101010101ULL) >> 56);
}

// The words of one length in the order this try prefers them, with an index per (position, letter).
struct LengthTable {
    int length = 0;
    size_t blocks = 0; // 64-bit words per candidate set
    std::vector<const std::string*> words;
    size_t preferred = 0;        // the first words are the preferred ones
    std::string letters;         // the words' letters side by side: word i at i * length
    std::vector<uint64_t> index; // ((position * 26 + letter) * blocks) ...
    std::vector<uint32_t> tally; // how many words have each letter at each position: position * 26 + letter

    const uint64_t* Having(int position, int letter) const {
        return &index[(static_cast<size_t>(position) * LETTERS + static_cast<size_t>(letter)) * blocks];
    }
};

LengthTable MakeTable(const std::vector<FillWord>& words, int length, uint64_t seed,
                      const FillRequest& request) {
    const std::unordered_set<std::string>* discouraged = request.discouraged;
    struct Ranked {
        uint64_t key = 0;
        const std::string* word = nullptr;
    };
    Random random(seed ^ (static_cast<uint64_t>(length) * 0x100000001B3ULL));
    std::vector<Ranked> ranked;
    ranked.reserve(words.size());
    for (const FillWord& word : words) {
        if (request.excluded != nullptr && request.excluded->count(word.text) > 0) {
            continue;
        }
        const bool used = discouraged != nullptr && discouraged->count(word.text) > 0;
        const bool preferred = request.preferred != nullptr && request.preferred->count(word.text) > 0;
        const uint64_t tier = preferred ? 0 : static_cast<uint64_t>(word.tier) + 1 + (used ? 16 : 0);
        ranked.push_back({(tier << 40) | (random.Next() >> 24), &word.text});
    }
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        return a.key != b.key ? a.key < b.key : *a.word < *b.word;
    });
    LengthTable table;
    table.length = length;
    table.blocks = (ranked.size() + 63) / 64;
    table.index.assign(static_cast<size_t>(length) * LETTERS * table.blocks, 0);
    table.tally.assign(static_cast<size_t>(length) * LETTERS, 0);
    for (size_t i = 0; i < ranked.size(); ++i) {
        table.preferred += (ranked[i].key >> 40) == 0 && request.preferred != nullptr ? 1 : 0;
        table.words.push_back(ranked[i].word);
        table.letters += *ranked[i].word;
        for (int p = 0; p < length; ++p) {
            const int letter = (*ranked[i].word)[static_cast<size_t>(p)] - 'A';
            uint64_t* bits =
                &table.index[(static_cast<size_t>(p) * LETTERS + static_cast<size_t>(letter)) * table.blocks];
            bits[i / 64] |= uint64_t{1} << (i % 64);
            ++table.tally[static_cast<size_t>(p) * LETTERS + static_cast<size_t>(letter)];
        }
    }
    return table;
}

struct Crossing {
    int other = 0; // the crossing slot
    int here = 0;  // position of the shared cell in this slot
    int there = 0; // and in the other
};

enum class Outcome { Solved, Failed, OutOfBudget, OutOfTime, Paused };

class Search {
public:
    Search(const Pattern& pattern, const std::vector<Slot>& slots,
           const std::vector<const LengthTable*>& tables, std::chrono::steady_clock::time_point deadline,
           uint64_t budget, int preferredFirst)
        : m_slots(slots), m_tables(tables), m_deadline(deadline), m_budget(budget), m_preferredFirst(preferredFirst) {
        const size_t count = slots.size();
        m_offset.resize(count);
        m_count.resize(count);
        m_assigned.assign(count, -1);
        m_queued.assign(count, 0);
        m_tallyOffset.resize(count);
        size_t tallyTotal = 0;
        for (size_t s = 0; s < count; ++s) {
            m_tallyOffset[s] = tallyTotal;
            tallyTotal += tables[s]->tally.size();
        }
        m_tally.assign(tallyTotal, 0);
        m_letterOffset.resize(count);
        size_t letterTotal = 0;
        for (size_t s = 0; s < count; ++s) {
            m_letterOffset[s] = letterTotal;
            letterTotal += static_cast<size_t>(tables[s]->length);
        }
        m_letters.assign(letterTotal, 0);
        size_t total = 0;
        for (size_t s = 0; s < count; ++s) {
            m_offset[s] = total;
            total += tables[s]->blocks;
        }
        m_domains.assign(total, 0);
        std::vector<std::vector<std::pair<int, int>>> slotsOfCell(pattern.cells.size());
        for (size_t s = 0; s < count; ++s) {
            for (size_t p = 0; p < slots[s].cells.size(); ++p) {
                slotsOfCell[static_cast<size_t>(slots[s].cells[p])].emplace_back(static_cast<int>(s),
                                                                                 static_cast<int>(p));
            }
        }
        m_crossings.resize(count);
        for (const auto& shared : slotsOfCell) {
            for (const auto& [a, pa] : shared) {
                for (const auto& [b, pb] : shared) {
                    if (a != b) {
                        m_crossings[static_cast<size_t>(a)].push_back({b, pa, pb});
                    }
                }
            }
        }
        for (size_t s = 0; s < count; ++s) {
            const LengthTable& table = *tables[s];
            uint64_t* domain = Domain(s);
            const size_t words = table.words.size();
            for (size_t i = 0; i < words; ++i) {
                domain[i / 64] |= uint64_t{1} << (i % 64);
            }
            // Letters already in the pattern narrow the slot from the start.
            bool narrowed = false;
            for (size_t p = 0; p < slots[s].cells.size(); ++p) {
                const char letter = pattern.cells[static_cast<size_t>(slots[s].cells[p])];
                if (letter >= 'A' && letter <= 'Z') {
                    narrowed = true;
                    const uint64_t* having = table.Having(static_cast<int>(p), letter - 'A');
                    for (size_t b = 0; b < table.blocks; ++b) {
                        domain[b] &= having[b];
                    }
                }
            }
            m_count[s] = Popcount(s);
            std::copy(table.tally.begin(), table.tally.end(), Tally(s));
            if (narrowed) {
                CountAfresh(s);
            }
            MaskAfresh(s);
        }
    }

    // Searches on from where the last run paused, for at most `pauseAfter` more steps (0: no pause).
    Outcome Run(uint64_t pauseAfter) {
        if (!m_begun) {
            m_begun = true;
            for (size_t s = 0; s < m_slots.size(); ++s) {
                if (m_count[s] == 0) {
                    return Outcome::Failed;
                }
                Enqueue(s);
            }
            const bool settled = Settle();
            ClearQueue();
            if (!settled) {
                return Outcome::Failed;
            }
        }
        return Solve(pauseAfter == 0 ? UINT64_MAX : m_nodes + pauseAfter);
    }

    void SetDeadline(std::chrono::steady_clock::time_point deadline) { m_deadline = deadline; }

    int Assigned(size_t slot) const { return m_assigned[slot]; }

    // Whether the slot's candidates hold a preferred word.
    bool CanTakePreferred(size_t slot) const {
        const LengthTable& table = *m_tables[slot];
        const uint64_t* domain = &m_domains[m_offset[slot]];
        for (size_t b = 0; b * 64 < table.preferred; ++b) {
            const size_t bits = std::min<size_t>(64, table.preferred - b * 64);
            const uint64_t mask = bits == 64 ? ~uint64_t{0} : (uint64_t{1} << bits) - 1;
            if (domain[b] & mask) {
                return true;
            }
        }
        return false;
    }
    uint64_t Nodes() const { return m_nodes; }

private:
    uint64_t* Domain(size_t slot) { return &m_domains[m_offset[slot]]; }

    size_t Popcount(size_t slot) {
        size_t total = 0;
        const uint64_t* domain = Domain(slot);
        for (size_t b = 0; b < m_tables[slot]->blocks; ++b) {
            total += BitCount(domain[b]);
        }
        return total;
    }

    uint32_t* Tally(size_t slot) { return &m_tally[m_tallyOffset[slot]]; }
    uint32_t* Masks(size_t slot) { return &m_letters[m_letterOffset[slot]]; }

    void Save(size_t slot) {
        m_trail.push_back({slot, m_saved.size(), m_savedTally.size(), m_count[slot]});
        const uint64_t* domain = Domain(slot);
        m_saved.insert(m_saved.end(), domain, domain + m_tables[slot]->blocks);
        const uint32_t* tally = Tally(slot);
        m_savedTally.insert(m_savedTally.end(), tally, tally + m_tables[slot]->tally.size());
        const uint32_t* masks = Masks(slot);
        m_savedTally.insert(m_savedTally.end(), masks, masks + m_tables[slot]->length);
    }

    // The letter masks of a slot read again from its tallies.
    void MaskAfresh(size_t slot) {
        const uint32_t* tally = Tally(slot);
        uint32_t* masks = Masks(slot);
        for (int p = 0; p < m_tables[slot]->length; ++p) {
            uint32_t mask = 0;
            for (int letter = 0; letter < LETTERS; ++letter) {
                mask |= tally[p * LETTERS + letter] != 0 ? uint32_t{1} << letter : 0;
            }
            masks[p] = mask;
        }
    }

    // One candidate fewer with `letter` at `position`: the letter leaves the mask with the last of them.
    void TakeLetter(uint32_t* tally, uint32_t* masks, size_t position, int letter) {
        if (--tally[position * LETTERS + static_cast<size_t>(letter)] == 0) {
            masks[position] &= ~(uint32_t{1} << letter);
        }
    }

    // The letter tallies of a slot counted again from its candidates.
    void CountAfresh(size_t slot) {
        const LengthTable& table = *m_tables[slot];
        const auto length = static_cast<size_t>(table.length);
        uint32_t* tally = Tally(slot);
        std::fill_n(tally, table.tally.size(), 0);
        const uint64_t* domain = Domain(slot);
        for (size_t b = 0; b < table.blocks; ++b) {
            for (uint64_t bits = domain[b]; bits != 0; bits &= bits - 1) {
                const char* word = table.letters.data() + (b * 64 + static_cast<size_t>(std::countr_zero(bits))) * length;
                for (size_t p = 0; p < length; ++p) {
                    ++tally[p * LETTERS + static_cast<size_t>(word[p] - 'A')];
                }
            }
        }
    }

    // After the slot's candidates were narrowed from those saved last: its count and letter tallies, by
    // taking off the dropped words or, when fewer are left than dropped, by counting the rest afresh.
    void Recount(size_t slot) {
        const LengthTable& table = *m_tables[slot];
        const uint64_t* before = &m_saved[m_trail.back().saved];
        const uint64_t* domain = Domain(slot);
        const size_t left = Popcount(slot);
        if (m_count[slot] - left > left) {
            m_count[slot] = left;
            CountAfresh(slot);
            MaskAfresh(slot);
            return;
        }
        m_count[slot] = left;
        const auto length = static_cast<size_t>(table.length);
        uint32_t* tally = Tally(slot);
        uint32_t* masks = Masks(slot);
        for (size_t b = 0; b < table.blocks; ++b) {
            for (uint64_t bits = before[b] & ~domain[b]; bits != 0; bits &= bits - 1) {
                const char* word = table.letters.data() + (b * 64 + static_cast<size_t>(std::countr_zero(bits))) * length;
                for (size_t p = 0; p < length; ++p) {
                    TakeLetter(tally, masks, p, word[p] - 'A');
                }
            }
        }
    }

    void UndoTo(size_t mark) {
        while (m_trail.size() > mark) {
            const TrailEntry entry = m_trail.back();
            m_trail.pop_back();
            std::copy_n(m_saved.begin() + static_cast<std::ptrdiff_t>(entry.saved),
                        m_tables[entry.slot]->blocks, Domain(entry.slot));
            m_saved.resize(entry.saved);
            const auto tallyAt = m_savedTally.begin() + static_cast<std::ptrdiff_t>(entry.savedTally);
            const size_t tallies = m_tables[entry.slot]->tally.size();
            std::copy_n(tallyAt, tallies, Tally(entry.slot));
            std::copy_n(tallyAt + static_cast<std::ptrdiff_t>(tallies), m_tables[entry.slot]->length,
                        Masks(entry.slot));
            m_savedTally.resize(entry.savedTally);
            m_count[entry.slot] = entry.count;
        }
    }

    // The letters that some candidate of `slot` has at `position`, as a 26-bit mask, kept with its tallies.
    uint32_t Letters(size_t slot, int position) { return Masks(slot)[static_cast<size_t>(position)]; }

    // Drops the candidates of `slot` whose letter at `position` is not in `allowed`. False when none is left.
    bool Restrict(size_t slot, int position, uint32_t allowed, bool& changed) {
        if (allowed == EVERY_LETTER) {
            changed = false;
            return true;
        }
        const uint32_t present = Letters(slot, position);
        const uint32_t dropped = present & ~allowed;
        changed = dropped != 0;
        if (!changed) {
            return true;
        }
        const LengthTable& table = *m_tables[slot];
        Save(slot);
        uint64_t* domain = Domain(slot);
        const uint32_t kept = present & allowed;
        if (kept == 0) {
            std::fill_n(domain, table.blocks, 0);
        } else if (std::popcount(kept) < std::popcount(dropped)) {
            // Fewer letters kept than dropped: the candidates are those having a kept one.
            for (size_t b = 0; b < table.blocks; ++b) {
                uint64_t having = 0;
                for (uint32_t letters = kept; letters != 0; letters &= letters - 1) {
                    having |= table.Having(position, std::countr_zero(letters))[b];
                }
                domain[b] &= having;
            }
        } else {
            for (uint32_t letters = dropped; letters != 0; letters &= letters - 1) {
                const uint64_t* having = table.Having(position, std::countr_zero(letters));
                for (size_t b = 0; b < table.blocks; ++b) {
                    domain[b] &= ~having[b];
                }
            }
        }
        Recount(slot);
        return m_count[slot] > 0;
    }

    // Arc consistency over the crossings of the open slots, from the slots in m_queue on.
    bool Settle() {
        while (!m_queue.empty()) {
            const size_t slot = m_queue.back();
            m_queue.pop_back();
            m_queued[slot] = 0;
            for (const Crossing& crossing : m_crossings[slot]) {
                const auto other = static_cast<size_t>(crossing.other);
                if (m_assigned[other] >= 0) {
                    continue;
                }
                bool changed = false;
                if (!Restrict(other, crossing.there, Letters(slot, crossing.here), changed)) {
                    return false;
                }
                if (changed && !m_queued[other]) {
                    m_queued[other] = 1;
                    m_queue.push_back(other);
                }
            }
        }
        return true;
    }

    void Enqueue(size_t slot) {
        if (!m_queued[slot]) {
            m_queued[slot] = 1;
            m_queue.push_back(slot);
        }
    }

    void ClearQueue() {
        for (const size_t slot : m_queue) {
            m_queued[slot] = 0;
        }
        m_queue.clear();
    }

    // Narrows every open crossing slot to the letters of `word`, takes the word from every open slot of
    // the same length, then settles the crossings. False when some slot is left without a candidate.
    bool Propagate(size_t slot, int word) {
        const bool settled = NarrowAround(slot, word) && Settle();
        ClearQueue();
        return settled;
    }

    bool NarrowAround(size_t slot, int word) {
        const LengthTable& table = *m_tables[slot];
        const std::string& text = *table.words[static_cast<size_t>(word)];
        for (const Crossing& crossing : m_crossings[slot]) {
            const auto other = static_cast<size_t>(crossing.other);
            if (m_assigned[other] >= 0) {
                continue;
            }
            const LengthTable& otherTable = *m_tables[other];
            const uint64_t* having =
                otherTable.Having(crossing.there, text[static_cast<size_t>(crossing.here)] - 'A');
            uint64_t* domain = Domain(other);
            bool changes = false;
            for (size_t b = 0; b < otherTable.blocks && !changes; ++b) {
                changes = (domain[b] & ~having[b]) != 0;
            }
            if (!changes) {
                continue;
            }
            Save(other);
            for (size_t b = 0; b < otherTable.blocks; ++b) {
                domain[b] &= having[b];
            }
            Recount(other);
            if (m_count[other] == 0) {
                return false;
            }
            Enqueue(other);
        }
        const size_t block = static_cast<size_t>(word) / 64;
        const uint64_t bit = uint64_t{1} << (static_cast<size_t>(word) % 64);
        for (size_t other = 0; other < m_slots.size(); ++other) {
            if (other == slot || m_assigned[other] >= 0 || m_tables[other] != &table ||
                !(Domain(other)[block] & bit)) {
                continue;
            }
            Save(other);
            Domain(other)[block] &= ~bit;
            uint32_t* tally = Tally(other);
            uint32_t* masks = Masks(other);
            for (size_t p = 0; p < text.size(); ++p) {
                TakeLetter(tally, masks, p, text[p] - 'A');
            }
            if (--m_count[other] == 0) {
                return false;
            }
            Enqueue(other);
        }
        return true;
    }

    // The open slot with the fewest candidates; ties go to the slot with more open crossings. While the
    // preferred words placed are fewer than wanted, only slots that can take one are looked at.
    int PickSlot() const {
        if (m_preferredPlaced < m_preferredFirst) {
            int best = -1;
            for (size_t s = 0; s < m_slots.size(); ++s) {
                if (m_assigned[s] < 0 && CanTakePreferred(s) &&
                    (best < 0 || m_count[s] < m_count[static_cast<size_t>(best)])) {
                    best = static_cast<int>(s);
                }
            }
            if (best >= 0) {
                return best;
            }
        }
        int best = -1;
        size_t bestCount = 0;
        size_t bestCrossings = 0;
        for (size_t s = 0; s < m_slots.size(); ++s) {
            if (m_assigned[s] >= 0) {
                continue;
            }
            size_t crossings = 0;
            for (const Crossing& crossing : m_crossings[s]) {
                crossings += m_assigned[static_cast<size_t>(crossing.other)] < 0 ? 1 : 0;
            }
            if (best < 0 || m_count[s] < bestCount ||
                (m_count[s] == bestCount && crossings > bestCrossings)) {
                best = static_cast<int>(s);
                bestCount = m_count[s];
                bestCrossings = crossings;
            }
        }
        return best;
    }

    // Depth first, most constrained slot first, with a stack of its own so that it can pause between two
    // steps and go on exactly where it stopped.
    Outcome Solve(uint64_t pauseAt) {
        for (;;) {
            if (m_descend) {
                m_descend = false;
                const int picked = PickSlot();
                if (picked < 0) {
                    return Outcome::Solved;
                }
                const auto slot = static_cast<size_t>(picked);
                Frame frame;
                frame.slot = slot;
                frame.candidates.assign(Domain(slot), Domain(slot) + m_tables[slot]->blocks);
                m_stack.push_back(std::move(frame));
            }
            Frame& frame = m_stack.back();
            if (frame.placed) {
                // Its candidate led nowhere: taken back, the next one is tried.
                UndoTo(frame.mark);
                m_assigned[frame.slot] = -1;
                m_preferredPlaced -= frame.preferred ? 1 : 0;
                frame.placed = false;
            }
            while (frame.block < frame.candidates.size() && frame.candidates[frame.block] == 0) {
                ++frame.block;
            }
            if (frame.block == frame.candidates.size()) {
                m_stack.pop_back();
                if (m_stack.empty()) {
                    return Outcome::Failed;
                }
                continue;
            }
            if (m_nodes >= pauseAt) {
                return Outcome::Paused;
            }
            if (++m_nodes % TIME_CHECK_EVERY == 1 && std::chrono::steady_clock::now() >= m_deadline) {
                return Outcome::OutOfTime;
            }
            if (m_nodes > m_budget) {
                return Outcome::OutOfBudget;
            }
            uint64_t& bits = frame.candidates[frame.block];
            const int word = static_cast<int>(frame.block * 64 + static_cast<size_t>(std::countr_zero(bits)));
            bits &= bits - 1;
            frame.mark = m_trail.size();
            frame.preferred = static_cast<size_t>(word) < m_tables[frame.slot]->preferred;
            frame.placed = true;
            m_assigned[frame.slot] = word;
            m_preferredPlaced += frame.preferred ? 1 : 0;
            m_descend = Propagate(frame.slot, word);
        }
    }

    // A slot being tried: the candidates it had when it was picked, walked from a copy (propagation never
    // touches this slot's own set), and where the walk is.
    struct Frame {
        size_t slot = 0;
        std::vector<uint64_t> candidates;
        size_t block = 0;     // the candidates before this block are tried
        size_t mark = 0;      // the trail before the placed candidate
        bool preferred = false;
        bool placed = false;  // a candidate of it is placed
    };

    struct TrailEntry {
        size_t slot = 0;  // whose candidates were narrowed
        size_t saved = 0; // where its old candidates start in m_saved
        size_t savedTally = 0; // and its old letter tallies, then its letter masks, in m_savedTally
        size_t count = 0; // how many it had
    };

    const std::vector<Slot>& m_slots;
    const std::vector<const LengthTable*>& m_tables;
    std::chrono::steady_clock::time_point m_deadline;
    uint64_t m_budget = 0;
    int m_preferredFirst = 0;
    int m_preferredPlaced = 0;
    uint64_t m_nodes = 0;
    std::vector<std::vector<Crossing>> m_crossings;
    std::vector<size_t> m_offset;
    std::vector<uint64_t> m_domains;
    std::vector<size_t> m_count;
    std::vector<int> m_assigned;
    std::vector<TrailEntry> m_trail;
    std::vector<uint64_t> m_saved;
    std::vector<size_t> m_queue;
    std::vector<char> m_queued;
    // Per slot, how many of its candidates have each letter at each position: what a crossing may still
    // be, without reading the candidates.
    std::vector<uint32_t> m_tally;
    std::vector<size_t> m_tallyOffset;
    std::vector<uint32_t> m_savedTally;
    std::vector<Frame> m_stack;
    bool m_begun = false;   // the first settling done
    bool m_descend = true;  // the next step picks a new slot
    // Per slot and position, the letters its candidates have there (a tally above 0), as a 26-bit mask.
    std::vector<uint32_t> m_letters;
    std::vector<size_t> m_letterOffset;
};

} // namespace

Filler::Filler(std::vector<FillWord> words) {
    m_byLength.resize(MAX_PATTERN_SIZE + 1);
    std::unordered_set<std::string> seen;
    for (FillWord& word : words) {
        const size_t length = word.text.size();
        const bool letters =
            std::all_of(word.text.begin(), word.text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
        if (length < 2 || length >= m_byLength.size() || !letters || !seen.insert(word.text).second) {
            continue;
        }
        m_byLength[length].push_back(std::move(word));
        ++m_wordCount;
    }
}

// One try: its candidate order and its search.
struct Filling::Try {
    std::map<size_t, LengthTable> tables;
    std::vector<const LengthTable*> slotTables;
    std::unique_ptr<Search> search;
    Outcome outcome = Outcome::Paused; // how its search ended
};

Filling::Filling(const Filler& filler, const Pattern& pattern, const FillRequest& request)
    : m_filler(filler), m_request(request), m_seeds(request.seed), m_timeLeft(request.timeLimit) {
    m_result.grid = pattern;
    m_result.slots = FindSlots(pattern);
    m_budget = request.stepLimit != 0 ? std::min(request.firstBudget, request.stepLimit) : request.firstBudget;
    if (pattern.size > MAX_PATTERN_SIZE) {
        m_result.message = "the pattern is " + std::to_string(pattern.size) + " cells wide; at most " +
                           std::to_string(MAX_PATTERN_SIZE) + " can be filled";
        m_over = true;
        return;
    }
    for (const Slot& slot : m_result.slots) {
        if (filler.m_byLength[slot.cells.size()].empty()) {
            m_result.message = "impossible pattern: the word list has no word of " +
                               std::to_string(slot.cells.size()) + " letters (slot " +
                               std::to_string(slot.number) +
                               (slot.direction == Direction::Across ? " across)" : " down)");
            m_over = true;
            return;
        }
    }
}

Filling::~Filling() = default;

bool Filling::Step(uint64_t steps) {
    const auto started = std::chrono::steady_clock::now();
    // The time limit counts the time spent filling, not the time between two steps.
    const auto spend = [&] {
        m_timeLeft -= std::chrono::steady_clock::now() - started;
    };
    uint64_t left = steps;
    while (!m_over) {
        if (steps != 0 && left == 0) {
            spend();
            return false;
        }
        if (!m_try) {
            const uint64_t trySeed = m_seeds.Next();
            m_try = std::make_unique<Try>();
            for (const Slot& slot : m_result.slots) {
                const size_t length = slot.cells.size();
                auto found = m_try->tables.find(length);
                if (found == m_try->tables.end()) {
                    found = m_try->tables
                                .emplace(length, MakeTable(m_filler.m_byLength[length], static_cast<int>(length),
                                                           trySeed, m_request))
                                .first;
                }
                m_try->slotTables.push_back(&found->second);
            }
            m_try->search = std::make_unique<Search>(m_result.grid, m_result.slots, m_try->slotTables, started,
                                                     m_budget, m_request.preferredFirst);
            if (steps != 0) {
                // A new try's candidate order is a call's work of its own.
                spend();
                return false;
            }
        }
        Search& search = *m_try->search;
        search.SetDeadline(started + m_timeLeft);
        const uint64_t before = search.Nodes();
        m_try->outcome = search.Run(left);
        left -= std::min(left, search.Nodes() - before);
        if (m_try->outcome == Outcome::Paused) {
            spend();
            return false;
        }
        Finish();
    }
    return true;
}

void Filling::Finish() {
    const Outcome outcome = m_try->outcome;
    Search& search = *m_try->search;
    m_result.nodes += search.Nodes();
    if (outcome == Outcome::Solved) {
        for (size_t s = 0; s < m_result.slots.size(); ++s) {
            const std::string& word = *m_try->slotTables[s]->words[static_cast<size_t>(search.Assigned(s))];
            m_result.answers.push_back(word);
            m_result.preferredPlaced +=
                static_cast<size_t>(search.Assigned(s)) < m_try->slotTables[s]->preferred ? 1 : 0;
            for (size_t p = 0; p < word.size(); ++p) {
                m_result.grid.cells[static_cast<size_t>(m_result.slots[s].cells[p])] = word[p];
            }
        }
        m_result.outcome = FillOutcome::Filled;
        m_over = true;
    } else if (outcome == Outcome::Failed) {
        m_result.message = "impossible pattern: no fill exists with this word list (every candidate tried)";
        m_over = true;
    } else if (m_request.stepLimit != 0 && m_result.nodes >= m_request.stepLimit) {
        m_result.outcome = FillOutcome::GaveUp;
        m_result.message = "the fill gave up after " + std::to_string(m_result.nodes) + " steps";
        m_over = true;
    } else if (outcome == Outcome::OutOfTime) {
        m_result.outcome = FillOutcome::TimedOut;
        m_result.message = "the fill did not finish within " + std::to_string(m_request.timeLimit.count()) +
                           " ms (" + std::to_string(m_tries + 1) + " tries, " + std::to_string(m_result.nodes) +
                           " steps)";
        m_over = true;
    } else {
        m_budget = m_budget + m_budget / 2;
        if (m_request.stepLimit != 0) {
            m_budget = std::min(m_budget, m_request.stepLimit - m_result.nodes);
        }
        ++m_tries;
    }
    m_try.reset();
}

FillResult Filler::Fill(const Pattern& pattern, const FillRequest& request) const {
    Filling filling(*this, pattern, request);
    filling.Step();
    return filling.TakeResult();
}

} // namespace forge
