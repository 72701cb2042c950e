#pragma once
// The crash reporter: non-fatal exceptions, log lines and custom keys that go
// with every later report (as "LastActions" and "DeviceModel"). Any thread
// may call it.

#include <filesystem>
#include <memory>
#include <string_view>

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

// This build's reporter. The desktop keeps every record and appends it as
// one JSON line to file (empty: memory only), timed by clock, which must
// outlive it.
std::unique_ptr<CrashReporter> OpenCrashReporter(std::filesystem::path file, const Engine::Clock& clock);

} // namespace Tamarind::Platform
