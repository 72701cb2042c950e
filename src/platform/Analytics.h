#pragma once
// Analytics: named events with parameters, sent to one of several sinks
// (the attribution service, the social network's app events, the cloud's
// own analytics). Parameters keep the order they were added in. Any thread
// may log.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace Tamarind::Platform {

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void LogEvent(std::string_view eventName, const nlohmann::ordered_json& params) = 0;
    void LogEvent(std::string_view eventName);
    // A purchase of amount in currency (ISO code), with its parameters.
    virtual void LogPurchase(double amount, std::string_view currency, const nlohmann::ordered_json& params) = 0;
    // The id this service knows the player by, on every later event; empty
    // sends none.
    virtual void SetUserId(std::string userId) = 0;
};

// Where the desktop's sinks write (platform/desktop/AnalyticsJournal.h).
class AnalyticsJournal;

// This build's sink of the service called name. On the desktop every sink
// writes into the one journal, which must outlive it.
std::unique_ptr<AnalyticsSink> OpenAnalyticsSink(std::string name, AnalyticsJournal& journal);

} // namespace Tamarind::Platform
