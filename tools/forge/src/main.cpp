// tts-forge: checks puzzle files the way the game reads them, and builds new Indonesian puzzles.
#include "checker.h"
#include "lexicon.h"
#include "magazine.h"
#include "word_sources.h"

#include "platform/regular_file.h"

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* USAGE = R"(usage:
  tts-forge check FILE...
      Reads each magazine file with the game's loader and lists, as FILE:LINE: message, everything
      that would fail or misbehave in the game. Exit 0 when every file is clean.
  tts-forge fill --out FILE --name NAME --title TITLE --tag-prefix PREFIX --count N
                 [--sizes MIN-MAX] [--seed S] [--pattern FILE] [--time-limit SECONDS]
                 [--thesaurus PATH] [--dictionary PATH]
      Builds a magazine of N puzzles from the Indonesian thesaurus (Debian package mythes-id) and
      dictionary (hunspell-id). Sizes rise from MIN to MAX (9..15); every puzzle gets a new
      180-degree-symmetric pattern unless --pattern names one. The same seed makes the same file.
  tts-forge words --out FILE [--thesaurus PATH] [--dictionary PATH]
      Writes the answer list the filler uses, one word a line.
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

void NoneLeft(const std::map<std::string, std::string>& options) {
    if (!options.empty()) {
        throw UsageError("unknown option --" + options.begin()->first);
    }
}

forge::Lexicon LoadLexicon(std::map<std::string, std::string>& options) {
    const std::string thesaurus = Take(options, "thesaurus", std::string(forge::DEFAULT_THESAURUS));
    const std::string dictionary = Take(options, "dictionary", std::string(forge::DEFAULT_DICTIONARY));
    return forge::Lexicon::Build(forge::ReadThesaurus(thesaurus), forge::ReadHunspellWords(dictionary));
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
    const forge::Lexicon lexicon = LoadLexicon(options);
    NoneLeft(options);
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

int Words(int argc, char** argv) {
    std::map<std::string, std::string> options = ReadOptions(argc, argv, 2);
    const std::string out = Require(options, "out");
    const forge::Lexicon lexicon = LoadLexicon(options);
    NoneLeft(options);
    std::string text;
    for (const forge::LexiconEntry& entry : lexicon.Entries()) {
        text += entry.answer + "\n";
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
