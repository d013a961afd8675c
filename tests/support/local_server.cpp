#include "support/local_server.h"

#include "platform/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>
#include <utility>

namespace kestrava {
namespace {

constexpr int startLimitMilliseconds = 60'000;

pid_t launch(std::vector<std::string> command, int output) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a process");
    if (child > 0) return child;
    // A test that crashes leaves no server behind.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(output, STDOUT_FILENO);
    execv(arguments[0], arguments.data());
    _exit(EXIT_FAILURE);
}

std::string readLine(int input) {
    std::string line;
    pollfd waiting{.fd = input, .events = POLLIN};
    for (char letter = 0;
         poll(&waiting, 1, startLimitMilliseconds) > 0 && read(input, &letter, 1) == 1 && letter != '\n';)
        line += letter;
    return line;
}

} // namespace

LocalServer::LocalServer(std::vector<std::string> options) {
    restart(std::move(options));
}

void LocalServer::kill() {
    if (process == 0) return;
    ::kill(process, SIGKILL);
    waitpid(std::exchange(process, 0), nullptr, 0);
}

void LocalServer::restart(std::vector<std::string> options) {
    kill();
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("kestrava_server");
    options.insert(options.begin(), {program.string(), "--quiet", "--data", dataFolder(), "--accounts-port",
                                     std::to_string(accounts), "--rooms-port", std::to_string(rooms)});
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    process = launch(std::move(options), ends[1]);
    close(ends[1]);
    const std::string greeting = readLine(ends[0]);
    close(ends[0]);

    if (std::sscanf(greeting.c_str(), "Serving on %*s accounts port %hu, rooms port %hu", &accounts, &rooms) != 2) {
        kill();
        throw std::runtime_error(program.string() + " did not start");
    }
}

void LocalServer::setFrozen(bool frozen) {
    if (process != 0) ::kill(process, frozen ? SIGSTOP : SIGCONT);
}

std::string LocalServer::address() const {
    return fmt::format("127.0.0.1:{}:{}", accounts, rooms);
}

std::optional<std::string> LocalServer::latestCode(const std::string& email) const {
    std::set<std::filesystem::path, std::greater<>> newestFirst;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder() + "/outbox")) {
        if (entry.path().extension() == ".txt") newestFirst.insert(entry.path());
    }
    for (const auto& path : newestFirst) {
        const std::string letter = readWholeFile(path).value_or("");
        if (letter.starts_with("To: " + email + "\n")) return letter.substr(letter.find("\n\n") + 2, 6);
    }
    return std::nullopt;
}

} // namespace kestrava
