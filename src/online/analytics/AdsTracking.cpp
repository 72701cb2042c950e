/*
 * Copies the name and count pairs that AdsTracker::Flush returns into an event's table.
 */
#include "online/analytics/AdsTracking.h"

#include "online/ads/AdsTracker.h"

#include <nlohmann/json.hpp>

namespace Tamarind::Services {

void AdsTracking::AddAdData(nlohmann::ordered_json& table)
{
    for (auto& [name, count] : AdsTracker::Flush()) table[name] = count;
}

} // namespace Tamarind::Services
