// Serves the account service over HTTPS, as JSON.
#pragma once

#include "accounts/https_server.h"

namespace kestrava::server {

class AccountService;

// Serves on threads of its own for as long as it exists.
class RestHost {
public:
    // Port 0 takes a free one. Throws when the certificate is unusable or the address cannot be listened on.
    RestHost(AccountService& accounts, const CertificateFiles& files, const std::string& address, std::uint16_t port,
             HttpsLimits limits = {});

    std::uint16_t port() const { return server.port(); }

private:
    HttpsServer server;
};

} // namespace kestrava::server
