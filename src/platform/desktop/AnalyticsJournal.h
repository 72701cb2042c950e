#pragma once
// The desktop's analytics: every sink writes into one AnalyticsJournal, which
// appends each event as a JSON line {"sink","name","params"} to a file in the
// data folder and keeps the events not yet taken, so the driver's "log" can
// return exactly what happened since it last asked. A sink given a user id
// adds "userId" to its lines; a purchase adds "purchase": {"amount",
// "currency"}. Any thread may log.

#include "platform/Analytics.h"

#include <deque>
#include <filesystem>
#include <mutex>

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
class JournalSink final : public AnalyticsSink {
public:
    JournalSink(std::string name, AnalyticsJournal& journal) : name(std::move(name)), journal(journal) {}
    using AnalyticsSink::LogEvent;
    void LogEvent(std::string_view eventName, const nlohmann::ordered_json& params) override;
    void LogPurchase(double amount, std::string_view currency, const nlohmann::ordered_json& params) override;
    void SetUserId(std::string userId) override;

private:
    std::string UserId() const;

    std::string name;
    AnalyticsJournal& journal;
    mutable std::mutex mutex;
    std::string userId;
};

} // namespace Tamarind::Platform
