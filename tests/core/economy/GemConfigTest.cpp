/*
 * Pins the reward and price tables behind each configuration option, and the level reward that
 * depends on letter counts. GemConfig::Set stores an option, and the static getters then answer
 * from the profile it selects. GoldConfig gets its letter counts through the global CoreHooks,
 * which the last test fills with its own functions and clears afterwards.
 */
#include "EconomyFixture.h"

#include "core/economy/GemConfig.h"
#include "core/economy/GoldConfig.h"
#include "core/state/CoreHooks.h"
#include "core/storage/LS.h"

#include <algorithm>
#include <optional>

using namespace EconomyTest;

namespace {

class GemConfigTest : public EconomyFixture {};

// One line of expected values for an option. The rows are filled by position, so moving a field
// here silently shifts the numbers in the table below.
struct ProfileRow {
    int option;
    int install, miniGameMultiplier, miniGameDeduction, hundo, winAward, loseAward, secretWord, expedition;
    int wheelFirst, wheelTop; // gold of slot 0 and of slot 7
};

TEST_F(GemConfigTest, EachOptionSelectsItsProfile)
{
    const ProfileRow rows[] = {
        {0, 500, 25, 15, 50, 30, 10, 3, 100, 100, 200}, {1, 500, 20, 10, 40, 30, 10, 3, 100, 80, 200},
        {2, 500, 20, 10, 40, 25, 5, 2, 75, 80, 150},    {3, 500, 25, 15, 40, 50, 10, 3, 100, 100, 200},
        {4, 400, 15, 5, 30, 25, 5, 2, 75, 80, 150},
    };
    for (const auto& row : rows) {
        // Names the option in a failure message, as the checks are the same for all rows.
        SCOPED_TRACE(row.option);
        GemConfig::Set(row.option);
        EXPECT_EQ(GemConfig::InstallGemAmount(), row.install);
        EXPECT_EQ(GemConfig::MiniGameWheelLetterMultiplier(), row.miniGameMultiplier);
        EXPECT_EQ(GemConfig::MiniGameNotFoundLetterDiminisher(), row.miniGameDeduction);
        EXPECT_EQ(GemConfig::HundoReward(), row.hundo);
        EXPECT_EQ(GemConfig::MultiplayerWinAward(), row.winAward);
        EXPECT_EQ(GemConfig::MultiplayerLoseAward(), row.loseAward);
        EXPECT_EQ(GemConfig::CacheBoxSecretWordReward(), row.secretWord);
        EXPECT_EQ(GemConfig::ExpeditionCost(), row.expedition);
        // These three amounts do not vary with the option, so they have no column in the table.
        EXPECT_EQ(GemConfig::WordQuizReward(), 50);
        EXPECT_EQ(GemConfig::CacheBoxStartMax(), 10);
        EXPECT_EQ(GemConfig::CacheBoxMaxGold(), 40);
        auto wheel = GemConfig::SpinnerRewards();
        // Stops the test on a wrong size, because the indexing below would run past the end of a
        // shorter list.
        ASSERT_EQ(wheel.size(), 12u);
        EXPECT_EQ(wheel[0].Value(), row.wheelFirst);
        EXPECT_EQ(wheel[7].Value(), row.wheelTop);
        for (int i = 0; i < 12; ++i) {
            EXPECT_EQ(wheel[i].WheelIndex(), i);
            // The twelve slots are equally likely, about 0.083 each.
            EXPECT_FLOAT_EQ(wheel[i].Probability(), 1.0f / 12);
        }
    }
}

// Without a stored option the values are those of option 0. Setting 7 or -1 stores 0 rather than
// the bad number.
TEST_F(GemConfigTest, FreshInstallIsProfileAAndBadOptionsFallBackToIt)
{
    EXPECT_FALSE(store->HasKey(GemConfig::key));
    EXPECT_EQ(GemConfig::InstallGemAmount(), 500);
    EXPECT_EQ(GemConfig::HundoReward(), 50);

    for (int bad : {7, -1}) {
        // Option 4 has an install amount of 400, so the return to 500 shows that the bad option
        // really replaced it.
        GemConfig::Set(4);
        GemConfig::Set(bad);
        EXPECT_EQ(store->GetInt(GemConfig::key, -99), 0) << bad;
        EXPECT_EQ(GemConfig::InstallGemAmount(), 500);
    }

    // An edited store reads as A but is left as it is.
    store->SetInt(GemConfig::key, 9);
    EXPECT_EQ(GemConfig::HundoReward(), 50);
    // The raw 9 is still returned here, although the getters treat it as option 0.
    EXPECT_EQ(GemConfig::StoredOption(), 9);
}

// The getters hand out collections by value, so a caller may change its own without affecting one
// handed out earlier or later.
TEST_F(GemConfigTest, CollectionsAreFreshCopies)
{
    auto first = GemConfig::CountryChangeRewardPossibilities();
    auto second = GemConfig::CountryChangeRewardPossibilities();
    ASSERT_EQ(first.size(), 10u);
    EXPECT_EQ(std::count(first.begin(), first.end(), 100), 6);
    EXPECT_EQ(std::count(first.begin(), first.end(), 200), 4);
    first.clear();
    EXPECT_EQ(second.size(), 10u);
    EXPECT_EQ(GemConfig::CountryChangeRewardPossibilities().size(), 10u);

    auto rewards = GemConfig::MonthlyChallengePowerupRewards();
    EXPECT_EQ(rewards.at(3).at(PowerUpType::Wand), 5);
    // Clearing this copy must leave the three entries of the next one in place.
    rewards.at(3).clear();
    EXPECT_EQ(GemConfig::MonthlyChallengePowerupRewards().at(3).size(), 3u);
}

// From three letters up the reward grows by 5 per letter: 4 give 10, 7 give 25. Zero letters pay 5
// like three. Two letters pay 50, unless the wheel reports another count: 5 on the wheel give 5 x
// (5 - 2) = 15.
TEST_F(GemConfigTest, LevelRewardFollowsTheLetterCount)
{
    struct Case {
        int seedLetters;
        std::optional<int> wheelLetters;
        int reward;
    } cases[] = {
        {0, std::nullopt, 5},
        {3, std::nullopt, 5},
        {4, std::nullopt, 10},
        {6, std::nullopt, 20},
        {7, std::nullopt, 25},
        {2, std::nullopt, 50},
        {2, 2, 50},
        {2, 5, 15},
    };
    for (const auto& c : cases) {
        // The functions refer to the current row, so they are replaced in each pass.
        CoreHooks::Current().LastPuzzleLetterCount = [&c] { return c.seedLetters; };
        CoreHooks::Current().WheelLetterCount = [&c] { return c.wheelLetters; };
        EXPECT_EQ(GoldConfig::LevelReward(), c.reward) << c.seedLetters;
    }
    // The hooks are global and would otherwise refer to rows that are gone once the test returns.
    CoreHooks::Current().LastPuzzleLetterCount = nullptr;
    CoreHooks::Current().WheelLetterCount = nullptr;
}

} // namespace
