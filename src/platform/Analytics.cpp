/*
 * Forwards an event without parameters as one with an empty object.
 */
#include "platform/Analytics.h"

#include <nlohmann/json.hpp>

namespace Tamarind::Platform {

void AnalyticsSink::LogEvent(std::string_view eventName) { LogEvent(eventName, nlohmann::ordered_json::object()); }

} // namespace Tamarind::Platform
