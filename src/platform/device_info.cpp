// How device facts are shown: what a platform cannot tell reads as "unknown".
#include "platform/device_info.h"

namespace platform {

std::string_view Trimmed(std::string_view text, std::string_view blanks) {
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

std::string PropertyText(std::string_view value) {
    const std::string_view shown = Trimmed(value);
    return std::string(shown.empty() ? UNKNOWN_PROPERTY : shown);
}

std::string PropertyText(const std::optional<int>& value) {
    return value ? std::to_string(*value) : std::string(UNKNOWN_PROPERTY);
}

} // namespace platform
