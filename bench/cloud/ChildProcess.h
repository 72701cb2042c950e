#pragma once
// A server the benchmark starts for itself: its output goes to a log file,
// and it is stopped (terminated, then killed if it lingers) when the object
// goes, so a run never leaves one behind.

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace Tamarind::Bench {

class ChildProcess {
public:
    // Throws std::runtime_error when the program cannot be started.
    ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                 const std::filesystem::path& log);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Running();
    // Waits (at most timeout) for a line of the log that starts with prefix;
    // returns the rest of that line, or "" when it did not come.
    std::string WaitForLine(const std::string& prefix, std::chrono::milliseconds timeout);
    void Stop();

private:
    int pid = -1;
    std::filesystem::path log;
};

// The full path of a program found on PATH, or empty.
std::filesystem::path FindProgram(const std::string& name);
// A loopback TCP port that was free a moment ago.
unsigned short FreeLoopbackPort();

} // namespace Tamarind::Bench
