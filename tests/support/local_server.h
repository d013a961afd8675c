// The real kestrava_server as a child process, on free loopback ports, with a data folder of its own.
#pragma once

#include "support/temporary_folder.h"

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace kestrava {

class LocalServer {
public:
    // Returns once it serves. The options are those of its command line: {"--access-token-seconds", "1"}.
    explicit LocalServer(std::vector<std::string> options = {});
    ~LocalServer() { kill(); }

    // As a crash would.
    void kill();
    // Kills it if need be, and starts it on the same ports and data, with these options in place of the earlier ones.
    void restart(std::vector<std::string> options = {});
    // A frozen server takes connections and says nothing.
    void setFrozen(bool frozen);

    std::uint16_t accountsPort() const { return accounts; }
    std::uint16_t roomsPort() const { return rooms; }
    // For the game's --server and --trust.
    std::string address() const;
    std::string certificate() const { return dataFolder() + "/certificate.pem"; }
    const std::string& dataFolder() const { return folder.path(); }
    pid_t processId() const { return process; }

    // The code of the newest letter to that address.
    std::optional<std::string> latestCode(const std::string& email) const;

private:
    TemporaryFolder folder;
    pid_t process = 0;
    std::uint16_t accounts = 0;
    std::uint16_t rooms = 0;
};

} // namespace kestrava
