// The certificate a server makes for itself when it is given none.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kestrava::server {

struct CertificateFiles {
    std::filesystem::path certificate;
    std::filesystem::path key;
};

// Loopback, and for any other listening address also this machine's name and the addresses meant by it.
std::vector<std::string> namesOfThisMachine(const std::string& listenAddress);

// The self-signed certificate in the folder. It is made anew only when it is missing, has expired or lacks one of the
// names (host names or IP addresses), as players hold copies of it.
CertificateFiles ownCertificate(const std::filesystem::path& folder, const std::vector<std::string>& names);

} // namespace kestrava::server
