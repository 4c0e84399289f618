// Walking UTF-8 texts by code point: a grid's "character at position k" is its k-th code point.
#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// The code point starting at byte `offset` (as its UTF-8 bytes) and moves `offset` past it.
// A byte that starts no valid sequence counts as one character on its own.
std::string_view NextCodePoint(std::string_view text, size_t& offset);

// Number of code points, by the same rule.
size_t CodePointCount(std::string_view text);

} // namespace platform
