/*
 * Keeps one process-wide queue of step names behind a mutex and hands its joined text to the crash
 * reporter after each new step. Log() and LastActions() join the queue in the same way, so both
 * give the same text for the same steps.
 */
#include "core/errors/ActionLogger.h"

#include "engine/Log.h"
#include "platform/CrashReporter.h"
#include "platform/Services.h"

#include <fmt/format.h>

#include <deque>
#include <mutex>

namespace Tamarind {

namespace {
struct Steps {
    std::mutex mutex;
    std::deque<std::string> names;
};
Steps& TheSteps()
{
    static Steps steps;
    return steps;
}
} // namespace

void ActionLogger::Log(std::string_view actionName) noexcept
{
    try {
        std::string joined;
        {
            // The lock ends with this block, so the crash reporter is called without it.
            auto& s = TheSteps();
            std::lock_guard lock(s.mutex);
            s.names.emplace_back(actionName);
            while (s.names.size() > KeptActions) s.names.pop_front();
            // After steps A, B, C and D the queue holds the last three and the text is "B|C|D".
            joined = fmt::format("{}", fmt::join(s.names, "|"));
        }
        if (auto* services = Platform::Services::Current(); services && services->Crash)
            services->Crash->SetCustomKey(CrashKey, joined);
    } catch (const std::exception& e) {
        // Writing to the console may throw as well, and an exception leaving a noexcept function
        // would end the process.
        try {
            Engine::Log::Error("[ActionLogger] Could not record \"{}\": {}", actionName, e.what());
        } catch (...) {}
    } catch (...) {}
}

std::string ActionLogger::LastActions()
{
    auto& s = TheSteps();
    std::lock_guard lock(s.mutex);
    return fmt::format("{}", fmt::join(s.names, "|"));
}

void ActionLogger::Reset()
{
    auto& s = TheSteps();
    std::lock_guard lock(s.mutex);
    s.names.clear();
}

} // namespace Tamarind
