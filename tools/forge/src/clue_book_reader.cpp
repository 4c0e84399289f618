// The clue book's files, found in their folder and handed to the parser.
#include "clue_book_reader.h"

#include "platform/regular_file.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace forge {

// Finds the .tsv files directly in a folder, reads them whole and passes them to ClueBook::Parse.
// Any failure to list or read throws BookReadError, so a partly read book is never returned, while
// bad lines end up in the book's problems.
std::string DefaultBookFolder() {
    return TTS_FORGE_BOOK_DIR;
}

std::string DefaultMalaySensesFile() {
    return TTS_FORGE_MALAY_SENSES;
}

std::vector<BookText> ReadBookFiles(const std::string& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> paths;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->path().extension() == ".tsv") {
            paths.push_back(it->path());
        }
    }
    // A failed open or step ends the loop above, so both are reported here.
    if (error) {
        throw BookReadError(folder + ": cannot read the clue book's folder (" + error.message() + ")");
    }
    if (paths.empty()) {
        throw BookReadError(folder + ": the clue book's folder holds no .tsv file");
    }
    // Directory order is unspecified; sorting fixes the entries' order and which of two repeated
    // primaries Parse keeps.
    std::sort(paths.begin(), paths.end());
    std::vector<BookText> texts;
    for (const std::filesystem::path& path : paths) {
        BookText& text = texts.emplace_back();
        text.name = path.string();
        std::string why;
        if (!platform::ReadRegularFile(text.name, platform::MAX_TEXT_FILE_BYTES, text.text, why)) {
            throw BookReadError(text.name + ": cannot open the clue book file: it " + why);
        }
    }
    return texts;
}

ClueBook ReadClueBook(const std::string& folder) { return ClueBook::Parse(ReadBookFiles(folder)); }

} // namespace forge
