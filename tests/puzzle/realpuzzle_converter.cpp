// Reads the normalised JSON of a real published crossword and writes it as a magazine XML text.
#include "puzzle/realpuzzle_converter.h"

#include "platform/xml_document.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace realpuzzle {

namespace {

// Just enough JSON for these files. An object's members are `items`, named by `keys`.
struct JsonValue {
    enum class Type { Null, Bool, Number, String, Array, Object };
    // A new value is already a complete null; the reader then sets only the fields that its type
    // needs.
    Type type = Type::Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<JsonValue> items;
    // keys[i] names items[i], so the two lists must grow together. In an array the keys stay
    // empty, and Find on it gives nullptr.
    std::vector<std::string> keys;

    // Searches from the front, so the first of two members with the same name wins. The pointer
    // leads into items and is good only while this value lives unchanged.
    const JsonValue* Find(const std::string& key) const {
        const auto found = std::find(keys.begin(), keys.end(), key);
        return found == keys.end() ? nullptr : &items[static_cast<size_t>(found - keys.begin())];
    }
};

// Thrown by the reader and by the field checks below alike, so that ParseRealPuzzle needs a single
// catch to turn bad input into a reason.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads by recursive descent with m_pos as the only moving state: a method starts at m_pos and
// leaves it just after what it consumed. Bad input leaves through Fail as an exception, so a value
// that is returned was read to its end.
class JsonReader {
public:
    explicit JsonReader(std::string_view text) : m_text(text) {}

    JsonValue ReadDocument() {
        JsonValue value = ReadValue(0);
        SkipSpace();
        // Only white space may follow the value; a second value, as in {} {}, is refused.
        if (m_pos != m_text.size()) {
            Fail("text after the JSON value");
        }
        return value;
    }

private:
    // Bounds the recursion of ReadValue, so a long run of opening brackets ends in a JsonError
    // instead of using up the stack. The outermost value has depth 0 and depth 64 is still
    // accepted.
    static constexpr int MAX_DEPTH = 64;
    // A view, not a copy: the text given to the constructor must outlive the reader.
    std::string_view m_text;
    size_t m_pos = 0;

    [[noreturn]] void Fail(const std::string& what) const {
        throw JsonError("JSON " + what + " at byte " + std::to_string(m_pos));
    }

    void SkipSpace() {
        while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t' ||
                                         m_text[m_pos] == '\n' || m_text[m_pos] == '\r')) {
            ++m_pos;
        }
    }

    void Expect(char c) {
        SkipSpace();
        if (m_pos >= m_text.size() || m_text[m_pos] != c) {
            Fail(std::string("expects '") + c + "'");
        }
        ++m_pos;
    }

    // Moves m_pos only on a full match, so callers can try one word after another. It does not
    // skip white space itself. Near the end of the text substr gives a shorter piece, which then
    // does not match.
    bool Take(std::string_view word) {
        if (m_text.substr(m_pos, word.size()) == word) {
            m_pos += word.size();
            return true;
        }
        return false;
    }

    JsonValue ReadValue(int depth) {
        if (depth > MAX_DEPTH) {
            Fail("nests too deep");
        }
        SkipSpace();
        if (m_pos >= m_text.size()) {
            Fail("ends early");
        }
        JsonValue value;
        const char c = m_text[m_pos];
        if (c == '{') {
            value.type = JsonValue::Type::Object;
            ++m_pos;
            SkipSpace();
            // The empty object leaves here because the loop below demands a key in its first
            // round.
            if (Take("}")) {
                return value;
            }
            // Each round reads a whole member, so a comma must be followed by another key:
            // {"a":1,} fails in ReadString when it meets the closing brace.
            do {
                SkipSpace();
                value.keys.push_back(ReadString());
                Expect(':');
                value.items.push_back(ReadValue(depth + 1));
                SkipSpace();
            } while (Take(","));
            Expect('}');
        } else if (c == '[') {
            value.type = JsonValue::Type::Array;
            ++m_pos;
            SkipSpace();
            if (Take("]")) {
                return value;
            }
            do {
                // After a comma another value is required here too: in [1,] the closing bracket
                // reaches the number branch, which refuses it.
                value.items.push_back(ReadValue(depth + 1));
                SkipSpace();
            } while (Take(","));
            Expect(']');
        } else if (c == '"') {
            value.type = JsonValue::Type::String;
            value.text = ReadString();
        } else if (Take("true")) {
            value.type = JsonValue::Type::Bool;
            value.boolean = true;
        } else if (Take("false")) {
            value.type = JsonValue::Type::Bool;
        } else if (Take("null")) {
            value.type = JsonValue::Type::Null;
        } else {
            // Anything not recognised so far is treated as a number. A character that cannot
            // belong to one, such as x, leaves the text empty, and std::stod then throws.
            value.type = JsonValue::Type::Number;
            const size_t start = m_pos;
            // Gathers the characters a number may contain without judging their order; that is
            // left to std::stod.
            while (m_pos < m_text.size() &&
                   std::string_view("+-0123456789.eE").find(m_text[m_pos]) != std::string_view::npos) {
                ++m_pos;
            }
            value.text = std::string(m_text.substr(start, m_pos - start));
            size_t used = 0;
            try {
                value.number = std::stod(value.text, &used);
            } catch (const std::exception&) {
                Fail("has a bad value");
            }
            // std::stod stops at the first character it cannot use, so the rest must be ruled out:
            // for 1-2 it returns 1 with used at 1, while the text has 3 characters.
            if (used != value.text.size()) {
                Fail("has a bad number");
            }
        }
        return value;
    }

    unsigned ReadHex4() {
        // The subtraction cannot wrap because m_pos never passes the end of the text.
        if (m_text.size() - m_pos < 4) {
            Fail("has a cut \\u escape");
        }
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = m_text[m_pos++];
            // Makes room for the next four bits, the highest digit coming first: 00e9 grows
            // through 0, 0 and 0xE to 0xE9.
            value <<= 4;
            if (h >= '0' && h <= '9') {
                value |= static_cast<unsigned>(h - '0');
            } else if (h >= 'a' && h <= 'f') {
                value |= static_cast<unsigned>(h - 'a' + 10);
            } else if (h >= 'A' && h <= 'F') {
                value |= static_cast<unsigned>(h - 'A' + 10);
            } else {
                Fail("has a bad \\u escape");
            }
        }
        return value;
    }

    // Chooses the shortest UTF-8 form; the lead byte shows the length and each following byte
    // carries six bits. 0xE9 is below 0x800, so it becomes 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
    // Surrogates do not arrive here, since ReadString joins or refuses them.
    static void AppendUtf8(std::string& out, unsigned cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    // Must be called with m_pos on the opening quote, so callers skip white space first. The
    // result is decoded and has no quotes. Bytes outside an escape are copied unchanged, which
    // lets UTF-8 in the text pass straight through.
    std::string ReadString() {
        if (m_pos >= m_text.size() || m_text[m_pos] != '"') {
            Fail("expects a string");
        }
        ++m_pos;
        std::string out;
        while (true) {
            if (m_pos >= m_text.size()) {
                Fail("has an unclosed string");
            }
            const char c = m_text[m_pos++];
            if (c == '"') {
                return out;
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash may be the last byte of the text, so the end is tested again before the
            // escaped character is read.
            if (m_pos >= m_text.size()) {
                Fail("has an unclosed string");
            }
            const char escaped = m_text[m_pos++];
            switch (escaped) {
            case '"':
            case '\\':
            case '/':
                out += escaped;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                unsigned cp = ReadHex4();
                // A high surrogate is only half a character and needs a second escape right after
                // it. For d83d and de00 the sum is 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                if (cp >= 0xD800 && cp <= 0xDBFF && Take("\\u")) {
                    const unsigned low = ReadHex4();
                    if (low < 0xDC00 || low > 0xDFFF) {
                        Fail("has a broken surrogate pair");
                    }
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                } else if (cp >= 0xD800 && cp <= 0xDFFF) {
                    // Reached by a low surrogate that comes first, or by a high one with no second
                    // escape after it.
                    Fail("has a lone surrogate");
                }
                AppendUtf8(out, cp);
                break;
            }
            default:
                Fail("has a bad escape");
            }
        }
    }
};

// The UTF-8 characters of a text, one string each.
std::vector<std::string> CodePoints(std::string_view text) {
    std::vector<std::string> out;
    // The lead byte alone gives the length: below 0xC0 one byte, from 0xC0 two, from 0xE0 three,
    // from 0xF0 four. The highest limit is tested first because the lower ones would match as
    // well. A sequence cut off at the end gives a shorter last piece, since substr clips.
    for (size_t i = 0; i < text.size();) {
        size_t length = 1;
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xF0) {
            length = 4;
        } else if (lead >= 0xE0) {
            length = 3;
        } else if (lead >= 0xC0) {
            length = 2;
        }
        out.emplace_back(text.substr(i, length));
        i += length;
    }
    return out;
}


// For the fields a puzzle must have; optional ones go through Find instead. The reference leads
// into the given object, so that object must outlive its use.
const JsonValue& Member(const JsonValue& object, const std::string& key, JsonValue::Type type) {
    const JsonValue* found = object.Find(key);
    if (found == nullptr || found->type != type) {
        throw JsonError("field \"" + key + "\" is missing or of the wrong kind");
    }
    return *found;
}

int WholeNumber(const JsonValue& value, const std::string& what) {
    if (value.type != JsonValue::Type::Number || value.number != std::floor(value.number) ||
        std::abs(value.number) > 1e6) {
        throw JsonError(what + " is not a whole number");
    }
    return static_cast<int>(value.number);
}

// Keeps the order of the list. The direction serves only the error messages.
std::vector<PublishedClue> ReadClues(const JsonValue& list, const std::string& direction) {
    std::vector<PublishedClue> clues;
    for (const JsonValue& item : list.items) {
        if (item.type != JsonValue::Type::Array || item.items.size() != 2 ||
            item.items[1].type != JsonValue::Type::String) {
            throw JsonError("a clue in \"" + direction + "\" is not [number, text]");
        }
        const JsonValue& label = item.items[0];
        PublishedClue read;
        if (label.type == JsonValue::Type::Number) {
            // A numeric label is written back as digits, so 7 and "7" in the JSON give the same
            // label text.
            read.number = std::to_string(WholeNumber(label, "a clue number"));
        } else if (label.type == JsonValue::Type::String) {
            read.number = label.text;
        } else {
            throw JsonError("a clue label in \"" + direction + "\" is neither a number nor a text");
        }
        read.text = item.items[1].text;
        clues.push_back(std::move(read));
    }
    return clues;
}

// Letters in a row or column, counted from (row, column) along (dRow, dColumn) both ways.
int RunLength(const RealPuzzle& puzzle, int row, int column, int dRow, int dColumn) {
    // Counts the starting cell without looking at it, so the caller must have made sure that it is
    // a letter.
    int length = 1;
    for (int sign : {-1, 1}) {
        int r = row + sign * dRow;
        int c = column + sign * dColumn;
        // The limits are tested before IsBlock, which indexes the cells directly. From column 0 of
        // the row AB#, the left side adds nothing and the right side adds B and stops at the
        // block, giving 2.
        while (r >= 0 && r < puzzle.height && c >= 0 && c < puzzle.width && !puzzle.IsBlock(r, c)) {
            ++length;
            r += sign * dRow;
            c += sign * dColumn;
        }
    }
    return length;
}

} // namespace

bool RealPuzzle::FullyChecked() const {
    // RunLength knows only blocks and the edges of the grid, so puzzles with bars or voids are
    // ruled out before any run is measured.
    if (barred || shaped) {
        return false;
    }
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // A run of one means that the letter is crossed in one direction only; the first such
            // cell settles the answer.
            if (!IsBlock(row, column) &&
                (RunLength(*this, row, column, 0, 1) < 2 || RunLength(*this, row, column, 1, 0) < 2)) {
                return false;
            }
        }
    }
    return true;
}

// No separator marks the row ends: AB and CD give ABCD, and a reader needs the width to split the
// text again.
std::string RealPuzzle::GridText() const {
    std::string text;
    for (const auto& row : cells) {
        for (const std::string& cell : row) {
            text += cell;
        }
    }
    return text;
}

// Builds the puzzle field by field and gives up at the first JsonError, so a caller never gets a
// half-filled puzzle. whyNot may be null, and it is left untouched on success.
std::optional<RealPuzzle> ParseRealPuzzle(std::string_view json, std::string* whyNot) {
    try {
        // The references and pointers taken below lead into this tree, so it has to live until the
        // puzzle is filled.
        const JsonValue document = JsonReader(json).ReadDocument();
        if (document.type != JsonValue::Type::Object) {
            throw JsonError("the JSON is not an object");
        }
        RealPuzzle puzzle;
        // The source and the title are optional: if one is missing or is not a text, its field
        // stays empty and the puzzle is still accepted.
        if (const JsonValue* source = document.Find("source");
            source && source->type == JsonValue::Type::String) {
            puzzle.source = source->text;
        }
        if (const JsonValue* title = document.Find("title");
            title && title->type == JsonValue::Type::String) {
            puzzle.title = title->text;
        }
        puzzle.width = WholeNumber(Member(document, "width", JsonValue::Type::Number), "width");
        puzzle.height = WholeNumber(Member(document, "height", JsonValue::Type::Number), "height");
        const JsonValue& rows = Member(document, "solution", JsonValue::Type::Array);
        // The sizes are known to be positive before height is cast to size_t, where a negative
        // number would turn into a huge one.
        if (puzzle.width <= 0 || puzzle.height <= 0 ||
            rows.items.size() != static_cast<size_t>(puzzle.height)) {
            throw JsonError("the solution does not have \"height\" rows");
        }
        for (const JsonValue& row : rows.items) {
            if (row.type != JsonValue::Type::String) {
                throw JsonError("a solution row is not a text");
            }
            // The width counts characters, not bytes: the row CéD takes four bytes but fills three
            // cells.
            puzzle.cells.push_back(CodePoints(row.text));
            // The row is already stored when its length is checked, so cells.size() in the message
            // is the row number counted from 1.
            if (puzzle.cells.back().size() != static_cast<size_t>(puzzle.width)) {
                throw JsonError("solution row " + std::to_string(puzzle.cells.size()) +
                                " is not \"width\" cells long");
            }
        }
        for (const JsonValue& entry : Member(document, "numbers", JsonValue::Type::Array).items) {
            if (entry.type != JsonValue::Type::Array || entry.items.size() != 3) {
                throw JsonError("a numbered cell is not [row, col, n]");
            }
            // The three values fill the fields in their declared order: [0, 4, 5] means row 0,
            // column 4, number 5.
            puzzle.numbers.push_back(NumberedCell{WholeNumber(entry.items[0], "a numbered cell's row"),
                                                  WholeNumber(entry.items[1], "a numbered cell's column"),
                                                  WholeNumber(entry.items[2], "a cell number")});
        }
        puzzle.numbering = Member(document, "numbering", JsonValue::Type::String).text;
        puzzle.across = ReadClues(Member(document, "across", JsonValue::Type::Array), "across");
        puzzle.down = ReadClues(Member(document, "down", JsonValue::Type::Array), "down");
        // Only the presence of entries counts here and for the voids; what an entry says is not
        // kept. A missing or empty list leaves the flag false.
        if (const JsonValue* bars = document.Find("bars")) {
            puzzle.barred = !bars->items.empty();
        }
        if (const JsonValue* voids = document.Find("voids")) {
            puzzle.shaped = !voids->items.empty();
        }
        if (const JsonValue* flags = document.Find("flags")) {
            for (const JsonValue& flag : flags->items) {
                puzzle.flags.push_back(flag.text);
            }
        }
        return puzzle;
    } catch (const JsonError& error) {
        if (whyNot != nullptr) {
            *whyNot = error.what();
        }
        return std::nullopt;
    }
}

std::optional<RealPuzzle> LoadRealPuzzle(const std::filesystem::path& json, std::string* whyNot) {
    // Binary mode keeps the bytes as they are in the file, without any change of line ends.
    std::ifstream in(json, std::ios::binary);
    if (!in) {
        if (whyNot != nullptr) {
            *whyNot = "cannot open " + json.string();
        }
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::optional<RealPuzzle> puzzle = ParseRealPuzzle(text.str(), whyNot);
    if (puzzle) {
        // The file name replaces a source given in the JSON, so the tag in the XML and later
        // messages lead back to the file.
        puzzle->source = json.filename().string();
    } else if (whyNot != nullptr) {
        *whyNot = json.filename().string() + ": " + *whyNot;
    }
    return puzzle;
}

std::optional<std::string> RealPuzzleToXml(const RealPuzzle& puzzle, std::string* whyNot) {
    if (!puzzle.IsSquare()) {
        if (whyNot != nullptr) {
            *whyNot = puzzle.source + ": the grid is " + std::to_string(puzzle.width) + " by " +
                      std::to_string(puzzle.height) + ", not square";
        }
        return std::nullopt;
    }
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<magazine>\n";
    // Texts taken from the puzzle are escaped before they enter the XML, because a title or clue
    // may contain & or <, which would otherwise be read as markup.
    xml += "  <crossword_puzzle number=\"1\" difficulty=\"real\" tag=\"REAL-" + platform::EscapeXml(puzzle.source) +
           "\">\n";
    xml += "    <title>" + platform::EscapeXml(puzzle.title) + "</title>\n";
    // A single size is enough for both dimensions because other grids have already been turned
    // away above.
    xml += "    <grid size=\"" + std::to_string(puzzle.width) + "\" cutout=\"0\" solid=\"" +
           std::string(RealPuzzle::BLOCK) + "\">" + platform::EscapeXml(puzzle.GridText()) + "</grid>\n";
    // Both lists share one loop body: element supplies the tag name and clues points at the
    // puzzle's own list, so no clues are copied. Across is written before down.
    for (const auto& [element, clues] :
         {std::pair{"across", &puzzle.across}, std::pair{"down", &puzzle.down}}) {
        xml += std::string("    <") + element + ">\n";
        for (const PublishedClue& published : *clues) {
            xml += "      <clue number=\"" + platform::EscapeXml(published.number) + "\"><primary>" +
                   platform::EscapeXml(published.text) + "</primary></clue>\n";
        }
        xml += std::string("    </") + element + ">\n";
    }
    xml += "  </crossword_puzzle>\n</magazine>\n";
    return xml;
}

// The reason comes from whichever step fails, the loading or the conversion.
std::optional<std::string> RealPuzzleToXml(const std::filesystem::path& json, std::string* whyNot) {
    const std::optional<RealPuzzle> puzzle = LoadRealPuzzle(json, whyNot);
    if (!puzzle) {
        return std::nullopt;
    }
    return RealPuzzleToXml(*puzzle, whyNot);
}

std::vector<std::filesystem::path> RealPuzzleFiles(std::filesystem::path* folder) {
#ifdef TTS_SHARED_DIR
    // TTS_SHARED_DIR is set when the tests are built. Without it the path stays empty and the
    // function returns no files, which the tests answer by skipping.
    const std::filesystem::path where = std::filesystem::path(TTS_SHARED_DIR) / "realpuzzles";
#else
    const std::filesystem::path where;
#endif
    if (folder != nullptr) {
        *folder = where;
    }
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With an error_code argument is_directory reports trouble through its result instead of an
    // exception, so a missing folder simply means no files.
    if (where.empty() || !std::filesystem::is_directory(where, error)) {
        return files;
    }
    for (const auto& entry : std::filesystem::directory_iterator(where, error)) {
        if (entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // A directory is listed in no particular order; sorting makes the tests visit the files in the
    // same order on each run.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace realpuzzle
