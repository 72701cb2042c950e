/*
 * Records analytics events as JSON lines, in a file and in a bounded queue that TakeNew empties. A
 * JournalSink adds its user id and any purchase data as extra fields, then calls Record on the
 * journal it shares with other sinks. The sink's mutex guards only its user id and is released
 * before the journal's is taken, so the two are not held together.
 */
#include "platform/desktop/AnalyticsJournal.h"

#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Tamarind::Platform {

AnalyticsJournal::AnalyticsJournal(std::filesystem::path file) : file(std::move(file)) {}

void AnalyticsJournal::Record(std::string_view sink, std::string_view name, const nlohmann::ordered_json& params,
                              const nlohmann::ordered_json* fields)
{
    nlohmann::ordered_json event = {
        {"sink", sink}, {"name", name}, {"params", params.is_object() ? params : nlohmann::ordered_json::object()}};
    // Assigning by key means that a field named like an existing member, such as "name", replaces
    // its value.
    if (fields && fields->is_object())
        for (auto& [key, value] : fields->items()) event[key] = value;
    // Serialised before locking to keep the lock short. Invalid UTF-8 is replaced instead of
    // throwing, and line breaks inside strings are escaped, so an event stays on one line.
    std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::lock_guard lock(mutex);
    ++count;
    if (!file.empty() && !writeFailed) {
        std::ofstream out(file, std::ios::app | std::ios::binary);
        out << line << '\n';
        out.flush();
        if (!out) {
            // The flag is not cleared again: after one failure later events skip the file, and the
            // warning is not repeated.
            writeFailed = true;
            Engine::Log::Warning("The analytics file cannot be written; events stay in memory.");
        }
    }
    // Trimming before the push caps the queue at MaxPending: event 10001 pushes out the first,
    // while count still reads 10001.
    if (pending.size() >= MaxPending) pending.pop_front();
    pending.push_back(std::move(line));
}

nlohmann::json AnalyticsJournal::TakeNew()
{
    std::deque<std::string> taken;
    {
        std::lock_guard lock(mutex);
        // Swapping hands each event to one caller only and leaves the parsing outside the lock, so
        // loggers do not wait for it.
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

namespace {
nlohmann::ordered_json UserFields(const std::string& userId)
{
    auto fields = nlohmann::ordered_json::object();
    // An empty id leaves the field out, so setting an empty id stops the tagging.
    if (!userId.empty()) fields["userId"] = userId;
    return fields;
}
} // namespace

void JournalSink::LogEvent(std::string_view eventName, const nlohmann::ordered_json& params)
{
    auto fields = UserFields(UserId());
    journal.Record(name, eventName, params, &fields);
}

void JournalSink::LogPurchase(double amount, std::string_view currency, const nlohmann::ordered_json& params)
{
    auto fields = UserFields(UserId());
    fields["purchase"] = {{"amount", amount}, {"currency", currency}};
    journal.Record(name, "purchase", params, &fields);
}

void JournalSink::SetUserId(std::string id)
{
    std::lock_guard lock(mutex);
    userId = std::move(id);
}

std::string JournalSink::UserId() const
{
    std::lock_guard lock(mutex);
    return userId;
}

// The sink keeps a reference, so the journal must outlive it.
std::unique_ptr<AnalyticsSink> OpenAnalyticsSink(std::string name, AnalyticsJournal& journal)
{
    return std::make_unique<JournalSink>(std::move(name), journal);
}

} // namespace Tamarind::Platform
