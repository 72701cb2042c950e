#pragma once
// The five built-in economy profiles, A to E. Each levelset names one of them,
// so a levelset brings its own economy; the app never downloads or edits a
// profile. They differ only in their table of amounts (GemProfiles.cpp).

#include "core/economy/IGemConfig.h"

#include <array>

namespace Tamarind::GemProfiles {

inline constexpr int WheelSlotCount = 12;
using WheelGold = std::array<int, WheelSlotCount>;

// The amounts that tell one profile from another.
struct ProfileTable {
    int installGemAmount;
    int miniGameWheelLetterMultiplier;
    int miniGameNotFoundLetterDiminisher;
    const WheelGold* wheel;
    int hundoVideoReward;
    int countryChangeLow;  // six of these come first in the country gifts
    int countryChangeHigh; // then four of these
    int morningEveningChallengeReward;
    int cacheBoxSecretWordReward;
    int multiplayerLoseAward;
    int multiplayerDrawAward;
    int multiplayerWinAward;
    int dailyQuestRewardAmount;
    int expeditionCost;
    int hundoRewardNew;
};

// The values every profile shares and the table lookups.
class GemProfile : public IGemConfig {
public:
    int InstallGemAmount() const override { return table.installGemAmount; }
    int LevelEndGoldAmount() const override;
    int MiniGameWheelLetterMultiplier() const override { return table.miniGameWheelLetterMultiplier; }
    int MiniGameNotFoundLetterDiminisher() const override { return table.miniGameNotFoundLetterDiminisher; }
    std::vector<SpinnerReward> SpinnerRewards() const override;
    int HundoVideoReward() const override { return table.hundoVideoReward; }
    std::vector<int> CountryChangeRewardPossibilities() const override;
    int MorningEveningChallengeReward() const override { return table.morningEveningChallengeReward; }
    std::vector<int> MonthlyChallengeMilestones() const override;
    std::vector<int> MonthlyChallengeGemRewards() const override;
    PowerUpRewards MonthlyChallengePowerupRewards() const override;
    int CacheBoxMaxGold() const override;
    int CacheBoxStartMax() const override;
    int CacheBoxIncrement() const override;
    int CacheBoxSecretWordReward() const override { return table.cacheBoxSecretWordReward; }
    int CacheBoxBonusWordReward() const override;
    int MultiplayerLoseAward() const override { return table.multiplayerLoseAward; }
    int MultiplayerDrawAward() const override { return table.multiplayerDrawAward; }
    int MultiplayerWinAward() const override { return table.multiplayerWinAward; }
    int DailyQuestRewardAmount() const override { return table.dailyQuestRewardAmount; }
    int ExpeditionCost() const override { return table.expeditionCost; }
    int HundoRewardNew() const override { return table.hundoRewardNew; }
    int WordQuizReward() const override;

protected:
    explicit GemProfile(const ProfileTable& table) : table(table) {}

private:
    const ProfileTable& table;
};

class A final : public GemProfile {
public:
    A();
};
class B final : public GemProfile {
public:
    B();
};
class C final : public GemProfile {
public:
    C();
};
class D final : public GemProfile {
public:
    D();
};
class E final : public GemProfile {
public:
    E();
};

} // namespace Tamarind::GemProfiles
