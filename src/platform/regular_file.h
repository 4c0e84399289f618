// Reading a whole file only when it is a regular file of bounded size: a folder, FIFO or device
// given as a puzzle or catalogue path gets a clear error instead of a hang or an endless read.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace platform {

// The largest puzzle or catalogue file the game reads.
inline constexpr size_t MAX_TEXT_FILE_BYTES = size_t{64} * 1024 * 1024;

// Reads `file` into `bytes`. False when it cannot be used, with `why` saying what is wrong with
// it, to follow the file's name ("is a FIFO (named pipe), not a regular file", "is too large: ...",
// "cannot be read (...)"); `bytes` is then left empty.
bool ReadRegularFile(const std::filesystem::path& file, size_t limit, std::string& bytes, std::string& why);

// Names the kind of a file system object that is not a regular file ("a folder", "a FIFO", ...).
std::string DescribeFileKind(unsigned mode);

} // namespace platform
