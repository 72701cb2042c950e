/*
 * Keeps the tallies in static members and writes the two totals to storage whenever they change.
 * Restore has to run before the first AdShown, which overwrites the stored totals with those in
 * memory.
 */
#include "online/ads/AdsTracker.h"

#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "online/OnlineHooks.h"

namespace Tamarind::Services {

// With an ecpm of 500, one call adds 500 * 0.001 * 0.01 = 0.005 to the revenue total.
void AdsTracker::AdShown(float count, float ecpm)
{
    AdCount += count;
    // Revenue per view, in the currency unit the revenue event reports.
    TotalEarnedMoney += ecpm * 0.001f * 0.01f;
    LS::Set(SKe::AdCount, AdCount);
    LS::Set(SKe::TotalEarnedMoney, TotalEarnedMoney);
}

std::vector<std::pair<std::string, int>> AdsTracker::Flush()
{
    // Copied before the reset below, so the caller gets the old values.
    std::vector<std::pair<std::string, int>> counts{
        {"inter_count", IntersititialCount}, {"rewarded_count", RewardedCount}, {"banner_count", BannerCount}};
    IntersititialCount = RewardedCount = BannerCount = 0;
    return counts;
}

bool AdsTracker::ShouldFlushFacebook()
{
    const auto& setting = OnlineHooks::Current().FlushAdCountSetting;
    // The hook may be unset; the default of 7 then applies, so a count of 6 gives false and 7
    // gives true.
    return AdCount >= static_cast<float>(setting ? setting() : DefaultFlushAdCount);
}

void AdsTracker::FlushFacebook()
{
    AdCount = 0;
    TotalEarnedMoney = 0;
    LS::Set(SKe::AdCount, AdCount);
    LS::Set(SKe::TotalEarnedMoney, TotalEarnedMoney);
}

void AdsTracker::Restore()
{
    TotalEarnedMoney = LS::Get(SKe::TotalEarnedMoney);
    AdCount = LS::Get(SKe::AdCount);
}

} // namespace Tamarind::Services
