#pragma once
// AdsTracking: adds the ad counts since the last event ("inter_count",
// "rewarded_count", "banner_count") to an event's table; each count goes
// back to 0 once added, and a key the table already has is overwritten.

#include <nlohmann/json_fwd.hpp>

namespace Tamarind::Services {

class AdsTracking {
public:
    static void AddAdData(nlohmann::ordered_json& table);
};

} // namespace Tamarind::Services
