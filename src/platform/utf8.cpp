// UTF-8 code point walking.
#include "platform/utf8.h"

namespace platform {

// Steps through UTF-8 by letting the lead byte propose a length and cutting it back to 1 when a
// later byte is missing or wrong, so each step inside the text advances and counting ends.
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
        // Checked before the later bytes are read, which would otherwise run past the end of the
        // view.
        if (offset + length > text.size()) {
            length = 1;
        } else {
            // The second byte's range also rules out overlong forms, surrogate halves and code
            // points past U+10FFFF.
            unsigned char low = 0x80;
            unsigned char high = 0xBF;
            if (lead == 0xE0) {
                low = 0xA0;
            } else if (lead == 0xED) {
                high = 0x9F;
            } else if (lead == 0xF0) {
                low = 0x90;
            } else if (lead == 0xF4) {
                high = 0x8F;
            }
            const auto second = static_cast<unsigned char>(text[offset + 1]);
            // E0 80 80 fails here, as 80 is below A0; each 80 is then no lead byte either, so the
            // three bytes count as three characters.
            if (second < low || second > high) {
                length = 1;
            }
            // After a refused second byte `length` is 1 and this loop does not run.
            for (size_t i = 2; i < length; ++i) {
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
