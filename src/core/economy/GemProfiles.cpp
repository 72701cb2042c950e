/*
 * Answers for five economies from constant data. Each concrete class hands the shared base one
 * table, and the base answers either from that table or from constants common to all five. Tables
 * point at their wheel instead of holding a copy, so A and D share one wheel and C and E another,
 * and a change to such a wheel reaches both.
 */
#include "core/economy/GemProfiles.h"

namespace Tamarind::GemProfiles {

namespace {
// Every slot is equally likely.
constexpr float SlotProbability = 1.0f / WheelSlotCount;
constexpr int CountryChangeLowCount = 6;
constexpr int CountryChangeHighCount = 4;

// Shared by all five profiles.
constexpr int LevelEndGold = 0; // a finished campaign level pays no gold
// A whole number of steps above the first cap: 10 + 3 * 10 = 40.
constexpr int CacheBoxTopCap = 40;
constexpr int CacheBoxFirstCap = 10;
constexpr int CacheBoxCapStep = 10;
constexpr int CacheBoxGoldPerBonusWord = 1;
constexpr int WordQuizGold = 50;

// Gold of the wheel's slots, by wheel index.
constexpr WheelGold Wheel1{100, 20, 120, 30, 80, 50, 70, 200, 15, 125, 150, 10};
// A slot's place in the list is its wheel index, so index 7 holds the 200 here. A list shorter
// than twelve would still compile and leave the last slots at 0 gold.
constexpr WheelGold Wheel2{80, 20, 100, 25, 70, 40, 50, 200, 15, 125, 150, 10};
constexpr WheelGold Wheel3{80, 30, 90, 40, 70, 50, 60, 150, 20, 100, 125, 10};

// install, mini-game multiplier and deduction, wheel, video, country gifts
// (low, high), morning/evening, secret word, match lost, drawn, won, daily
// quest, expedition, new video reward.
constexpr ProfileTable TableA{500, 25, 15, &Wheel1, 50, 100, 200, 100, 3, 10, 15, 30, 50, 100, 40};
// Values are matched to the fields of ProfileTable by position. Apart from the wheel pointer they
// are plain ints, so two swapped amounts would compile unnoticed.
constexpr ProfileTable TableB{500, 20, 10, &Wheel2, 40, 80, 150, 100, 3, 10, 15, 30, 50, 100, 35};
constexpr ProfileTable TableC{500, 20, 10, &Wheel3, 40, 80, 150, 75, 2, 5, 10, 25, 50, 75, 30};
constexpr ProfileTable TableD{500, 25, 15, &Wheel1, 40, 100, 200, 150, 3, 10, 15, 50, 50, 100, 35};
constexpr ProfileTable TableE{400, 15, 5, &Wheel3, 30, 80, 150, 75, 2, 5, 10, 25, 40, 75, 30};
} // namespace

int GemProfile::LevelEndGoldAmount() const { return LevelEndGold; }
int GemProfile::CacheBoxMaxGold() const { return CacheBoxTopCap; }
int GemProfile::CacheBoxStartMax() const { return CacheBoxFirstCap; }
int GemProfile::CacheBoxIncrement() const { return CacheBoxCapStep; }
int GemProfile::CacheBoxBonusWordReward() const { return CacheBoxGoldPerBonusWord; }
int GemProfile::WordQuizReward() const { return WordQuizGold; }

std::vector<SpinnerReward> GemProfile::SpinnerRewards() const
{
    std::vector<SpinnerReward> slots;
    slots.reserve(WheelSlotCount);
    // The loop index serves both as the lookup and as the slot's own wheel index, which keeps the
    // two equal. Wheel1 adds up to 970, so twelve equal chances average about 81 gold a spin.
    for (int i = 0; i < WheelSlotCount; ++i) slots.emplace_back(SlotProbability, (*table.wheel)[i], i);
    return slots;
}

std::vector<int> GemProfile::CountryChangeRewardPossibilities() const
{
    // With TableA this gives 100 six times and then 200 four times, ten entries in all.
    std::vector<int> gifts(CountryChangeLowCount, table.countryChangeLow);
    gifts.insert(gifts.end(), CountryChangeHighCount, table.countryChangeHigh);
    return gifts;
}

// Four steps, as in the gem list below and in the power-up map, whose keys run from 0 to 3. Change
// the number of steps in all three together.
std::vector<int> GemProfile::MonthlyChallengeMilestones() const { return {5, 12, 20, 40}; }
std::vector<int> GemProfile::MonthlyChallengeGemRewards() const { return {350, 400, 550, 700}; }

PowerUpRewards GemProfile::MonthlyChallengePowerupRewards() const
{
    using enum PowerUpType;
    return {
        {0, {{Hint, 3}}},
        {1, {{Hint, 3}, {TargetedHint, 1}}},
        {2, {{Hint, 5}, {TargetedHint, 2}}},
        {3, {{Hint, 6}, {TargetedHint, 3}, {Wand, 5}}},
    };
}

// The base keeps a reference, not a copy, so the table must outlive the profile. These tables have
// static storage and do.
A::A() : GemProfile(TableA) {}
B::B() : GemProfile(TableB) {}
C::C() : GemProfile(TableC) {}
D::D() : GemProfile(TableD) {}
E::E() : GemProfile(TableE) {}

} // namespace Tamarind::GemProfiles
