// The clue book's senses, as the puzzle tool reads them, laid out as the day's clue pairs.
#include "daily/clue_pairs.h"

namespace daily {

std::vector<BookEntry> ReadBookTexts(const std::vector<forge::BookText>& texts,
                                     std::vector<std::string>& problems) {
    const forge::ClueBook book = forge::ClueBook::Parse(texts);
    for (const forge::BookProblem& problem : book.Problems()) {
        problems.push_back(problem.Text());
    }
    std::vector<BookEntry> pairs;
    pairs.reserve(book.SenseCount());
    for (const forge::BookEntry& entry : book.Entries()) {
        for (const forge::BookSense& sense : entry.senses) {
            pairs.push_back({entry.answer, sense.tier, sense.mark, sense.primary, sense.alternate});
        }
    }
    return pairs;
}

} // namespace daily
