/*
 * Keeps exceptions, log lines and custom keys in memory and appends each as a JSON line to a file.
 * The three recording methods follow one pattern under a single mutex: write the line through
 * Append, then update the memory, dropping the oldest entry of a full list. Custom keys are state
 * that later exceptions copy, so a key must be set before the exception it should describe. The
 * queries return copies taken under the same mutex.
 */
#include "platform/desktop/LocalCrashReporter.h"

#include "engine/Clock.h"
#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Tamarind::Platform {

namespace {
std::int64_t UnixSeconds(const Engine::Clock& clock)
{
    // floor rounds towards the past also before 1970: half a second before the epoch gives -1,
    // where a plain cast would give 0.
    return std::chrono::floor<std::chrono::seconds>(clock.WallNow().time_since_epoch()).count();
}

// Text from other code may be any bytes; the file stays valid JSON.
std::string Dump(const nlohmann::json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }
} // namespace

LocalCrashReporter::LocalCrashReporter(std::filesystem::path file, const Engine::Clock& clock)
    : file(std::move(file)), clock(clock)
{}

// The caller must hold the mutex, which guards writeFailed and keeps lines from different threads
// apart.
void LocalCrashReporter::Append(const std::string& line)
{
    if (file.empty() || writeFailed) return;
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << line << '\n';
    out.flush();
    if (!out) {
        // Reported once only: the reporter must never become the failure.
        writeFailed = true;
        Engine::Log::Warning("The crash report file cannot be written; reports stay in memory.");
    }
}

void LocalCrashReporter::RecordException(std::string_view type, std::string_view message)
{
    CrashReport report{std::string(type), std::string(message), {}, UnixSeconds(clock)};
    std::lock_guard lock(mutex);
    // A copy, so later calls of SetCustomKey do not change this report.
    report.Keys = keys;
    Append(Dump({{"kind", "exception"},
                 {"time", report.Time},
                 {"type", report.Type},
                 {"message", report.Message},
                 {"keys", report.Keys}}));
    // Making room first keeps the list at MaxReports: the 501st report removes the first.
    if (reports.size() >= MaxReports) reports.erase(reports.begin());
    reports.push_back(std::move(report));
}

void LocalCrashReporter::Log(std::string_view line)
{
    std::lock_guard lock(mutex);
    Append(Dump({{"kind", "log"}, {"time", UnixSeconds(clock)}, {"text", line}}));
    if (logLines.size() >= MaxLogLines) logLines.erase(logLines.begin());
    // Memory keeps the original bytes; only the line in the file has invalid UTF-8 replaced.
    logLines.emplace_back(line);
}

void LocalCrashReporter::SetCustomKey(std::string_view key, std::string_view value)
{
    std::lock_guard lock(mutex);
    Append(Dump({{"kind", "key"}, {"time", UnixSeconds(clock)}, {"key", key}, {"value", value}}));
    // A repeated key overwrites its value here, while the file keeps a line for each call.
    keys[std::string(key)] = std::string(value);
}

std::vector<CrashReport> LocalCrashReporter::Reports() const
{
    std::lock_guard lock(mutex);
    return reports;
}

std::optional<std::string> LocalCrashReporter::CustomKey(const std::string& key) const
{
    std::lock_guard lock(mutex);
    auto it = keys.find(key);
    if (it == keys.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> LocalCrashReporter::LogLines() const
{
    std::lock_guard lock(mutex);
    return logLines;
}

std::unique_ptr<CrashReporter> OpenCrashReporter(std::filesystem::path file, const Engine::Clock& clock)
{
    return std::make_unique<LocalCrashReporter>(std::move(file), clock);
}

} // namespace Tamarind::Platform
