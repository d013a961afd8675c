/*
 * Starts game_driver as a process of its own and exchanges lines with it over a socket pair that
 * serves as its standard input and output. command() sends a line and gathers the reply up to "ok"
 * or an error, while post() only sends, so the reply to a posted line is still there for the next
 * read. Closing the channel ends the child's input, which lets the destructor wait for its exit.
 */
#include "driver/child_game.h"

#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <utility>

namespace kestrava {
namespace {

std::vector<std::string> argumentsFor(const GameOptions& options) {
    // The link leads to the running test program, so game_driver must lie in the same folder.
    std::vector<std::string> arguments{std::filesystem::read_symlink("/proc/self/exe").replace_filename("game_driver"),
                                       "--data=" + options.dataFolder, fmt::format("--seed={}", options.seed),
                                       fmt::format("--speed={}", options.speed),
                                       fmt::format("--silence={}", options.silenceLimit)};
    if (const auto size = options.windowSize) arguments.push_back(fmt::format("--size={}x{}", size->x, size->y));
    if (!options.server.empty()) arguments.push_back("--server=" + options.server);
    if (!options.trustedCertificate.empty()) arguments.push_back("--trust=" + options.trustedCertificate);
    if (options.developer) arguments.emplace_back("--developer");
    return arguments;
}

} // namespace

ChildGame::ChildGame(const GameOptions& options) {
    std::vector<std::string> arguments = argumentsFor(options);
    // posix_spawn takes a list of writable strings ended by a null pointer. These point into
    // `arguments`, which must not change before the spawn.
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    std::array<int, 2> ends{};
    // The close-on-exec flag keeps these ends out of every started process except for the copies
    // that dup2 makes. Otherwise a second child could hold the first one's channel open, and its
    // closing would go unnoticed.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0)
        throw GameError("no socket for game_driver");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO}) posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
    const int error = posix_spawn(&process, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process kept the child's end open, read() would not report the end of a child
    // that had died.
    close(ends[1]);
    channel = ends[0];
    if (error == 0) return;
    // The destructor does not run when the constructor throws, so the channel is closed here.
    close(channel);
    throw GameError("cannot start " + arguments[0]);
}

ChildGame::~ChildGame() {
    // Must come before the wait: the child reads commands until its input ends, so waiting first
    // could last for ever.
    close(channel);
    // kill() has already waited and left 0, for which waitpid would wait for any child of the
    // process group.
    if (process != 0) waitpid(process, nullptr, 0);
}

void ChildGame::post(const std::string& line) {
    const std::string sent = line + '\n';
    // Without MSG_NOSIGNAL, writing to a child that has ended would raise SIGPIPE and end the test
    // program instead of giving an error.
    if (send(channel, sent.data(), sent.size(), MSG_NOSIGNAL) < 0) throw GameError("the game's process has ended");
}

std::string ChildGame::command(const std::string& line) {
    post(line);
    std::string answer;
    for (std::string reply = readLine(); reply != "ok"; reply = readLine()) {
        if (reply.starts_with("error: ")) throw GameError(reply.substr(reply.find(' ') + 1));
        answer += reply + '\n';
    }
    return answer;
}

void ChildGame::kill() {
    if (process == 0) return;
    ::kill(process, SIGKILL);
    waitpid(std::exchange(process, 0), nullptr, 0);
}

// One read may bring part of a line or several lines. What follows the first newline stays in
// `received` for the next call: "ok\nab" gives "ok" and keeps "ab".
std::string ChildGame::readLine() {
    while (received.find('\n') == std::string::npos) {
        std::array<char, 4096> buffer;
        const ssize_t count = read(channel, buffer.data(), buffer.size());
        if (count <= 0) throw GameError("the game's process has ended");
        received.append(buffer.data(), static_cast<std::size_t>(count));
    }
    std::string line = received.substr(0, received.find('\n'));
    received.erase(0, line.size() + 1);
    return line;
}

} // namespace kestrava
