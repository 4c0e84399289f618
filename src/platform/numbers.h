// The one rule for reading numbers out of puzzle data and settings.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

class NumberFormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Optional surrounding white space, optional sign, ASCII digits, 32-bit range.
// Anything else, an unset value included, throws NumberFormatError naming `what`.
int32_t ParseDecimalInt(const std::optional<std::string>& text, std::string_view what);
int32_t ParseDecimalInt(std::string_view text, std::string_view what);
// A plain string or literal would fit both overloads above.
inline int32_t ParseDecimalInt(const std::string& text, std::string_view what) {
    return ParseDecimalInt(std::string_view(text), what);
}
inline int32_t ParseDecimalInt(const char* text, std::string_view what) {
    return ParseDecimalInt(std::string_view(text), what);
}

} // namespace platform
