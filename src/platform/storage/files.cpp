/*
 * Wraps the POSIX calls for reading and replacing a file in one go. Both functions hold their
 * descriptor in an OpenFile, which closes it on every way out, and both carry on when a signal
 * interrupts a call.
 */
#include "platform/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <system_error>

namespace kestrava {
namespace {

class OpenFile {
public:
    // The mode applies only when the call creates the file. A failed open leaves a negative
    // descriptor, which the caller must check.
    OpenFile(const std::string& path, int flags) : descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor >= 0) ::close(descriptor);
    }

    const int descriptor;
};

// A write may take only some of the bytes, so the rest is offered again until none are left.
bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

// Read straight into a string of the file's size, and one byte more to meet its end; a file that grows meanwhile is
// read to its end all the same.
std::optional<std::string> readWholeFile(const std::string& path) {
    const OpenFile file(path, O_RDONLY);
    if (file.descriptor < 0) return {};
    struct stat status {};
    const bool sized = ::fstat(file.descriptor, &status) == 0 && status.st_size > 0;
    // For a file of 100 bytes the buffer has 101: the first read can fill 100, and the next has
    // room to return 0 at the end. When no size is known, it starts at 65536.
    std::string bytes(sized ? static_cast<std::size_t>(status.st_size) + 1 : std::size_t{65536}, '\0');
    std::size_t filled = 0;
    for (;;) {
        // A read into no space would return 0 and pass for the end of the file.
        if (filled == bytes.size()) bytes.resize(2 * bytes.size());
        const ssize_t count = ::read(file.descriptor, bytes.data() + filled, bytes.size() - filled);
        if (count == 0) break;
        if (count < 0 && errno != EINTR) return {};
        if (count > 0) filled += static_cast<std::size_t>(count);
    }
    bytes.resize(filled);
    return bytes;
}

void replaceWholeFile(const std::string& path, std::string_view bytes) {
    const std::string draft = path + ".new";
    const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
    // The sync must come before the rename, or after a crash the name could stand for content that
    // never reached the disk.
    if (file.descriptor < 0 || !writeAll(file.descriptor, bytes) || ::fdatasync(file.descriptor) != 0 ||
        std::rename(draft.c_str(), path.c_str()) != 0) {
        // Kept first, because unlink may overwrite errno.
        const int reason = errno;
        ::unlink(draft.c_str());
        throw std::system_error(reason, std::generic_category(), path);
    }
}

} // namespace kestrava
