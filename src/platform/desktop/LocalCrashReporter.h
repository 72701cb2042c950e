#pragma once
// The desktop's crash reporter: everything in memory for queries, and each
// record appended as one JSON line to a file in the data folder. A file that
// cannot be written is reported once and the records stay in memory.

#include "platform/CrashReporter.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Tamarind::Platform {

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
