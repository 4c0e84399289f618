// Reading numbers out of puzzle data: one helper used everywhere.
#include "platform/numbers.h"

#include <limits>

namespace platform {

namespace {

// Turns text into a 32-bit integer by trimming blanks at both ends, reading at most one sign and
// then accumulating ASCII digits in a 64-bit value. All failures throw NumberFormatError, and the
// overload for optional text rejects an unset value before handing the rest to the same parser.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

} // namespace

int32_t ParseDecimalInt(std::string_view text, std::string_view what) {
    auto fail = [&]() -> int32_t {
        throw NumberFormatError(std::string(what) + " is not a decimal integer: \"" + std::string(text) + "\"");
    };
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && IsBlank(text[end - 1])) {
        --end;
    }
    bool negative = false;
    if (begin < end && (text[begin] == '+' || text[begin] == '-')) {
        negative = text[begin] == '-';
        ++begin;
    }
    // Catches empty text, blanks alone and a lone sign.
    if (begin == end) {
        return fail();
    }
    int64_t value = 0;
    for (size_t i = begin; i < end; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            return fail();
        }
        value = value * 10 + (c - '0');
        // One past the maximum is let through because the sign is applied later: "-2147483648"
        // needs 2147483648 here, while the same digits without a minus fail the range check below.
        // Stopping this early also keeps the 64-bit value from overflowing on long input.
        if (value > static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1) {
            return fail();
        }
    }
    if (negative) {
        value = -value;
    }
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
        return fail();
    }
    return static_cast<int32_t>(value);
}

int32_t ParseDecimalInt(const std::optional<std::string>& text, std::string_view what) {
    if (!text) {
        throw NumberFormatError(std::string(what) + " is not set");
    }
    return ParseDecimalInt(std::string_view(*text), what);
}

} // namespace platform
