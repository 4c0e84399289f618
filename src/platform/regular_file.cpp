// Bounded reads of regular files.
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {

namespace {

// Closes the descriptor on every way out.
class Descriptor {
public:
    // Takes ownership of the descriptor. A negative value from a failed open is accepted and never
    // closed.
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) {
            close(m_fd);
        }
    }
    // A copy would close the same descriptor number twice, perhaps after it had been reused for
    // another file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

// Uses megabytes only when the division is exact: 67108864 gives "64 MB", but 1572864 stays
// "1572864 bytes".
std::string InMegabytes(size_t bytes) {
    constexpr size_t MEGABYTE = 1024 * 1024;
    return bytes % MEGABYTE == 0 ? std::to_string(bytes / MEGABYTE) + " MB"
                                 : std::to_string(bytes) + " bytes";
}

} // namespace

std::string DescribeFileKind(unsigned mode) {
    // The mask strips the permission bits, so a folder with mode 040755 compares equal to S_IFDIR.
    switch (mode & S_IFMT) {
    case S_IFREG:
        return "a regular file";
    case S_IFDIR:
        return "a folder";
    case S_IFIFO:
        return "a FIFO (named pipe)";
    case S_IFCHR:
        return "a character device";
    case S_IFBLK:
        return "a block device";
    case S_IFSOCK:
        return "a socket";
    case S_IFLNK:
        return "a symbolic link";
    default:
        return "not a regular file";
    }
}

bool ReadRegularFile(const std::filesystem::path& file, size_t limit, std::string& bytes, std::string& why) {
    bytes.clear();
    // Looked at before opening: opening a FIFO waits for a writer, and a device may do anything.
    struct stat before {};
    // stat follows symbolic links, so a link to a regular file is accepted.
    if (stat(file.c_str(), &before) != 0) {
        why = std::string("cannot be read (") + std::strerror(errno) + ")";
        return false;
    }
    if (!S_ISREG(before.st_mode)) {
        why = "is " + DescribeFileKind(before.st_mode) + ", not a regular file";
        return false;
    }
    // Non-blocking, in case the path was swapped for a FIFO since the look above.
    const Descriptor fd(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.Get() < 0) {
        why = std::string("cannot be read (") + std::strerror(errno) + ")";
        return false;
    }
    // Asks about the object actually opened, which need not be the one the path named a moment
    // ago.
    struct stat opened {};
    if (fstat(fd.Get(), &opened) != 0 || !S_ISREG(opened.st_mode)) {
        why = "is " + DescribeFileKind(opened.st_mode) + ", not a regular file";
        return false;
    }
    if (static_cast<unsigned long long>(opened.st_size) > limit) {
        why = "is too large: " + std::to_string(opened.st_size) + " bytes, more than the limit of " +
              InMegabytes(limit);
        return false;
    }
    std::string read;
    // The reported size is only a first guess. The loop below reads until end of file, so a file
    // that reports 0 bytes but has content is still read.
    read.resize(static_cast<size_t>(opened.st_size));
    size_t filled = 0;
    // The file may grow while it is read; one byte past the limit is enough to tell.
    for (;;) {
        if (filled == read.size()) {
            // A buffer of more than `limit` bytes that is completely full proves the file is too
            // large.
            if (read.size() > limit) {
                why = "is too large: more than the limit of " + InMegabytes(limit);
                return false;
            }
            // Even an exact first guess grows once, to make room for the read that finds the end:
            // a 100-byte file fills 100 bytes, grows to 4096, then gets 0. The cap keeps memory
            // use to one byte past the limit.
            read.resize(std::min(limit + 1, std::max<size_t>(read.size() * 2, 4096)));
        }
        const ssize_t got = ::read(fd.Get(), read.data() + filled, read.size() - filled);
        if (got < 0) {
            // A signal interrupted the call before any data arrived, so the same read is tried
            // again.
            if (errno == EINTR) {
                continue;
            }
            why = std::string("cannot be read (") + std::strerror(errno) + ")";
            return false;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<size_t>(got);
    }
    // Cuts off the unused tail left by growing the buffer.
    read.resize(filled);
    if (read.size() > limit) {
        why = "is too large: more than the limit of " + InMegabytes(limit);
        return false;
    }
    // The caller's string is filled only here, so a failure part way through leaves it empty.
    bytes = std::move(read);
    return true;
}

} // namespace platform
