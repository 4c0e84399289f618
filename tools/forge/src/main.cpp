// tts-forge: checks puzzle files the way the game reads them, and builds new Indonesian puzzles.
#include "checker.h"
#include "content_review.h"
#include "lexicon.h"
#include "magazine.h"
#include "word_sources.h"

#include "platform/regular_file.h"

#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

constexpr const char* USAGE = R"(usage:
  tts-forge check FILE...
      Reads each magazine file with the game's loader and lists, as FILE:LINE: message, everything
      that would fail or misbehave in the game. Exit 0 when every file is clean.
  tts-forge fill --out FILE --name NAME --title TITLE --tag-prefix PREFIX --count N
                 [--sizes MIN-MAX] [--seed S] [--pattern FILE] [--time-limit SECONDS]
                 [--grid lattice|crossed] [--min-length 3|4] [--min-band both|one|neither]
                 [--earlier FILE,FILE...]
                 [--theme FILE --theme-per-puzzle N]
                 [--thesaurus PATH] [--dictionary PATH] [word-list options]
      Builds a magazine of N puzzles from the Indonesian thesaurus (Debian package mythes-id) and
      dictionary (hunspell-id). Sizes rise from MIN to MAX (9..15); every puzzle gets a new
      180-degree-symmetric pattern unless --pattern names one: a lattice (odd sizes, words crossing
      at every other letter) or, with --grid crossed, one where every letter is crossed. The same
      seed makes the same file.
      No answer comes twice in a magazine, nor back when the --earlier magazines of the collection
      use it 3 times; --min-band keeps answers to those in both or one commonness list; --theme
      names words (one a line) each puzzle takes first, N of them where it can.
  tts-forge words --out FILE [--clues yes|no] [--thesaurus PATH] [--dictionary PATH] [word-list options]
      Writes the answer list the filler uses, one word a line (with its commonness band when known,
      and with --clues yes its first clue pair, tab-separated, for an editor to read).
  tts-forge report FILE... [--corpus-words PATH --glossary-words PATH] [--blocked PATH]
      Per magazine: answers by length and by commonness band, repeats across the files given, clue
      texts used twice, and every answer or clue the family filter, the giveaway rule or the grid rules
      refuse. Exit 1 on a refusal.

  Word-list options (fill, words, report): --blocked PATH replaces the built-in blocked-word list;
  --corpus-words PATH and --glossary-words PATH name the commonness word lists that
  tools/forge/regenerate.sh derives from tesseract-ocr-ind and dict-freedict-eng-ind;
  --translation-groups PATH (fill, words) names the dictionary's translation groups, which the
  same script writes: clues then lead with the sense they hold.
)";

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::map<std::string, std::string> ReadOptions(int argc, char** argv, int first) {
    std::map<std::string, std::string> options;
    for (int i = first; i < argc; ++i) {
        const std::string name = argv[i];
        if (name.rfind("--", 0) != 0 || i + 1 >= argc) {
            throw UsageError("expected an option --NAME VALUE, found \"" + name + "\"");
        }
        options[name.substr(2)] = argv[++i];
    }
    return options;
}

std::string Take(std::map<std::string, std::string>& options, const std::string& name,
                 const std::string& fallback) {
    const auto found = options.find(name);
    if (found == options.end()) {
        return fallback;
    }
    std::string value = found->second;
    options.erase(found);
    return value;
}

std::string Require(std::map<std::string, std::string>& options, const std::string& name) {
    if (options.find(name) == options.end()) {
        throw UsageError("missing option --" + name);
    }
    return Take(options, name, "");
}

long long Number(const std::string& text, const std::string& option) {
    size_t used = 0;
    long long value = 0;
    try {
        value = std::stoll(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != text.size()) {
        throw UsageError("--" + option + " wants a whole number, not \"" + text + "\"");
    }
    return value;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    for (const char c : text) {
        if (c == separator) {
            if (!part.empty()) {
                parts.push_back(part);
            }
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) {
        parts.push_back(part);
    }
    return parts;
}

std::string ReadText(const std::string& path, const std::string& what) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw forge::MagazineError(path + ": cannot open the " + what + " file");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void NoneLeft(const std::map<std::string, std::string>& options) {
    if (!options.empty()) {
        throw UsageError("unknown option --" + options.begin()->first);
    }
}

// The family filter's list: the one built in, or --blocked FILE.
struct WordFilters {
    forge::BlockList blocked;
    std::optional<forge::Commonness> commonness;
    std::optional<forge::Translations> translations;
};

WordFilters LoadFilters(std::map<std::string, std::string>& options) {
    WordFilters filters;
    const std::string blocked = Take(options, "blocked", "");
    filters.blocked = blocked.empty() ? forge::BlockList::Bundled() : forge::BlockList::Read(blocked);
    const std::string corpus = Take(options, "corpus-words", "");
    const std::string glossary = Take(options, "glossary-words", "");
    if (corpus.empty() != glossary.empty()) {
        throw UsageError("--corpus-words and --glossary-words go together");
    }
    if (!corpus.empty()) {
        filters.commonness = forge::Commonness::Read(corpus, glossary);
    }
    if (const std::string groups = Take(options, "translation-groups", ""); !groups.empty()) {
        filters.translations = forge::Translations::Read(groups);
    }
    return filters;
}

forge::Lexicon LoadLexicon(std::map<std::string, std::string>& options, const WordFilters& filters) {
    const std::string thesaurus = Take(options, "thesaurus", std::string(forge::DEFAULT_THESAURUS));
    const std::string dictionary = Take(options, "dictionary", std::string(forge::DEFAULT_DICTIONARY));
    // The thesaurus first, then the dictionary: a bad thesaurus is reported as itself,
    // whatever the dictionary's state (arguments of one call are read in no fixed order).
    std::vector<forge::ThesaurusEntry> senses = forge::ReadThesaurus(thesaurus);
    std::unordered_set<std::string> words = forge::ReadHunspellWords(dictionary);
    return forge::Lexicon::Build(senses, words,
                                 {&filters.blocked, filters.commonness ? &*filters.commonness : nullptr,
                                  filters.translations ? &*filters.translations : nullptr});
}

int Check(int argc, char** argv) {
    std::vector<std::string> paths(argv + 2, argv + argc);
    if (paths.empty()) {
        throw UsageError("check needs at least one file");
    }
    const forge::CheckReport report = forge::CheckFiles(paths);
    for (const forge::Finding& finding : report.findings) {
        std::cout << finding.file << ":" << finding.line << ": " << finding.message << "\n";
    }
    size_t puzzles = 0;
    for (const forge::CheckedFile& file : report.files) {
        puzzles += file.puzzles;
        if (file.findings == 0) {
            std::cout << file.name << ": " << file.puzzles << " puzzles, clean\n";
        }
    }
    if (!report.Clean()) {
        std::cout << report.findings.size() << " problems found\n";
        return 1;
    }
    std::cout << report.files.size() << (report.files.size() == 1 ? " file, " : " files, ") << puzzles
              << " puzzles, all clean\n";
    return 0;
}

int Fill(int argc, char** argv) {
    std::map<std::string, std::string> options = ReadOptions(argc, argv, 2);
    forge::MagazinePlan plan;
    const std::string out = Require(options, "out");
    plan.name = Require(options, "name");
    plan.puzzleTitle = Require(options, "title");
    plan.tagPrefix = Require(options, "tag-prefix");
    plan.count = static_cast<int>(Number(Require(options, "count"), "count"));
    const std::string sizes = Take(options, "sizes", "13-13");
    const size_t dash = sizes.find('-');
    plan.minSize = static_cast<int>(Number(sizes.substr(0, dash), "sizes"));
    plan.maxSize =
        dash == std::string::npos ? plan.minSize : static_cast<int>(Number(sizes.substr(dash + 1), "sizes"));
    plan.seed = static_cast<uint64_t>(Number(Take(options, "seed", "1"), "seed"));
    plan.timeLimit =
        std::chrono::milliseconds(1000 * Number(Take(options, "time-limit", "60"), "time-limit"));
    const std::string patternPath = Take(options, "pattern", "");
    if (!patternPath.empty()) {
        std::string text;
        std::string why;
        if (!platform::ReadRegularFile(patternPath, platform::MAX_TEXT_FILE_BYTES, text, why)) {
            throw forge::MagazineError(patternPath + ": cannot open the pattern file: it " + why);
        }
        try {
            plan.pattern = forge::ParsePattern(text);
        } catch (const forge::PatternError& error) {
            throw forge::MagazineError(patternPath + ": " + error.what());
        }
    }
    plan.minLength = static_cast<int>(Number(Take(options, "min-length", "3"), "min-length"));
    if (plan.minLength < forge::MIN_ANSWER_LENGTH || plan.minLength > 5) {
        throw UsageError("--min-length wants 3, 4 or 5");
    }
    const std::string band = Take(options, "min-band", "neither");
    if (band == "both") {
        plan.minBand = forge::CommonnessBand::Both;
    } else if (band == "one") {
        plan.minBand = forge::CommonnessBand::One;
    } else if (band != "neither") {
        throw UsageError("--min-band wants both, one or neither, not \"" + band + "\"");
    }
    // Magazines of the same collection made before: an answer they use MOST_USES_IN_COLLECTION times
    // is used up.
    std::vector<std::string> earlier;
    for (const std::string& path : Split(Take(options, "earlier", ""), ',')) {
        earlier.push_back(ReadText(path, "earlier magazine"));
    }
    plan.excluded = forge::UsedUp(earlier, forge::MOST_USES_IN_COLLECTION);
    const std::string grid = Take(options, "grid", "lattice");
    if (grid != "lattice" && grid != "crossed") {
        throw UsageError("--grid wants lattice or crossed, not \"" + grid + "\"");
    }
    plan.lattice = grid == "lattice";
    const std::string themePath = Take(options, "theme", "");
    plan.themePerPuzzle =
        static_cast<int>(Number(Take(options, "theme-per-puzzle", "0"), "theme-per-puzzle"));
    const WordFilters filters = LoadFilters(options);
    const forge::Lexicon lexicon = LoadLexicon(options, filters);
    NoneLeft(options);
    if (!themePath.empty()) {
        for (const std::string& word : forge::Commonness::ParseWordList(ReadText(themePath, "theme"))) {
            const std::optional<std::string> answer = forge::AnswerForm(word);
            if (answer && lexicon.Find(*answer) && plan.excluded.count(*answer) == 0) {
                plan.theme.insert(*answer);
            }
        }
        std::cerr << "theme: " << plan.theme.size() << " answers of " << themePath << " can be clued\n";
    }
    std::cerr << "word list: " << lexicon.Entries().size() << " answers\n";

    const std::vector<forge::ForgedPuzzle> puzzles = forge::BuildMagazine(plan, lexicon, &std::cerr);
    const std::string xml = forge::MagazineXml(plan.name, puzzles);
    // What the tool writes must pass its own check.
    const forge::CheckReport report = forge::CheckMagazines({{out, xml}});
    if (!report.Clean()) {
        for (const forge::Finding& finding : report.findings) {
            std::cerr << finding.file << ":" << finding.line << ": " << finding.message << "\n";
        }
        throw forge::MagazineError(out + ": the magazine made does not pass the check; nothing written");
    }
    forge::WriteFileAtomically(out, xml);
    std::cerr << out << ": " << puzzles.size() << " puzzles written\n";
    return 0;
}

int Report(int argc, char** argv) {
    std::vector<std::string> paths;
    std::vector<char*> optionArguments{argv[0], argv[1]};
    for (int i = 2; i < argc; ++i) {
        if (std::string(argv[i]).rfind("--", 0) == 0) {
            optionArguments.push_back(argv[i]);
            if (i + 1 < argc) {
                optionArguments.push_back(argv[++i]);
            }
        } else {
            paths.push_back(argv[i]);
        }
    }
    std::map<std::string, std::string> options =
        ReadOptions(static_cast<int>(optionArguments.size()), optionArguments.data(), 2);
    const WordFilters filters = LoadFilters(options);
    NoneLeft(options);
    if (paths.empty()) {
        throw UsageError("report needs at least one file");
    }
    std::vector<forge::MagazineText> magazines;
    for (const std::string& path : paths) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            throw forge::MagazineError(path + ": cannot open the file");
        }
        std::ostringstream text;
        text << in.rdbuf();
        magazines.push_back({path, text.str()});
    }
    const forge::ContentRules rules{&filters.blocked, filters.commonness ? &*filters.commonness : nullptr};
    const std::vector<forge::ReviewedMagazine> reviewed = forge::ReadForReview(magazines);
    std::cout << forge::ContentReport(reviewed, rules);
    return forge::ContentRefusals(reviewed, rules).empty() ? 0 : 1;
}

int Words(int argc, char** argv) {
    std::map<std::string, std::string> options = ReadOptions(argc, argv, 2);
    const std::string out = Require(options, "out");
    const WordFilters filters = LoadFilters(options);
    const forge::Lexicon lexicon = LoadLexicon(options, filters);
    const std::string clues = Take(options, "clues", "no");
    if (clues != "yes" && clues != "no") {
        throw UsageError("--clues takes yes or no");
    }
    NoneLeft(options);
    std::string text;
    for (const forge::LexiconEntry& entry : lexicon.Entries()) {
        text += entry.answer;
        if (entry.commonnessKnown) {
            text += std::string("\t") + forge::BandName(entry.band);
        }
        if (clues == "yes") {
            const std::optional<forge::CluePair> pair = forge::MakeClues(entry);
            text += "\t" + (pair ? pair->primary + "\t" + pair->alternate : std::string("\t"));
        }
        text += "\n";
    }
    forge::WriteFileAtomically(out, text);
    std::cerr << out << ": " << lexicon.Entries().size() << " words written\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    try {
        if (command == "check") {
            return Check(argc, argv);
        }
        if (command == "fill") {
            return Fill(argc, argv);
        }
        if (command == "words") {
            return Words(argc, argv);
        }
        if (command == "report") {
            return Report(argc, argv);
        }
        std::cerr << USAGE;
        return 2;
    } catch (const UsageError& error) {
        std::cerr << "tts-forge " << command << ": " << error.what() << "\n" << USAGE;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "tts-forge " << command << ": " << error.what() << "\n";
        return 1;
    }
}
