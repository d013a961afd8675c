// Stands in for e-mail: each letter becomes a text file in a folder and a line on the terminal.
#pragma once

#include <filesystem>
#include <string>

namespace kestrava::server {

struct Letter {
    std::string to;
    std::string subject;
    std::string code;
    // Said after the code, if anything.
    std::string note;
};

// Files are named by the time and a count, never by anything a client sent, and sort oldest first.
// Not for several threads at once.
class Outbox {
public:
    Outbox(std::filesystem::path folder, bool showsOnTerminal);

    void post(const Letter& letter);

private:
    std::filesystem::path folder;
    bool showsOnTerminal;
    int letterCount = 0;
};

} // namespace kestrava::server
