#include "platform/Analytics.h"

#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Tamarind::Platform {

AnalyticsJournal::AnalyticsJournal(std::filesystem::path file) : file(std::move(file)) {}

void AnalyticsJournal::Record(std::string_view sink, std::string_view name, const nlohmann::json& params)
{
    nlohmann::json event = {
        {"sink", sink}, {"name", name}, {"params", params.is_object() ? params : nlohmann::json::object()}};
    std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::lock_guard lock(mutex);
    ++count;
    if (!file.empty() && !writeFailed) {
        std::ofstream out(file, std::ios::app | std::ios::binary);
        out << line << '\n';
        out.flush();
        if (!out) {
            writeFailed = true;
            Engine::Log::Warning("The analytics file cannot be written; events stay in memory.");
        }
    }
    if (pending.size() >= MaxPending) pending.pop_front();
    pending.push_back(std::move(line));
}

nlohmann::json AnalyticsJournal::TakeNew()
{
    std::deque<std::string> taken;
    {
        std::lock_guard lock(mutex);
        taken.swap(pending);
    }
    auto out = nlohmann::json::array();
    for (auto& line : taken) out.push_back(nlohmann::json::parse(line));
    return out;
}

std::size_t AnalyticsJournal::Count() const
{
    std::lock_guard lock(mutex);
    return count;
}

void AnalyticsSink::LogEvent(std::string_view eventName, const nlohmann::json& params)
{
    journal.Record(name, eventName, params);
}

void AnalyticsSink::LogEvent(std::string_view eventName) { journal.Record(name, eventName, nlohmann::json::object()); }

} // namespace Tamarind::Platform
