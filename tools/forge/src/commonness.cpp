// The two commonness word lists: read from the plain files the regenerate script writes, looked up by word.
#include "commonness.h"

#include "clue_rules.h"
#include "word_sources.h"

#include <algorithm>

namespace forge {

// Rates how common a word is by counting how many of two word sets hold it. Read loads both files
// through ParseWordList and hands the sets to FromSets, which marks the object as known. BandOf
// turns the count into a band, and BandOfPhrase takes the lowest band among a text's words. Words
// are stored and looked up through LowerText, so sets given straight to FromSets must already be
// lower case.
const char* BandName(CommonnessBand band) {
    switch (band) {
    case CommonnessBand::Both:
        return "both";
    case CommonnessBand::One:
        return "one";
    case CommonnessBand::Neither:
        break;
    }
    return "neither";
}

std::unordered_set<std::string> Commonness::ParseWordList(std::string_view text) {
    std::unordered_set<std::string> words;
    for (const std::string_view line : SplitLines(text)) {
        if (!line.empty() && line.front() != '#') {
            words.insert(LowerText(line));
        }
    }
    return words;
}

Commonness Commonness::Read(const std::string& corpusPath, const std::string& glossaryPath) {
    auto read = [](const std::string& path, const char* package) {
        try {
            return ParseWordList(ReadSourceFile(path, package));
        } catch (const SourceError&) {
            throw SourceError(path +
                              ": cannot open the word list; tools/forge/regenerate.sh makes it from the "
                              "Debian package " +
                              std::string(package));
        }
    };
    return FromSets(read(corpusPath, "tesseract-ocr-ind"), read(glossaryPath, "dict-freedict-eng-ind"));
}

Commonness Commonness::FromSets(std::unordered_set<std::string> corpus,
                                std::unordered_set<std::string> glossary) {
    Commonness commonness;
    commonness.m_known = true;
    commonness.m_corpus = std::move(corpus);
    commonness.m_glossary = std::move(glossary);
    return commonness;
}

CommonnessBand Commonness::BandOf(std::string_view word) const {
    const std::string lower = LowerText(word);
    // Each set adds 0 or 1, so the sum is 0, 1 or 2, exactly the values of Neither, One and Both;
    // the cast needs those numbers kept.
    const int count = static_cast<int>(m_corpus.count(lower) + m_glossary.count(lower));
    return static_cast<CommonnessBand>(count);
}

CommonnessBand Commonness::BandOfPhrase(std::string_view phrase) const {
    const std::vector<std::string> words = WordsOf(phrase);
    // Starting from Both lets the first word lower the result: bands Both, One, Both give One. A
    // phrase with no words gets Neither instead of the top band.
    CommonnessBand least = words.empty() ? CommonnessBand::Neither : CommonnessBand::Both;
    for (const std::string& word : words) {
        least = std::min(least, BandOf(word));
    }
    return least;
}

} // namespace forge
