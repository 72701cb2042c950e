#pragma once
// One economy profile: every gold amount of the game that changes from one
// levelset's economy to another. A profile is a set of constants; reads of a
// list, map or wheel build a fresh collection, so a caller may edit what it
// gets without touching the profile.
//
// Some values are kept although nothing pays them yet (the country gifts, the
// daily challenges, the level-end gold); they stay in the profile so that a
// levelset's economy is described whole in one place.

#include "core/config/Config.h"
#include "core/economy/PowerUpType.h"

#include <map>
#include <vector>

namespace Tamarind {

using PowerUpRewards = std::map<int, std::map<PowerUpType, int>>;
using SpinnerReward = Config::SpinnerConfig::SpinnerReward;

class IGemConfig {
public:
    virtual ~IGemConfig() = default;

    virtual int InstallGemAmount() const = 0;
    virtual int LevelEndGoldAmount() const = 0;
    virtual int MiniGameWheelLetterMultiplier() const = 0;
    virtual int MiniGameNotFoundLetterDiminisher() const = 0;
    virtual std::vector<SpinnerReward> SpinnerRewards() const = 0; // twelve slots, by wheel index
    virtual int HundoVideoReward() const = 0;
    virtual std::vector<int> CountryChangeRewardPossibilities() const = 0;
    virtual int MorningEveningChallengeReward() const = 0;
    virtual std::vector<int> MonthlyChallengeMilestones() const = 0;
    virtual std::vector<int> MonthlyChallengeGemRewards() const = 0;
    virtual PowerUpRewards MonthlyChallengePowerupRewards() const = 0;
    virtual int CacheBoxMaxGold() const = 0;
    virtual int CacheBoxStartMax() const = 0;
    virtual int CacheBoxIncrement() const = 0;
    virtual int CacheBoxSecretWordReward() const = 0;
    virtual int CacheBoxBonusWordReward() const = 0;
    virtual int MultiplayerLoseAward() const = 0;
    virtual int MultiplayerDrawAward() const = 0;
    virtual int MultiplayerWinAward() const = 0;
    virtual int DailyQuestRewardAmount() const = 0;
    virtual int ExpeditionCost() const = 0;
    virtual int HundoRewardNew() const = 0;
    virtual int WordQuizReward() const = 0;
};

} // namespace Tamarind
