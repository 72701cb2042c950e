#pragma once
// The crash reporter: non-fatal exceptions, log lines and custom keys that go
// with every later report (as "LastActions" and "DeviceModel").
//
// The desktop reporter keeps everything in memory for queries and appends
// each record as one JSON line to a file in the data folder. Any thread may
// call it.

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tamarind::Engine {
class Clock;
}

namespace Tamarind::Platform {

class CrashReporter {
public:
    virtual ~CrashReporter() = default;
    // A caught exception: its type name and message.
    virtual void RecordException(std::string_view type, std::string_view message) = 0;
    virtual void Log(std::string_view line) = 0;
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
};

struct CrashReport {
    std::string Type;
    std::string Message;
    std::map<std::string, std::string> Keys; // the custom keys when it was recorded
    std::int64_t Time = 0;                    // Unix seconds
};

class LocalCrashReporter final : public CrashReporter {
public:
    // file: the JSON-lines file; empty keeps everything in memory only.
    LocalCrashReporter(std::filesystem::path file, const Engine::Clock& clock);

    void RecordException(std::string_view type, std::string_view message) override;
    void Log(std::string_view line) override;
    void SetCustomKey(std::string_view key, std::string_view value) override;

    std::vector<CrashReport> Reports() const;
    std::optional<std::string> CustomKey(const std::string& key) const;
    // The latest log lines, oldest first (at most MaxLogLines).
    std::vector<std::string> LogLines() const;

    static constexpr std::size_t MaxLogLines = 200;
    static constexpr std::size_t MaxReports = 500;

private:
    void Append(const std::string& line);

    std::filesystem::path file;
    const Engine::Clock& clock;
    mutable std::mutex mutex;
    std::vector<CrashReport> reports;
    std::map<std::string, std::string> keys;
    std::vector<std::string> logLines;
    bool writeFailed = false;
};

} // namespace Tamarind::Platform
