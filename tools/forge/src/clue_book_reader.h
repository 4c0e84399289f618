// Reads the clue book from its folder: every .tsv file in it, in name order.
#pragma once

#include "clue_book.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace forge {

class BookReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where the book is kept in the source tree (tools/forge/data/cluebook).
std::string DefaultBookFolder();

// The list of Malay-sense words beside the book (tools/forge/data/malay-senses.txt).
std::string DefaultMalaySensesFile();

// The text of every .tsv of the folder, in name order, each named by its path. Throws BookReadError when
// the folder cannot be read, holds no .tsv file, or a file cannot be read.
std::vector<BookText> ReadBookFiles(const std::string& folder);

// Every .tsv of the folder, parsed; bad lines are in Problems(). Throws BookReadError when the folder
// cannot be read or holds no .tsv file.
ClueBook ReadClueBook(const std::string& folder);

} // namespace forge
