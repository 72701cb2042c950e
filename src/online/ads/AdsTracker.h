#pragma once
// AdsTracker: the tally of videos shown and what they are estimated to
// have earned, for the analytics events. The counts run since the last
// Flush(); the two totals are stored, so they survive a restart until the
// social network's revenue event takes them (FlushFacebook()).

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Tamarind::Services {

class AdsTracker {
public:
    static inline int BannerCount = 0;
    static inline int IntersititialCount = 0;
    static inline int RewardedCount = 0;
    static inline float TotalEarnedMoney = 0;
    static inline float AdCount = 0;

    // Ads counted before the ad events are sent, unless the configuration
    // says otherwise (OnlineHooks::FlushAdCountSetting).
    static constexpr int DefaultFlushAdCount = 7;

    // count videos at an estimated revenue of ecpm per thousand views.
    static void AdShown(float count, float ecpm);
    // "inter_count", "rewarded_count", "banner_count"; the counts go back to 0.
    static std::vector<std::pair<std::string, int>> Flush();
    static bool ShouldFlushFacebook();
    static void FlushFacebook();
    // The stored totals, read at start-up.
    static void Restore();
};

} // namespace Tamarind::Services
