#pragma once
// Analytics: named events with parameters, sent to one of several sinks
// (the attribution service, the social network's app events, the cloud's
// own analytics).
//
// On the desktop every sink writes into one AnalyticsJournal, which appends
// each event as a JSON line {"sink","name","params"} to a file in the data
// folder and keeps the events not yet taken, so the driver's "log" can return
// exactly what happened since it last asked. Parameters keep the order they
// were added in. A sink given a user id adds "userId" to its lines; a
// purchase adds "purchase": {"amount","currency"}. Any thread may log.

#include <nlohmann/json_fwd.hpp>

#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

namespace Tamarind::Platform {

class AnalyticsJournal {
public:
    // file: the JSON-lines file; empty keeps the events in memory only.
    explicit AnalyticsJournal(std::filesystem::path file);

    // params must be a JSON object (anything else is recorded as {}); the
    // members of fields, when given, follow them on the line.
    void Record(std::string_view sink, std::string_view name, const nlohmann::ordered_json& params,
                const nlohmann::ordered_json* fields = nullptr);
    // The events since the previous call as an array of
    // {"sink","name","params"}, oldest first.
    nlohmann::json TakeNew();
    // Events recorded in all (taken or not).
    std::size_t Count() const;

    // Events kept for TakeNew when nobody takes them; the oldest go first.
    static constexpr std::size_t MaxPending = 10000;

private:
    std::filesystem::path file;
    mutable std::mutex mutex;
    std::deque<std::string> pending; // each event as its JSON line
    std::size_t count = 0;
    bool writeFailed = false;
};

// One named sink over a journal.
class AnalyticsSink {
public:
    AnalyticsSink(std::string name, AnalyticsJournal& journal) : name(std::move(name)), journal(journal) {}
    const std::string& Name() const { return name; }
    void LogEvent(std::string_view eventName, const nlohmann::ordered_json& params);
    void LogEvent(std::string_view eventName);
    // A purchase of amount in currency (ISO code), with its parameters.
    void LogPurchase(double amount, std::string_view currency, const nlohmann::ordered_json& params);
    // The id this service knows the player by, on every later event; empty
    // sends none.
    void SetUserId(std::string userId);

private:
    std::string UserId() const;

    std::string name;
    AnalyticsJournal& journal;
    mutable std::mutex mutex;
    std::string userId;
};

} // namespace Tamarind::Platform
