/*
 * Starts a program with posix_spawn, sends its output to a log file and learns about it by
 * polling: waitpid tells whether it lives, and rereading the log shows what it has said. The
 * process id is the shared state: it is positive while there is a child to reap and -1 afterwards,
 * which lets Running, Stop and the destructor be called in any order. Two free functions help to
 * set a server up, one finding its program and one picking a port.
 */
#include "ChildProcess.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace Tamarind::Bench {

ChildProcess::ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                           const std::filesystem::path& log)
    : log(log)
{
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // Pointers are taken only once the list of words is complete, since growing it could move the
    // strings.
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Truncating matters: WaitForLine reads from the top and would otherwise find a line left by
    // an earlier run.
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Duplicating the descriptor, rather than opening the log twice, gives both streams one file
    // offset, so neither overwrites the other.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    int status = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (status != 0) {
        pid = -1;
        throw std::runtime_error("cannot start " + program.string());
    }
}

ChildProcess::~ChildProcess() { Stop(); }

bool ChildProcess::Running()
{
    if (pid <= 0) return false;
    int status = 0;
    // waitpid returns 0 while the child runs. Once it has been reaped the system may reuse its id,
    // so the id is forgotten at once and Stop cannot signal a stranger.
    if (waitpid(pid, &status, WNOHANG) == pid) {
        pid = -1;
        return false;
    }
    return true;
}

std::string ChildProcess::WaitForLine(const std::string& prefix, std::chrono::milliseconds timeout)
{
    auto deadline = std::chrono::steady_clock::now() + timeout;
    // A child that exits ends the wait early, so a failed start need not use up the timeout.
    while (std::chrono::steady_clock::now() < deadline && Running()) {
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);) {
            if (line.starts_with(prefix)) return line.substr(prefix.size());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return "";
}

// Asks with SIGTERM and polls for up to ten seconds, then sends SIGKILL, which cannot be ignored,
// so the last waitpid may block. Does nothing when the child has already been reaped.
void ChildProcess::Stop()
{
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            pid = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

std::filesystem::path FindProgram(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    for (std::size_t start = 0; start <= dirs.size();) {
        auto colon = dirs.find(':', start);
        auto dir = dirs.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        // Empty PATH entries are passed over, so the current directory is not searched through
        // them.
        if (!dir.empty()) {
            auto candidate = std::filesystem::path(dir) / name;
            if (access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    // Servers are often installed in /usr/sbin, which an ordinary user's PATH may leave out.
    for (const char* dir : {"/usr/sbin", "/usr/bin"}) {
        auto candidate = std::filesystem::path(dir) / name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

unsigned short FreeLoopbackPort()
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("no socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is still zero from the initialiser, which makes the kernel choose a free one;
    // getsockname then reads it back.
    socklen_t size = sizeof address;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        close(fd);
        throw std::runtime_error("cannot bind a loopback port");
    }
    close(fd);
    return ntohs(address.sin_port);
}

} // namespace Tamarind::Bench
