// Readers for the mythes thesaurus and the hunspell dictionary, with messages that say where a file is
// broken.
#include "word_sources.h"

#include "platform/regular_file.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

namespace forge {

namespace {

// Parses two text formats into words held as UTF-8: a thesaurus of headwords with sense lines, and
// a stem list whose affix rules are expanded into full word forms. Both paths cut the text into
// views with SplitLines, take an encoding name from the data and convert a piece only when it is
// stored. For the stem list, ParseAffixes must run first, since it supplies both the rules and the
// encoding that ParseHunspellWords then uses. Input that breaks the expected layout ends in a
// SourceError carrying the name and the line, built here from a 1-based number.
std::string Where(std::string_view name, size_t line) {
    return std::string(name) + ":" + std::to_string(line);
}

std::string_view TrimRight(std::string_view text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

std::string_view Trim(std::string_view text) {
    text = TrimRight(text);
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    return text;
}

// Keeps empty parts: "a||b" gives three and an empty text gives one. ParseThesaurus can therefore
// read the first field without checking.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t begin = 0;
    while (true) {
        const size_t end = text.find(separator, begin);
        parts.push_back(
            text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
        if (end == std::string_view::npos) {
            return parts;
        }
        begin = end + 1;
    }
}

// Unlike Split, a run of blanks counts as one separator and blanks at either end add nothing, so
// no part is empty and a blank line gives no parts.
std::vector<std::string_view> SplitBlanks(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
            ++i;
        }
        const size_t begin = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t') {
            ++i;
        }
        if (i > begin) {
            parts.push_back(text.substr(begin, i - begin));
        }
    }
    return parts;
}

bool ParseCount(std::string_view text, int& value) {
    text = Trim(text);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12x" stops early and fails, as do an empty text and a
    // value too large for int. "-1" is parsed but refused here, so `value` may have changed even
    // when the result is false.
    return error == std::errc() && end == text.data() + text.size() && value >= 0;
}

enum class Encoding { Latin1, Utf8 };

// Compares an upper-cased copy, so "utf-8" and "UTF-8" are the same, while the error quotes the
// name as it was written.
Encoding EncodingFromName(std::string_view name, std::string_view where) {
    std::string upper;
    for (const char c : Trim(name)) {
        upper += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    if (upper == "ISO-8859-1" || upper == "ISO8859-1" || upper == "LATIN1") {
        return Encoding::Latin1;
    }
    if (upper == "UTF-8" || upper == "UTF8") {
        return Encoding::Utf8;
    }
    throw SourceError(std::string(where) + ": unknown encoding \"" + std::string(name) +
                      "\" (expected ISO-8859-1 or UTF-8)");
}

std::string ToUtf8(std::string_view text, Encoding encoding) {
    return encoding == Encoding::Latin1 ? Latin1ToUtf8(text) : std::string(text);
}

// A sense line's first field: "(n)" or "[n]", sometimes glued to a first word ("[ant]cukup").
void ReadSenseHead(std::string_view field, Sense& sense, Encoding encoding) {
    // "(n)" sets the part of speech to "n" and adds no word; "[ant]cukup" sets "ant" and adds
    // "cukup" as the sense's first word. ParseThesaurus appends the remaining fields after it.
    field = Trim(field);
    if (!field.empty() && (field.front() == '(' || field.front() == '[')) {
        const char close = field.front() == '(' ? ')' : ']';
        const size_t end = field.find(close);
        if (end != std::string_view::npos) {
            sense.partOfSpeech = ToUtf8(field.substr(1, end - 1), encoding);
            field.remove_prefix(end + 1);
        } else {
            // No closing bracket: only the opening one is dropped, and what follows is kept as a
            // word, leaving the part of speech unset.
            field.remove_prefix(1);
        }
    } else if (const size_t end = field.find(']'); end != std::string_view::npos) {
        sense.partOfSpeech = ToUtf8(field.substr(0, end), encoding); // "ant]": an opening bracket lost
        field.remove_prefix(end + 1);
    }
    field = Trim(field);
    if (!field.empty()) {
        sense.words.push_back(ToUtf8(field, encoding));
    }
}

// One affix rule of a hunspell .aff file.
struct AffixRule {
    // Copied from the class, so that Apply and ConditionMatches can tell from the rule alone which
    // end of the word to work on.
    bool prefix = true;
    std::string strip;
    std::string add;
    std::string continuation;        // flags, two characters each
    std::vector<std::string> groups; // the condition, one character set per letter ("^..." negated)
};

// The rules filed under one flag. crossProduct must be set on both the suffix and the prefix class
// before two flags of the same stem are combined.
struct AffixClass {
    bool prefix = true;
    bool crossProduct = false;
    std::vector<AffixRule> rules;
};

struct AffixFile {
    // The transparent comparison std::less<> lets the flags be looked up as string views, without
    // building a string for each lookup.
    std::map<std::string, AffixClass, std::less<>> classes;
    // The flag that marks a rule as half of a prefix and suffix pair; empty when the affix file
    // names none.
    std::string circumfix;
    // The flag on stems that are not words by themselves; empty when the affix file names none.
    std::string needAffix;
};

// Hunspell conditions: literal characters and [set] / [^set] groups, matched at the word's start (prefix)
// or end (suffix); "." matches anything. Parsed once into one character set per letter.
std::vector<std::string> ParseCondition(std::string_view condition) {
    std::vector<std::string> groups;
    // No groups means no condition at all, so every word passes, whatever its length.
    if (condition == ".") {
        return groups;
    }
    for (size_t i = 0; i < condition.size(); ++i) {
        if (condition[i] == '[') {
            size_t end = condition.find(']', i);
            if (end == std::string_view::npos) {
                end = condition.size();
            }
            // "[^aeiou]y" becomes the two groups "^aeiou" and "y"; the leading "^" stays in the
            // set as the mark of negation.
            groups.emplace_back(condition.substr(i + 1, end - i - 1));
            i = end;
        } else if (condition[i] == '.') {
            // A negated empty set excludes nothing, so it accepts any character, yet there must
            // still be one at that position.
            groups.emplace_back("^");
        } else {
            groups.emplace_back(1, condition[i]);
        }
    }
    return groups;
}

bool ConditionMatches(const AffixRule& rule, std::string_view word) {
    const std::vector<std::string>& groups = rule.groups;
    // This test also keeps the subtraction for the suffix offset below from wrapping around.
    if (groups.size() > word.size()) {
        return false;
    }
    // A suffix condition is lined up with the word's end: for "study" and two groups the offset is
    // 5 - 2 = 3, so "d" and "y" are tested.
    const size_t offset = rule.prefix ? 0 : word.size() - groups.size();
    for (size_t g = 0; g < groups.size(); ++g) {
        const char c = word[offset + g];
        const std::string& set = groups[g];
        const bool negated = !set.empty() && set.front() == '^';
        const bool inSet = set.find(c) != std::string::npos && c != '^';
        // Fails when a plain set lacks the character or a negated set holds it; in both cases the
        // two flags are equal.
        if (inSet == negated) {
            return false;
        }
    }
    return true;
}

bool HasFlag(std::string_view flags, std::string_view flag) {
    // Steps by two so that a flag is compared only at a flag boundary: "AbCd" holds "Ab" and "Cd"
    // but not "bC". An odd last character is ignored.
    for (size_t i = 0; i + 1 < flags.size(); i += 2) {
        if (flags.substr(i, 2) == flag) {
            return true;
        }
    }
    return false;
}

// Leaves `out` untouched when the rule does not fit. A suffix rule that strips "y" and adds "ies"
// turns "study" into "studies".
bool Apply(const AffixRule& rule, std::string_view word, std::string& out) {
    if (!ConditionMatches(rule, word)) {
        return false;
    }
    if (rule.prefix) {
        if (word.substr(0, rule.strip.size()) != rule.strip) {
            return false;
        }
        out = rule.add + std::string(word.substr(rule.strip.size()));
    } else {
        // The length is checked first because the subtraction would wrap around for a shorter
        // word; the prefix branch needs no such check, as substr(0, n) simply stops at the end.
        if (word.size() < rule.strip.size() || word.substr(word.size() - rule.strip.size()) != rule.strip) {
            return false;
        }
        out = std::string(word.substr(0, word.size() - rule.strip.size())) + rule.add;
    }
    return true;
}

// `encoding` keeps the caller's value unless a SET line names another. Lines that start with an
// unlisted keyword are passed over.
AffixFile ParseAffixes(std::string_view text, std::string_view name, Encoding& encoding) {
    AffixFile affixes;
    const std::vector<std::string_view> lines = SplitLines(text);
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string_view line = lines[n];
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::vector<std::string_view> fields = SplitBlanks(line);
        // There is at least one field here: SplitLines has trimmed the right end, so a line that
        // is not empty ends in a character that is not a blank.
        if (fields[0] == "SET" && fields.size() >= 2) {
            encoding = EncodingFromName(fields[1], Where(name, n + 1));
        } else if (fields[0] == "FLAG" && (fields.size() < 2 || fields[1] != "long")) {
            throw SourceError(Where(name, n + 1) +
                              ": only two-character (FLAG long) affix flags are supported");
        } else if (fields[0] == "CIRCUMFIX" && fields.size() >= 2) {
            affixes.circumfix = fields[1];
        } else if (fields[0] == "NEEDAFFIX" && fields.size() >= 2) {
            affixes.needAffix = fields[1];
        } else if (fields[0] == "PFX" || fields[0] == "SFX") {
            int count = 0;
            if (fields.size() < 4 || !ParseCount(fields[3], count)) {
                throw SourceError(Where(name, n + 1) + ": expected \"" + std::string(fields[0]) +
                                  " FLAG Y|N COUNT\"");
            }
            // A second header with the same flag finds the existing class: its rules are added to
            // the earlier ones, while the kind and the cross product setting are replaced.
            AffixClass& affixClass = affixes.classes[std::string(fields[1])];
            affixClass.prefix = fields[0] == "PFX";
            affixClass.crossProduct = fields[2] == "Y";
            // Moves the outer line index over the rules, so the main loop goes on after the last
            // one. A blank or comment line inside the block does not have the expected fields and
            // is an error.
            for (int r = 0; r < count; ++r) {
                ++n;
                const std::vector<std::string_view> rule =
                    n < lines.size() ? SplitBlanks(lines[n]) : std::vector<std::string_view>{};
                if (rule.size() < 4 || rule[0] != fields[0] || rule[1] != fields[1]) {
                    throw SourceError(Where(name, n + 1) + ": expected rule " + std::to_string(r + 1) +
                                      " of " + std::to_string(count) + " for affix " +
                                      std::string(fields[1]));
                }
                AffixRule parsed;
                parsed.prefix = affixClass.prefix;
                // "0" is the format's way of writing an empty string, here and for the added text
                // below.
                parsed.strip = rule[2] == "0" ? "" : std::string(rule[2]);
                std::string_view add = rule[3];
                // The flags are cut off before the test for "0", so "0/Xy" adds nothing to the
                // word but still carries the continuation flag "Xy".
                if (const size_t slash = add.find('/'); slash != std::string_view::npos) {
                    parsed.continuation = add.substr(slash + 1);
                    add = add.substr(0, slash);
                }
                parsed.add = add == "0" ? "" : std::string(add);
                // Hunspell reads a missing condition as ".".
                parsed.groups = ParseCondition(rule.size() > 4 ? rule[4] : std::string_view("."));
                affixClass.rules.push_back(std::move(parsed));
            }
        }
    }
    return affixes;
}

} // namespace

// Blank lines stay in the result, so index n is always line n + 1 in error messages, and a final
// line break adds no extra line: "a\n\nb\n" gives "a", "" and "b". The lines are views, so the
// text must outlive them.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t begin = 0;
    while (begin < text.size()) {
        size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        lines.push_back(TrimRight(text.substr(begin, end - begin)));
        begin = end + 1;
    }
    return lines;
}

// Each Latin-1 byte is its own code point, so a byte from 0x80 up needs exactly two UTF-8 bytes:
// 0xE9 becomes 0xC3 0xA9. Bytes below 0x80 are the same in both.
std::string Latin1ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char raw : text) {
        const auto c = static_cast<unsigned char>(raw);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string ReadSourceFile(const std::string& path, std::string_view package) {
    std::string text;
    std::string why;
    // `why` is put after "it" in the message, so it has to read as the rest of that sentence.
    if (!platform::ReadRegularFile(path, platform::MAX_TEXT_FILE_BYTES, text, why)) {
        throw SourceError(path + ": cannot open the file (it " + why + "); install the Debian package " +
                          std::string(package) + " (apt-get install " + std::string(package) +
                          ") or name the file with an option");
    }
    return text;
}

std::vector<ThesaurusEntry> ParseThesaurus(std::string_view text, std::string_view name) {
    const std::vector<std::string_view> lines = SplitLines(text);
    if (lines.empty()) {
        throw SourceError(Where(name, 1) + ": empty thesaurus (expected an encoding name on the first line)");
    }
    const Encoding encoding = EncodingFromName(lines[0], Where(name, 1));
    std::vector<ThesaurusEntry> entries;
    size_t n = 1;
    while (n < lines.size()) {
        const std::string_view line = lines[n];
        if (line.empty()) {
            ++n;
            continue;
        }
        // Searches from the right because the count is the last field. A line that starts with its
        // only bar has no headword and is refused.
        const size_t bar = line.rfind('|');
        int count = 0;
        if (bar == std::string_view::npos || bar == 0 || !ParseCount(line.substr(bar + 1), count)) {
            throw SourceError(Where(name, n + 1) + ": expected a headword line \"word|count\", found \"" +
                              ToUtf8(line, encoding) + "\"");
        }
        ThesaurusEntry entry;
        entry.headword = ToUtf8(line.substr(0, bar), encoding);
        // Remembered because n moves on through the sense lines, while the error below must also
        // name the headword's line.
        const size_t headLine = n + 1;
        ++n;
        // Advances n with s, so that afterwards n stands on the line after the last sense. A count
        // of 0 gives an entry without senses.
        for (int s = 0; s < count; ++s, ++n) {
            // Blank lines are skipped only between entries; among the senses one has no bar and is
            // an error. When the text ends too soon, the last line is reported, since line n + 1
            // does not exist.
            if (n >= lines.size() || lines[n].find('|') == std::string_view::npos) {
                throw SourceError(Where(name, n >= lines.size() ? lines.size() : n + 1) + ": headword \"" +
                                  entry.headword + "\" on line " + std::to_string(headLine) + " promises " +
                                  std::to_string(count) + " sense lines \"(pos)|word|...\" but has " +
                                  std::to_string(s));
            }
            const std::vector<std::string_view> fields = Split(lines[n], '|');
            Sense sense;
            ReadSenseHead(fields[0], sense, encoding);
            for (size_t f = 1; f < fields.size(); ++f) {
                const std::string_view word = Trim(fields[f]);
                if (!word.empty()) {
                    sense.words.push_back(ToUtf8(word, encoding));
                }
            }
            entry.senses.push_back(std::move(sense));
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<ThesaurusEntry> ReadThesaurus(const std::string& path) {
    // The temporary text lives until ParseThesaurus returns, which covers the views it works with.
    return ParseThesaurus(ReadSourceFile(path, THESAURUS_PACKAGE), path);
}

std::unordered_set<std::string> ParseHunspellWords(std::string_view dicText, std::string_view affText,
                                                   std::string_view name) {
    // Applies when the affix text has no SET line.
    Encoding encoding = Encoding::Latin1;
    const std::string affName = std::string(name) + " (.aff)";
    const AffixFile affixes = ParseAffixes(affText, affName, encoding);
    const std::vector<std::string_view> lines = SplitLines(dicText);
    int declared = 0;
    // The count has to be a valid number, but it is not compared with the stems that follow.
    if (lines.empty() || !ParseCount(lines[0], declared)) {
        throw SourceError(Where(name, 1) + ": expected the number of stems on the first line");
    }

    std::unordered_set<std::string> words;
    words.reserve(lines.size() * 6);
    // Stores a finished form. Stems and affixes are joined as raw bytes in the files' own
    // encoding, so the conversion must wait until here; converting a stem earlier would keep
    // Latin-1 rules from matching it.
    auto keep = [&](const std::string& word) {
        const bool ascii = std::all_of(word.begin(), word.end(), [](char c) { return (c & 0x80) == 0; });
        std::string lower = ascii ? word : ToUtf8(word, encoding);
        for (char& c : lower) {
            // Only A to Z are lowered. Bytes of multi-byte characters are outside that range, so
            // they stay intact.
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
        }
        words.insert(std::move(lower));
    };
    // The mark is among the rule's own continuation flags, so one class can hold both circumfix
    // rules and ordinary ones.
    auto isCircumfix = [&](const AffixRule& rule) {
        return !affixes.circumfix.empty() && HasFlag(rule.continuation, affixes.circumfix);
    };

    std::string form;
    // Kept apart from `form`, because every prefix must start from the same suffixed word; writing
    // into `form` would pile one prefix on another.
    std::string both;
    for (size_t n = 1; n < lines.size(); ++n) {
        std::string_view line = Trim(lines[n]);
        if (line.empty()) {
            continue;
        }
        if (const size_t blank = line.find_first_of(" \t"); blank != std::string_view::npos) {
            line = line.substr(0, blank); // morphological fields follow
        }
        std::string_view stem = line;
        std::string_view flags;
        if (const size_t slash = line.find('/'); slash != std::string_view::npos) {
            stem = line.substr(0, slash);
            flags = line.substr(slash + 1);
        }
        if (stem.empty()) {
            throw SourceError(Where(name, n + 1) + ": empty stem");
        }
        // A stem with the need-affix flag is not stored itself, but its flags are still expanded
        // below.
        if (affixes.needAffix.empty() || !HasFlag(flags, affixes.needAffix)) {
            keep(std::string(stem));
        }
        for (size_t f = 0; f + 1 < flags.size(); f += 2) {
            const auto found = affixes.classes.find(flags.substr(f, 2));
            // Flags without rules, such as the need-affix mark, are not in the map and produce no
            // forms.
            if (found == affixes.classes.end()) {
                continue;
            }
            const AffixClass& affixClass = found->second;
            for (const AffixRule& rule : affixClass.rules) {
                if (!Apply(rule, stem, form)) {
                    continue;
                }
                // Half of a circumfix is not a word, so it is stored only once its partner has
                // been added below.
                if (!isCircumfix(rule)) {
                    keep(form);
                }
                // Combinations are built from the suffix side alone; a prefix rule ends here,
                // having given its single form.
                if (affixClass.prefix) {
                    continue;
                }
                // A suffix may be followed by a prefix of the stem (cross product) or of its own
                // continuation.
                auto addPrefixes = [&](const AffixClass& prefixClass) {
                    for (const AffixRule& prefixRule : prefixClass.rules) {
                        // Both rules must be circumfix halves or neither: a half never joins an
                        // ordinary affix. The prefix condition is tested against the suffixed
                        // form, not the stem.
                        if (isCircumfix(prefixRule) == isCircumfix(rule) && Apply(prefixRule, form, both)) {
                            keep(both);
                        }
                    }
                };
                // Here both classes must allow the cross product. If stem "ajar" has a prefix rule
                // adding "di" and a suffix rule adding "kan", this gives "diajarkan" beside
                // "diajar" and "ajarkan".
                for (size_t g = 0; g + 1 < flags.size(); g += 2) {
                    const auto other = affixes.classes.find(flags.substr(g, 2));
                    if (other != affixes.classes.end() && other->second.prefix &&
                        other->second.crossProduct && affixClass.crossProduct) {
                        addPrefixes(other->second);
                    }
                }
                // Prefixes named by the suffix rule itself need no cross product flag. One reached
                // by both loops gives the same form twice, which the set absorbs.
                for (size_t g = 0; g + 1 < rule.continuation.size(); g += 2) {
                    const auto other = affixes.classes.find(std::string_view(rule.continuation).substr(g, 2));
                    if (other != affixes.classes.end() && other->second.prefix) {
                        addPrefixes(other->second);
                    }
                }
            }
        }
    }
    return words;
}

std::unordered_set<std::string> ReadHunspellWords(const std::string& dicPath) {
    std::string affPath = dicPath;
    // "id.dic" leads to "id.aff"; a path without that ending gets ".aff" added, so "words" leads
    // to "words.aff".
    if (affPath.size() > 4 && affPath.substr(affPath.size() - 4) == ".dic") {
        affPath.replace(affPath.size() - 4, 4, ".aff");
    } else {
        affPath += ".aff";
    }
    // Both texts are held in locals because the parser works on views into them until it returns.
    const std::string dic = ReadSourceFile(dicPath, DICTIONARY_PACKAGE);
    const std::string aff = ReadSourceFile(affPath, DICTIONARY_PACKAGE);
    return ParseHunspellWords(dic, aff, dicPath);
}

} // namespace forge
