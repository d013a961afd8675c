// A folder of a test's own, removed with everything in it when the test ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace kestrava {

class TemporaryFolder {
public:
    TemporaryFolder() : location(std::filesystem::temp_directory_path() / "kestrava-XXXXXX") {
        if (!mkdtemp(location.data())) throw std::runtime_error("cannot make " + location);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(location, ignored);
    }

    const std::string& path() const { return location; }

private:
    std::string location;
};

} // namespace kestrava
