// tts-forge: checks puzzle files the way the game reads them, and builds new Indonesian puzzles.
#include "checker.h"
#include "content_review.h"
#include "book_rules.h"
#include "clue_book_reader.h"
#include "magazine.h"
#include "magazine_xml.h"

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

// Runs the four commands of the tool: main picks one by the first argument, and the command
// returns the exit code or throws. A command reads its options into a map, takes out those it
// knows with Take, Require and LoadBook, and then calls NoneLeft, so that a name still in the map
// is an error; that call has to follow the last Take. Check and Report judge the files given, Book
// judges the clue book, and Fill builds puzzles and writes them after its own XML has passed the
// check. Wrong usage ends with code 2, other exceptions with 1.
constexpr const char* USAGE = R"(usage:
  tts-forge check FILE... [--book DIR]
      Reads each magazine file with the game's loader and lists, as FILE:LINE: message, everything
      that would fail or misbehave in the game, and what the content rules refuse: blocked words,
      clues that give the answer away, letters in one word only, too many numbers, and through the
      clue book (DIR, by default tools/forge/data/cluebook) clue pairs, tiers, themes and repeats
      over all the files given. Exit 0 when every file is clean.
  tts-forge fill --out FILE --name NAME --title TITLE --tag-prefix PREFIX --count N
                 [--sizes MIN-MAX] [--seed S] [--pattern FILE] [--time-limit SECONDS]
                 [--difficulty mudah|sedang|sulit] [--tiers 1-2|1-3]
                 [--theme sumatra|jawa|kalimantan|sulawesi] [--earlier FILE,FILE...] [--book DIR]
      Builds a magazine of N puzzles from the clue book. Sizes rise from MIN to MAX (9..15); every
      puzzle gets a new 180-degree-symmetric pattern with every letter crossed, unless --pattern
      names one. --tiers keeps the answers to senses of those tiers; --theme makes a themed book,
      a quarter of its answers from the region's entries; --earlier names the magazines of the
      library made before, whose clue pairs are not used again. The same seed makes the same file.
  tts-forge report FILE... [--book DIR]
      Per magazine: answers by length, tier and kind, the theme's share, the grids' blocks,
      uncrossed letters and numbers, the repeats; then every refusal. Exit 1 on a refusal.
  tts-forge book [--book DIR]
      The clue book's entries by length, tier, kind and theme, and every line its reader or its
      rules refuse. Exit 1 when a line is refused.
)";

// Keeps a wrong command line apart from other failures. It derives from std::runtime_error, so
// main has to catch it before std::exception, or the usage text and exit code 2 would be lost.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads NAME VALUE pairs from argv[first] on and stores each name without its dashes: "--seed 7"
// becomes options["seed"] = "7". An option given twice keeps its last value.
std::map<std::string, std::string> ReadOptions(int argc, char** argv, int first) {
    std::map<std::string, std::string> options;
    for (int i = first; i < argc; ++i) {
        const std::string name = argv[i];
        // The second half refuses an option with nothing after it, which also keeps the ++i below
        // inside argv. The value itself is not looked at, so "--out --name" stores "--name" as the
        // value of out.
        if (name.rfind("--", 0) != 0 || i + 1 >= argc) {
            throw UsageError("expected an option --NAME VALUE, found \"" + name + "\"");
        }
        options[name.substr(2)] = argv[++i];
    }
    return options;
}

// Removes the option it returns. That is how NoneLeft can tell an unknown name from one a command
// has used.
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
    // Tested before Take so that a missing option throws; the empty fallback below is therefore
    // not reached. An option given with an empty value counts as present.
    if (options.find(name) == options.end()) {
        throw UsageError("missing option --" + name);
    }
    return Take(options, name, "");
}

// Takes the text as a number only when std::stoll has used all of it: "12x" stops after two of
// three characters and is refused. A sign is accepted, and the range is left to the callers.
long long Number(const std::string& text, const std::string& option) {
    size_t used = 0;
    long long value = 0;
    try {
        value = std::stoll(text, &used);
    } catch (const std::exception&) {
        // Both a text without digits and a number too large for long long end here, and share the
        // message below.
        used = 0;
    }
    if (used == 0 || used != text.size()) {
        throw UsageError("--" + option + " wants a whole number, not \"" + text + "\"");
    }
    return value;
}

// Empty parts are dropped, so "a,,b," gives "a" and "b". An empty text gives no parts, which is
// how a missing --earlier comes to mean no files.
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
    // An empty file sets the fail bit on this stream, but str() still returns the empty string, so
    // the file counts as read.
    text << in.rdbuf();
    return text.str();
}

void NoneLeft(const std::map<std::string, std::string>& options) {
    if (!options.empty()) {
        // The map is sorted, so of several unknown options the first by name is told, not the
        // first typed.
        throw UsageError("unknown option --" + options.begin()->first);
    }
}

// The clue book of --book DIR, or of the source tree; its refused lines are told on standard error.
forge::ClueBook LoadBook(std::map<std::string, std::string>& options, bool quiet = false) {
    // Takes --book out of the options, so LoadBook has to run before NoneLeft or the option would
    // be refused as unknown.
    const std::string folder = Take(options, "book", forge::DefaultBookFolder());
    forge::ClueBook book = forge::ReadClueBook(folder);
    if (!quiet && !book.Problems().empty()) {
        std::cerr << folder << ": " << book.Problems().size()
                  << " lines of the clue book refused and left out (tts-forge book lists them)\n";
    }
    return book;
}

// Splits FILE... from --NAME VALUE options.
std::map<std::string, std::string> FilesAndOptions(int argc, char** argv, std::vector<std::string>& paths) {
    // The first two arguments fill places 0 and 1, so that ReadOptions can start at 2 as it does
    // on a real command line. With "check a.xml --book d b.xml" the paths are a.xml and b.xml, and
    // the options hold book = d.
    std::vector<char*> optionArguments{argv[0], argv[1]};
    for (int i = 2; i < argc; ++i) {
        if (std::string(argv[i]).rfind("--", 0) == 0) {
            optionArguments.push_back(argv[i]);
            // An option at the very end is passed on without a value, and ReadOptions then reports
            // it.
            if (i + 1 < argc) {
                optionArguments.push_back(argv[++i]);
            }
        } else {
            paths.push_back(argv[i]);
        }
    }
    return ReadOptions(static_cast<int>(optionArguments.size()), optionArguments.data(), 2);
}

std::vector<forge::MagazineText> ReadMagazines(const std::vector<std::string>& paths) {
    std::vector<forge::MagazineText> magazines;
    for (const std::string& path : paths) {
        magazines.push_back({path, ReadText(path, "magazine")});
    }
    return magazines;
}

int Check(int argc, char** argv) {
    std::vector<std::string> paths;
    std::map<std::string, std::string> options = FilesAndOptions(argc, argv, paths);
    if (paths.empty()) {
        throw UsageError("check needs at least one file");
    }
    const forge::ClueBook book = LoadBook(options);
    NoneLeft(options);
    const forge::CheckReport report = forge::CheckFiles(paths, &book);
    for (const forge::Finding& finding : report.findings) {
        std::cout << finding.file << ":" << finding.line << ": " << finding.message << "\n";
    }
    size_t puzzles = 0;
    for (const forge::CheckedFile& file : report.files) {
        puzzles += file.puzzles;
        // Files without findings get their line even when others have some; the total at the end
        // is printed when the whole report is clean.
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

// "1-2" as 2, "1-3" as 3: the highest tier a magazine's answers may have.
int HighestTier(const std::string& text) {
    // The last character is the highest tier just because the text is one of these three: '3' -
    // '0' is 3, while a form such as "2-10" would come out as 0.
    if (text == "1-2" || text == "1-3" || text == "1") {
        return text.back() - '0';
    }
    throw UsageError("--tiers wants 1, 1-2 or 1-3, not \"" + text + "\"");
}

// Reads the plan and its inputs, builds the puzzles, checks them and writes them last, so an
// exception on the way leaves the target as it was. An unknown option is told only after the
// earlier magazines and the book are read, since NoneLeft has to wait for LoadBook.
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
    // "9-15" has its dash at 1 and gives 9 and 15. With "11" there is no dash, substr takes the
    // whole text, and both sizes are 11. A leading dash leaves an empty first part, which Number
    // refuses.
    plan.minSize = static_cast<int>(Number(sizes.substr(0, dash), "sizes"));
    plan.maxSize =
        dash == std::string::npos ? plan.minSize : static_cast<int>(Number(sizes.substr(dash + 1), "sizes"));
    // The default is a fixed 1 rather than the clock, so two runs without --seed start alike.
    plan.seed = static_cast<uint64_t>(Number(Take(options, "seed", "1"), "seed"));
    plan.timeLimit = std::chrono::milliseconds(1000 * Number(Take(options, "time-limit", "60"), "time-limit"));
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
            // A PatternError can name the line but not the file, so the path is put in front here.
            throw forge::MagazineError(patternPath + ": " + error.what());
        }
    }
    plan.difficulty = Take(options, "difficulty", "");
    if (!plan.difficulty.empty() && plan.difficulty != "mudah" && plan.difficulty != "sedang" &&
        plan.difficulty != "sulit") {
        throw UsageError("--difficulty wants mudah, sedang or sulit, not \"" + plan.difficulty + "\"");
    }
    // The default follows the difficulty: mudah without --tiers gets "1-2" and so 2, the others 3.
    // A --tiers given by hand is held to the easy limit just below.
    plan.maxTier = HighestTier(Take(options, "tiers", plan.difficulty == "mudah" ? "1-2" : "1-3"));
    if (plan.difficulty == "mudah" && plan.maxTier > forge::MOST_EASY_TIER) {
        throw UsageError("an easy (mudah) magazine takes tiers 1-2 only");
    }
    // ParseTheme has to accept "-" as well, or each run without --theme would end in the error
    // below.
    const std::string theme = Take(options, "theme", "-");
    if (!forge::ParseTheme(theme, plan.theme)) {
        throw UsageError("--theme wants sumatra, jawa, kalimantan or sulawesi, not \"" + theme + "\"");
    }
    // The magazines of the library made before: their clue pairs are spent.
    forge::LibraryUse library;
    // Used twice: the clue pairs go into the library that BuildMagazine must respect, and the
    // texts are checked again beside the new magazine.
    std::vector<forge::MagazineText> earlier;
    for (const std::string& path : Split(Take(options, "earlier", ""), ',')) {
        earlier.push_back({path, ReadText(path, "earlier magazine")});
    }
    for (const forge::ReviewedMagazine& magazine : forge::ReadForReview(earlier)) {
        library.AddMagazine(forge::AnswersOf(magazine));
    }
    const forge::ClueBook wholeBook = LoadBook(options);
    NoneLeft(options);
    // Lines the book's rules refuse are left out too, as the reader leaves out malformed ones.
    const forge::MalaySenses malay =
        forge::MalaySenses::Parse(ReadText(forge::DefaultMalaySensesFile(), "Malay-sense"));
    forge::BookRules bookRules;
    // The rules hold a pointer, so malay has to live until BookRuleProblems has returned.
    bookRules.malay = &malay;
    const std::vector<forge::BookProblem> refused = forge::BookRuleProblems(wholeBook, bookRules);
    if (!refused.empty()) {
        std::cerr << refused.size() << " lines of the clue book break its rules and are left out (tts-forge book lists them)\n";
    }
    // Both the building and the final check use this reduced book, so they go by the same clue
    // pairs.
    const forge::ClueBook book = wholeBook.Without(refused);
    std::cerr << "clue book: " << book.Entries().size() << " answers, " << book.SenseCount() << " clue pairs\n";

    const std::vector<forge::ForgedPuzzle> puzzles = forge::BuildMagazine(plan, book, library, &std::cerr);
    const std::string xml = forge::MagazineXml(plan.name, puzzles, plan.theme);
    // What the tool writes must pass its own check, together with the magazines before it.
    std::vector<forge::MagazineText> libraryTexts = earlier;
    // The output path serves as the magazine's name, so findings read as if the file were already
    // there.
    libraryTexts.push_back({out, xml});
    const forge::CheckReport report = forge::CheckMagazines(libraryTexts, &book);
    // The report covers the whole set, so a finding in an earlier magazine stops the write too.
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
    std::map<std::string, std::string> options = FilesAndOptions(argc, argv, paths);
    if (paths.empty()) {
        throw UsageError("report needs at least one file");
    }
    const forge::ClueBook book = LoadBook(options);
    NoneLeft(options);
    forge::ContentRules rules;
    rules.book = &book;
    const std::vector<forge::ReviewedMagazine> reviewed = forge::ReadForReview(ReadMagazines(paths));
    std::cout << forge::ContentReport(reviewed, rules);
    // The refusals are worked out again for the exit code, from the same magazines and rules as
    // the printed report.
    return forge::ContentRefusals(reviewed, rules).empty() ? 0 : 1;
}

// Counts the entries the reader accepted, then lists the refused lines. Lines that break the
// book's rules are still in the counts, as they are not taken out here the way Fill does it.
int Book(int argc, char** argv) {
    std::map<std::string, std::string> options = ReadOptions(argc, argv, 2);
    const forge::ClueBook book = LoadBook(options, true);
    NoneLeft(options);
    std::map<size_t, size_t> byLength;
    std::map<int, size_t> byTier;
    std::map<std::string, size_t> byKind;
    std::map<std::string, size_t> byTheme;
    std::map<size_t, size_t> pairsByLength;
    for (const forge::BookEntry& entry : book.Entries()) {
        ++byLength[entry.answer.size()];
        // One answer of five letters with two senses adds 1 to byLength[5] and 2 to
        // pairsByLength[5], so both maps have the same keys when printed.
        pairsByLength[entry.answer.size()] += entry.senses.size();
        for (const forge::BookSense& sense : entry.senses) {
            ++byTier[sense.tier];
            ++byKind[forge::KindName(sense.kind)];
            ++byTheme[forge::ThemeName(sense.theme)];
        }
    }
    std::cout << "clue book: " << book.Entries().size() << " answers, " << book.SenseCount() << " clue pairs\n";
    std::cout << "  answers (clue pairs) by length:";
    for (const auto& [length, count] : byLength) {
        std::cout << " " << length << ":" << count << " (" << pairsByLength[length] << ")";
    }
    std::cout << "\n  clue pairs by tier:";
    for (const auto& [tier, count] : byTier) {
        std::cout << " " << tier << ":" << count;
    }
    std::cout << "\n  by kind:";
    for (const auto& [kind, count] : byKind) {
        std::cout << " " << kind << ":" << count;
    }
    std::cout << "\n  by theme:";
    for (const auto& [theme, count] : byTheme) {
        std::cout << " " << theme << ":" << count;
    }
    std::cout << "\n";
    // A copy, so that the rules' problems can be added after the reader's; the exit code depends
    // on both kinds.
    std::vector<forge::BookProblem> problems = book.Problems();
    const forge::MalaySenses malay = forge::MalaySenses::Parse(ReadText(forge::DefaultMalaySensesFile(), "Malay-sense"));
    forge::BookRules rules;
    rules.malay = &malay;
    for (forge::BookProblem& problem : forge::BookRuleProblems(book, rules)) {
        problems.push_back(std::move(problem));
    }
    for (const forge::BookProblem& problem : problems) {
        std::cout << problem.Text() << "\n";
    }
    std::cout << problems.size() << (problems.size() == 1 ? " line refused\n" : " lines refused\n");
    return problems.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // Without an argument the command is empty, matches none of the names and falls through to the
    // usage text and code 2.
    const std::string command = argc > 1 ? argv[1] : "";
    try {
        if (command == "check") {
            return Check(argc, argv);
        }
        if (command == "fill") {
            return Fill(argc, argv);
        }
        if (command == "book") {
            return Book(argc, argv);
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
