#include "platform/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <system_error>

namespace kestrava {
namespace {

class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor >= 0) ::close(descriptor);
    }

    const int descriptor;
};

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

std::optional<std::string> readWholeFile(const std::string& path) {
    const OpenFile file(path, O_RDONLY);
    if (file.descriptor < 0) return {};
    std::string bytes;
    char block[65536];
    while (const ssize_t count = ::read(file.descriptor, block, sizeof block)) {
        if (count < 0 && errno != EINTR) return {};
        if (count > 0) bytes.append(block, static_cast<std::size_t>(count));
    }
    return bytes;
}

void replaceWholeFile(const std::string& path, std::string_view bytes) {
    const std::string draft = path + ".new";
    const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
    if (file.descriptor < 0 || !writeAll(file.descriptor, bytes) || ::fdatasync(file.descriptor) != 0 ||
        std::rename(draft.c_str(), path.c_str()) != 0) {
        const int reason = errno;
        ::unlink(draft.c_str());
        throw std::system_error(reason, std::generic_category(), path);
    }
}

} // namespace kestrava
