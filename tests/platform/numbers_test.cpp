// Tests for the shared number rule (decimal integers in puzzle data and settings) and for walking
// UTF-8 texts by code point.
#include "platform/numbers.h"
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

// Two tables drive most of the checks: a row pairs an input text with its expected outcome, and
// one test body per table runs once for each row. A parse row holds either a value to compare or
// nullopt, which makes the body expect a throw. A UTF-8 row holds the expected pieces; its body
// walks the text with a running offset and then checks the separate counting function against the
// same list. The wording of errors and the optional input have a test of their own.
struct ParseCase {
    // A std::string rather than a char pointer, so that a row can hold an embedded NUL, such as
    // the three-byte "12\0" that must be refused.
    std::string text;
    std::optional<int32_t> expected; // nullopt: must throw
};

class ParseDecimalIntTable : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseDecimalIntTable, AcceptsOnlyPlainDecimalsInRange) {
    const ParseCase& c = GetParam();
    // Tests whether a value is present, not whether it is nonzero: the "0" row expects 0 and still
    // takes the comparing branch.
    if (c.expected) {
        EXPECT_EQ(ParseDecimalInt(c.text, "size"), *c.expected) << "\"" << c.text << "\"";
    } else {
        EXPECT_THROW(ParseDecimalInt(c.text, "size"), NumberFormatError) << "\"" << c.text << "\"";
    }
}

// Range is judged on the value, not on the digit count: "00000000002147483647" has 20 digits and
// is accepted, while "2147483648" is one too high. The negative side reaches one further, to
// -2147483648. The no-break space row is split into two literals because a hex escape swallows
// every hex digit after it, so the 5 would become part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseDecimalIntTable,
    ::testing::Values(ParseCase{"0", 0}, ParseCase{"15", 15}, ParseCase{" 12 ", 12},
                      ParseCase{"\t\n7\r\n", 7}, ParseCase{"+8", 8}, ParseCase{"-8", -8}, ParseCase{"-0", 0},
                      ParseCase{"007", 7}, ParseCase{"2147483647", 2147483647},
                      ParseCase{"-2147483648", INT32_MIN}, ParseCase{"00000000002147483647", 2147483647},
                      ParseCase{"2147483648", std::nullopt}, ParseCase{"-2147483649", std::nullopt},
                      ParseCase{"99999999999999999999", std::nullopt}, ParseCase{"", std::nullopt},
                      ParseCase{"   ", std::nullopt}, ParseCase{"+", std::nullopt},
                      ParseCase{"-", std::nullopt}, ParseCase{"- 5", std::nullopt},
                      ParseCase{"+-5", std::nullopt}, ParseCase{"1.5", std::nullopt},
                      ParseCase{"1e3", std::nullopt}, ParseCase{"0x10", std::nullopt},
                      ParseCase{"1 2", std::nullopt}, ParseCase{"12a", std::nullopt},
                      ParseCase{std::string("12\0", 3), std::nullopt},
                      ParseCase{"\xD9\xA3", std::nullopt} /* an Arabic-Indic digit */,
                      ParseCase{"\xC2\xA0"
                                "5",
                                std::nullopt} /* no-break space */));

TEST(ParseDecimalInt, ErrorsNameTheValueAndTheText) {
    try {
        ParseDecimalInt(std::string_view("1.5"), "clue number");
        // Reached only if nothing was thrown. FAIL returns from the whole test, so the checks on
        // the unset value are then skipped too.
        FAIL() << "no error";
    } catch (const NumberFormatError& error) {
        EXPECT_NE(std::string(error.what()).find("clue number"), std::string::npos) << error.what();
        // The text must appear in quotes, exactly as it was passed in.
        EXPECT_NE(std::string(error.what()).find("\"1.5\""), std::string::npos) << error.what();
    }
    // An unset value must raise the same error type as a malformed one, and the message must still
    // name the setting.
    const std::optional<std::string> unset;
    try {
        ParseDecimalInt(unset, "grid size");
        FAIL() << "no error";
    } catch (const NumberFormatError& error) {
        EXPECT_NE(std::string(error.what()).find("grid size"), std::string::npos) << error.what();
    }
    // A set optional follows the plain text rule, including the trimming of blanks and the sign.
    EXPECT_EQ(ParseDecimalInt(std::optional<std::string>(" -3 "), "x"), -3);
}

struct Utf8Case {
    const char* name;
    std::string text;
    // The expected pieces in order. A byte that belongs to no valid sequence is a piece of its
    // own.
    std::vector<std::string> codePoints;
};

class Utf8Table : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Table, SplitsIntoCodePoints) {
    const Utf8Case& c = GetParam();
    std::vector<std::string> split;
    size_t offset = 0;
    // NextCodePoint moves the offset itself. For "two bytes" it goes 0, 2, 3, 5, and the loop ends
    // at the text's size of 5.
    while (offset < c.text.size()) {
        const size_t before = offset;
        split.emplace_back(NextCodePoint(c.text, offset));
        // ASSERT rather than EXPECT: if the offset stood still, the loop would never end and the
        // list would keep growing.
        ASSERT_GT(offset, before) << c.name;
    }
    EXPECT_EQ(split, c.codePoints) << c.name;
    EXPECT_EQ(CodePointCount(c.text), c.codePoints.size()) << c.name;
    // The offset has now reached the end of the text, where a further call must return an empty
    // piece.
    EXPECT_TRUE(NextCodePoint(c.text, offset).empty()) << c.name << ": past the end";
}

// In the malformed rows the bad bytes are split one by one, not merged into one piece: the two
// bytes left of a truncated sequence give two entries. The text after them is still read normally,
// as the "b" following a cut four-byte sequence shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Table,
    ::testing::Values(
        Utf8Case{"empty", "", {}}, Utf8Case{"ascii", "KATA", {"K", "A", "T", "A"}},
        Utf8Case{"two bytes", "\xC3\xA9t\xC3\xA9", {"\xC3\xA9", "t", "\xC3\xA9"}},
        Utf8Case{"three bytes",
                 "\xE2\x82\xAC"
                 "1",
                 {"\xE2\x82\xAC", "1"}},
        Utf8Case{"four bytes", "\xF0\x9F\x98\x80!", {"\xF0\x9F\x98\x80", "!"}},
        Utf8Case{"lone continuation bytes",
                 "\x80\xBF"
                 "a",
                 {"\x80", "\xBF", "a"}},
        Utf8Case{"bytes that never start a sequence", "\xC0\xC1\xF5\xFF", {"\xC0", "\xC1", "\xF5", "\xFF"}},
        Utf8Case{"truncated at the end", "a\xE2\x82", {"a", "\xE2", "\x82"}},
        Utf8Case{"truncated before ascii",
                 "\xF0\x9F\x98"
                 "b",
                 {"\xF0", "\x9F", "\x98", "b"}},
        Utf8Case{"overlong three bytes", "\xE0\x80\xAF", {"\xE0", "\x80", "\xAF"}},
        Utf8Case{"overlong four bytes", "\xF0\x8F\xBF\xBF", {"\xF0", "\x8F", "\xBF", "\xBF"}},
        Utf8Case{"surrogate half", "\xED\xA0\x80", {"\xED", "\xA0", "\x80"}},
        Utf8Case{"beyond U+10FFFF", "\xF4\x90\x80\x80", {"\xF4", "\x90", "\x80", "\x80"}},
        Utf8Case{
            "highest code points", "\xED\x9F\xBF\xF4\x8F\xBF\xBF", {"\xED\x9F\xBF", "\xF4\x8F\xBF\xBF"}}),
    [](const ::testing::TestParamInfo<Utf8Case>& info) {
        // Test names may hold only letters, digits and underscores, so "beyond U+10FFFF" becomes
        // "beyond_U_10FFFF". Row names must still differ after this replacement.
        std::string name = info.param.name;
        for (char& ch : name) {
            // The cast matters because isalnum is undefined for negative values other than EOF,
            // which a plain char can hold.
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return name;
    });

} // namespace
} // namespace platform
