// Readers for the Debian word sources the puzzle tool builds from: the mythes thesaurus and a hunspell
// dictionary.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace forge {

// A word source that is missing or malformed; the message names the file, the line and what is wrong.
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One sense of a thesaurus headword: its part of speech ("n", "v", "a", "ant" for antonyms, ...) and words.
struct Sense {
    std::string partOfSpeech;
    std::vector<std::string> words; // UTF-8, as written in the thesaurus
};

struct ThesaurusEntry {
    std::string headword; // UTF-8
    std::vector<Sense> senses;
};

// Where Debian installs the Indonesian sources, and the packages that bring them.
inline constexpr std::string_view DEFAULT_THESAURUS = "/usr/share/mythes/th_id_ID_v2.dat";
inline constexpr std::string_view DEFAULT_DICTIONARY = "/usr/share/hunspell/id_ID.dic";
inline constexpr std::string_view THESAURUS_PACKAGE = "mythes-id";
inline constexpr std::string_view DICTIONARY_PACKAGE = "hunspell-id";

// The lines of a text, each without the blanks and carriage return at its end.
std::vector<std::string_view> SplitLines(std::string_view text);

// Reads a whole file; a missing file throws SourceError that names the Debian package to install.
std::string ReadSourceFile(const std::string& path, std::string_view package);

// Parses a mythes .dat text: an encoding line, then "word|count" lines each followed by `count` sense
// lines "(pos)|word|word|...". ISO-8859-1 texts are converted to UTF-8. `name` is used in messages.
std::vector<ThesaurusEntry> ParseThesaurus(std::string_view text, std::string_view name);
std::vector<ThesaurusEntry> ReadThesaurus(const std::string& path);

// The words a hunspell dictionary accepts, lower case UTF-8: its stems and their single prefix and
// suffix forms (and one prefix with one suffix), as far as the affix file describes them.
std::unordered_set<std::string> ParseHunspellWords(std::string_view dicText, std::string_view affText,
                                                   std::string_view name);
// Reads PATH (.dic) and the .aff beside it.
std::unordered_set<std::string> ReadHunspellWords(const std::string& dicPath);

// ISO-8859-1 to UTF-8.
std::string Latin1ToUtf8(std::string_view text);

} // namespace forge
