#pragma once
// GemConfig: which economy profile is in force, and its values.
//
// The option is an integer stored on the device under "GemConfigKeyVQ"
// (0 to 4 for A to E, absent meaning A). It is read again on every getter, so
// a Set applies from the very next read; the start-up's levelset choice sets
// it from the levelset's "goldConfig". One option serves every language.

#include "core/economy/IGemConfig.h"

#include <map>
#include <memory>
#include <string>

namespace Tamarind {

class GemConfig {
public:
    static inline const std::string key = "GemConfigKeyVQ";
    static constexpr int FirstOption = 0;
    static constexpr int LastOption = 4;

    // The profile of the stored option; A when the stored option names none
    // (the store was edited), without changing what is stored.
    static const IGemConfig& GetProfile();
    // Stores option when it is 0 to 4, else 0.
    static void Set(int option);
    // The stored option, as it is stored.
    static int StoredOption();

    static int InstallGemAmount() { return GetProfile().InstallGemAmount(); }
    static int MiniGameWheelLetterMultiplier() { return GetProfile().MiniGameWheelLetterMultiplier(); }
    static int MiniGameNotFoundLetterDiminisher() { return GetProfile().MiniGameNotFoundLetterDiminisher(); }
    static std::vector<SpinnerReward> SpinnerRewards() { return GetProfile().SpinnerRewards(); }
    static int HundoReward() { return GetProfile().HundoVideoReward(); }
    static std::vector<int> CountryChangeRewardPossibilities()
    {
        return GetProfile().CountryChangeRewardPossibilities();
    }
    static int MorningEveningChallengeReward() { return GetProfile().MorningEveningChallengeReward(); }
    static std::vector<int> MonthlyChallengeMilestones() { return GetProfile().MonthlyChallengeMilestones(); }
    static std::vector<int> MonthlyChallengeGemRewards() { return GetProfile().MonthlyChallengeGemRewards(); }
    static PowerUpRewards MonthlyChallengePowerupRewards() { return GetProfile().MonthlyChallengePowerupRewards(); }
    static int CacheBoxMaxGold() { return GetProfile().CacheBoxMaxGold(); }
    static int CacheBoxStartMax() { return GetProfile().CacheBoxStartMax(); }
    static int CacheBoxIncrement() { return GetProfile().CacheBoxIncrement(); }
    static int CacheBoxSecretWordReward() { return GetProfile().CacheBoxSecretWordReward(); }
    static int CacheBoxBonusWordReward() { return GetProfile().CacheBoxBonusWordReward(); }
    static int MultiplayerDrawAward() { return GetProfile().MultiplayerDrawAward(); }
    static int MultiplayerLoseAward() { return GetProfile().MultiplayerLoseAward(); }
    static int MultiplayerWinAward() { return GetProfile().MultiplayerWinAward(); }
    static int DailyQuestRewardAmount() { return GetProfile().DailyQuestRewardAmount(); }
    static int ExpeditionCost() { return GetProfile().ExpeditionCost(); }
    static int HundoRewardNew() { return GetProfile().HundoRewardNew(); }
    static int WordQuizReward() { return GetProfile().WordQuizReward(); }

private:
    static const std::map<int, std::unique_ptr<IGemConfig>>& Options();
};

} // namespace Tamarind
