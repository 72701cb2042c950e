/*
 * Checks the lucky wheel's spin from the draw to the payout. A slot is drawn by weight, its wheel
 * index sets the angle at which the turn must stop, and committing it adds the gold and counts the
 * spin. The draw tests seed the generator shared through Common::Random() and compare long-run
 * shares with the weights, so they repeat exactly. The commit test puts a failing wrapper around
 * the fixture's store to show that count and gold are written together.
 */
#include "meta/wheel/LuckyWheelSpin.h"

#include "../../core/storage/StorageFixture.h"
#include "core/common/Common.h"
#include "core/economy/FreeGoldConfig.h"
#include "core/economy/GemConfig.h"
#include "core/economy/WalletStore.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "platform/FaultRegistry.h"
#include "platform/GuardedPreferences.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

using namespace Tamarind;
using UI::LuckyWheelSpin;
using Reward = LuckyWheelSpin::SpinnerReward;

// Enough draws for the tolerances below: the standard error of a share is at most sqrt(0.25 /
// 24000), about 0.0032, against allowed differences of 0.012 and 0.015.
constexpr int Draws = 24000;

// How often each place is drawn, as a share of all draws.
std::vector<double> Shares(const std::vector<Reward>& slots, std::uint64_t seed)
{
    Common::Random().Seed(seed);
    std::vector<double> shares(slots.size());
    // at() turns a drawn place outside the list into an exception instead of a write past the end.
    for (int i = 0; i < Draws; ++i) shares.at(LuckyWheelSpin::Draw(slots)) += 1.0 / Draws;
    return shares;
}

class LuckyWheelDrawTest : public Testing::StorageFixture {};

TEST_F(LuckyWheelDrawTest, EachProfileDrawsItsSlotsByTheirWeightsAndPaysWhatTheSlotSays)
{
    // Gold by wheel index 0 to 11, as the profiles give it.
    const std::map<int, std::vector<int>> gold = {
        {0, {100, 20, 120, 30, 80, 50, 70, 200, 15, 125, 150, 10}},
        {1, {80, 20, 100, 25, 70, 40, 50, 200, 15, 125, 150, 10}},
        {2, {80, 30, 90, 40, 70, 50, 60, 150, 20, 100, 125, 10}},
        {3, {100, 20, 120, 30, 80, 50, 70, 200, 15, 125, 150, 10}},
        {4, {80, 30, 90, 40, 70, 50, 60, 150, 20, 100, 125, 10}},
    };
    for (const auto& [option, values] : gold) {
        GemConfig::Set(option);
        auto slots = GemConfig::SpinnerRewards();
        ASSERT_EQ(slots.size(), 12u) << "profile " << option;
        for (std::uint64_t seed : {1u, 77u, 4242u}) {
            auto shares = Shares(slots, seed);
            for (std::size_t i = 0; i < slots.size(); ++i) {
                EXPECT_NEAR(shares[i], slots[i].Probability(), 0.012)
                    << "profile " << option << " seed " << seed << " place " << i;
                // The gold is looked up by the slot's wheel index and not by its place in the
                // list, so the two orders need not agree.
                EXPECT_EQ(LuckyWheelSpin::RewardGold(slots[i]), values.at(slots[i].WheelIndex()))
                    << "profile " << option << " index " << slots[i].WheelIndex();
            }
        }
    }
}

TEST(LuckyWheelSpin, UnequalWeightsAreFollowedAndASlotOfNoWeightAfterTheFirstIsNeverDrawn)
{
    // A slot is its weight, its gold and its wheel index. These weights add up to 1 and are exact
    // in binary, so no rounding can give the second slot a share.
    const std::vector<Reward> slots = {{0.5f, 10, 0}, {0.0f, 999, 1}, {0.125f, 20, 2}, {0.375f, 30, 3}};
    auto shares = Shares(slots, 9);
    EXPECT_NEAR(shares[0], 0.5, 0.015);
    EXPECT_EQ(shares[1], 0);
    EXPECT_NEAR(shares[2], 0.125, 0.015);
    EXPECT_NEAR(shares[3], 0.375, 0.015);
    // A seed repeats its draws.
    EXPECT_EQ(Shares(slots, 9), shares);
    // An empty list has no place to return, so the draw throws.
    EXPECT_THROW(LuckyWheelSpin::Draw({}), std::out_of_range);
}

TEST(LuckyWheelSpin, ASlotPaysAtLeastFive)
{
    EXPECT_EQ(LuckyWheelSpin::RewardGold({1, 3, 0}), 5);
    EXPECT_EQ(LuckyWheelSpin::RewardGold({1, -40, 0}), 5);
    EXPECT_EQ(LuckyWheelSpin::RewardGold({1, 6, 0}), 6);
}

TEST(LuckyWheelSpin, TheTurnEndsWithTheSlotUnderThePointerFromWhereverTheWheelStood)
{
    // The wheel's angle when the spin starts (it idles backwards, so it may be
    // negative or past a turn), and the slot drawn.
    const float starts[] = {0, 14.5f, 359.9f, -2, -725.25f, 1000};
    for (float start : starts)
        for (int index = 0; index < 12; ++index) {
            // Five whole turns less the slot's own angle: index 5 gives -(1800 - 150) = -1650. The
            // wheel must then stand at 15 + 150 = 165, the middle of that 30-degree slot.
            float maxAngle = LuckyWheelSpin::MaxAngle(index, 30);
            EXPECT_FLOAT_EQ(maxAngle, -(1800 - 30.0f * index));
            float travel = LuckyWheelSpin::Travel(start, maxAngle);
            // The travel counts from the start brought into one turn, so 1000 sets off from 280
            // and -725.25 from 354.75.
            float end = LuckyWheelSpin::Normalised(start) + travel;
            EXPECT_NEAR(LuckyWheelSpin::Normalised(end), 15 + 30.0f * index, 1e-3f) << start << " " << index;
            // Backwards, by four to six turns: not by the end angle itself.
            EXPECT_LT(travel, -4 * 360.0f) << start << " " << index;
            EXPECT_GT(travel, -6 * 360.0f) << start << " " << index;
        }
}

TEST(LuckyWheelSpin, TimeLeftIsHoursMinutesAndSecondsOfTwoDigits)
{
    auto at = [](int h, int m, int s) { return DateTime::FromFields(2026, 3, 10, h, m, s); };
    EXPECT_EQ(LuckyWheelSpin::TimeLeft(at(9, 0, 0), at(11, 59, 59)), "02:59:59");
    EXPECT_EQ(LuckyWheelSpin::TimeLeft(at(9, 0, 0), at(9, 0, 5)), "00:00:05");
    // An end already past shows zero, not a negative time.
    EXPECT_EQ(LuckyWheelSpin::TimeLeft(at(9, 0, 5), at(9, 0, 0)), "00:00:00");
    // The end is 25:02:03 away; whole days are dropped and only 01:02:03 shows.
    EXPECT_EQ(LuckyWheelSpin::TimeLeft(at(0, 0, 0), DateTime::FromFields(2026, 3, 11, 1, 2, 3)), "01:02:03");
}

class LuckyWheelCommitTest : public Testing::StorageFixture {};

TEST_F(LuckyWheelCommitTest, ASpinIsCountedAndItsGoldStoredTogetherOrNotAtAll)
{
    WalletStore::SetGoldAmount(100);
    EXPECT_EQ(LuckyWheelSpin::Commit({1, 120, 2}), 120);
    EXPECT_EQ(WalletStore::GoldAmount(), 220);
    EXPECT_EQ(LS::Get(SKe::LuckyWheelSpinCount), 1);

    // A store that refuses the write keeps neither the count nor the gold.
    Platform::FaultRegistry faults;
    // The wrapper sits over the fixture's own store, so what was committed above can still be read
    // through it.
    Platform::GuardedPreferences guarded(*store, &faults);
    LocalStorageManager::SetStore(&guarded);
    faults.Set(Platform::FaultService::Prefs, Platform::FaultMode::Fail);
    LuckyWheelSpin::Commit({1, 3, 0});
    EXPECT_EQ(WalletStore::GoldAmount(), 220);
    EXPECT_EQ(LS::Get(SKe::LuckyWheelSpinCount), 1);
    // One lost write for a commit that changes two values: the count and the gold go to the store
    // in a single write.
    EXPECT_EQ(guarded.LostWrites(), 1);

    faults.Set(Platform::FaultService::Prefs, Platform::FaultMode::None);
    LuckyWheelSpin::Commit({1, 3, 0});
    // The slot says 3 but pays the minimum of 5, so 220 becomes 225.
    EXPECT_EQ(WalletStore::GoldAmount(), 225);
    EXPECT_EQ(LS::Get(SKe::LuckyWheelSpinCount), 2);
    // The wrapper is a local and dies with this test, so the manager must be given the fixture's
    // store again first.
    LocalStorageManager::SetStore(store.get());
}

} // namespace
