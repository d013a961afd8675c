// Serves the account service over HTTPS, as JSON.
#pragma once

#include "accounts/certificate.h"

#include <cstdint>
#include <memory>
#include <thread>

namespace httplib {
class SSLServer;
}

namespace kestrava::server {

class AccountService;

// Serves on threads of its own for as long as it exists.
class RestHost {
public:
    // Port 0 takes a free one. Throws when the certificate is unusable or the address cannot be listened on.
    RestHost(AccountService& accounts, const CertificateFiles& files, const std::string& address, std::uint16_t port);
    ~RestHost();

    std::uint16_t port() const { return boundPort; }

private:
    std::unique_ptr<httplib::SSLServer> server;
    std::uint16_t boundPort = 0;
    std::jthread listener;
};

} // namespace kestrava::server
