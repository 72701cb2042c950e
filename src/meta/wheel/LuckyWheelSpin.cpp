/*
 * Works out where a turn of the wheel ends and stores what it pays, keeping no state of its own. A
 * drawn place leads to an end angle through MaxAngle, and Travel turns that into the distance from
 * the wheel's present angle.
 */
#include "meta/wheel/LuckyWheelSpin.h"

#include "core/common/EnumerableExtensions.h"
#include "core/economy/FreeGoldConfig.h"
#include "core/economy/WalletStore.h"
#include "core/storage/LS.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <ranges>

namespace Tamarind::UI {

int LuckyWheelSpin::RewardGold(const SpinnerReward& reward) { return std::max(MinRewardGold, reward.Value()); }

std::size_t LuckyWheelSpin::Draw(const std::vector<SpinnerReward>& rewards)
{
    auto places = std::views::iota(std::size_t{0}, rewards.size());
    return Extensions::RandomElementByWeight(places, [&](std::size_t i) { return rewards[i].Probability(); });
}

float LuckyWheelSpin::MaxAngle(int wheelIndex, float anglePerItem)
{
    return -(TurnDegrees - anglePerItem * static_cast<float>(wheelIndex));
}

float LuckyWheelSpin::Normalised(float degrees)
{
    // fmod keeps the sign of its input, so -30 stays -30 and needs the added turn to become 330.
    float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360.0f : d;
}

float LuckyWheelSpin::Travel(float currentAngle, float maxAngle)
{
    // From 40 degrees to index 3 at 30 a slot, maxAngle is -1710 and the travel -1735; the wheel
    // ends at -1695, which is 105, or 15 + 3 x 30.
    return maxAngle - (Normalised(currentAngle) - StopOffset);
}

int LuckyWheelSpin::Commit(const SpinnerReward& reward)
{
    int gold = RewardGold(reward);
    LS::WriteTogether([gold] {
        FreeGoldConfig::IncreaseSpinCount();
        WalletStore::AddGold(gold);
    });
    return gold;
}

std::string LuckyWheelSpin::TimeLeft(DateTime now, DateTime renewal)
{
    std::int64_t seconds = std::max<std::int64_t>(0, (renewal.Ticks() - now.Ticks()) / DateTime::TicksPerSecond);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

} // namespace Tamarind::UI
