// UTF-8 code point walking.
#include "platform/utf8.h"

namespace platform {

std::string_view NextCodePoint(std::string_view text, size_t& offset) {
    if (offset >= text.size()) {
        return {};
    }
    const auto lead = static_cast<unsigned char>(text[offset]);
    size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    }
    if (length > 1) {
        if (offset + length > text.size()) {
            length = 1;
        } else {
            for (size_t i = 1; i < length; ++i) {
                if ((static_cast<unsigned char>(text[offset + i]) & 0xC0) != 0x80) {
                    length = 1;
                    break;
                }
            }
        }
    }
    const std::string_view character = text.substr(offset, length);
    offset += length;
    return character;
}

size_t CodePointCount(std::string_view text) {
    size_t count = 0;
    for (size_t offset = 0; offset < text.size(); ++count) {
        NextCodePoint(text, offset);
    }
    return count;
}

} // namespace platform
