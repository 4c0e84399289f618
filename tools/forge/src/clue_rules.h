// What makes a clue fair to its answer: no word of the clue spells the answer nearly, or shares its stem.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace forge {

// The runs of letters of a text, lower case (bytes of UTF-8 letters kept as they are).
std::vector<std::string> WordsOf(std::string_view text);

std::string LowerText(std::string_view text);

// The lines of a text, each without the blanks and carriage return at its end.
std::vector<std::string_view> SplitLines(std::string_view text);

// Whether the answer stands as a whole word in the clue (case ignored): what a puzzle never shows.
bool ClueNamesAnswer(std::string_view clue, std::string_view answer);

// Levenshtein distance over bytes, stopping early once it is above `most` (then most + 1 is returned).
int EditDistance(std::string_view a, std::string_view b, int most);

// The stems a lower-case Indonesian word may have: itself, and what is left once the forge's own list of
// Indonesian prefixes and suffixes is taken off (meN-, peN-, ber-, ter-, di-, ke-, se-, per- and their
// combinations; -kan, -an, -i and the particles -nya, -lah, -kah, -pun), with the letter a nasal prefix
// swallows put back (menulis: tulis; memukul: pukul; menyapu: sapu; mengirim: kirim). Stems shorter
// than three letters are left out.
std::vector<std::string> StemsOf(std::string_view word);

// Whether two lower-case words may come from one stem (makan, makanan; penulis, menulis).
bool ShareStem(std::string_view a, std::string_view b);

// Whether a clue word gives the answer away: it contains the answer or, from three letters on, is part
// of it; it is within two edits of it (Cerutu for SERUTU), one for an answer of three or four letters
// (Onta for UNTA); or it shares its stem. A
// two-letter answer is given away by a word of up to four letters that holds it (DI by "dia"). A function
// word (dan, yang, atau...) gives nothing away.
bool WordGivesAway(std::string_view clueWord, std::string_view answer);

// Whether any word of a clue text gives the answer away.
bool ClueGivesAway(std::string_view clue, std::string_view answer);

} // namespace forge
