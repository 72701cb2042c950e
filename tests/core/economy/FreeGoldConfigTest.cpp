/*
 * Checks the lucky wheel's spin allowance and the timing of its offer, by moving the virtual clock
 * to both sides of each time limit. Counts and times live in the store, while FreeGoldConfig works
 * out the current state when asked. Asking can also write: a due renewal is stored by the query
 * that notices it. The order of queries in a test therefore matters.
 */
#include "EconomyFixture.h"

#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"

using namespace EconomyTest;

namespace {

class FreeGoldConfigTest : public EconomyFixture {
protected:
    // The first offer read of a run is answered differently from later ones, and that state
    // outlives a single test, so a new run is marked for each test.
    FreeGoldConfigTest() { FreeGoldConfig::MarkRunStart(); }
    // The -1 fallback tells a count that was not stored from a stored zero.
    int StoredCount() const { return store->GetInt(SKe::LuckyWheelSpinCount.Key(), -1); }
    DateTime LocalTime(const std::string& text) const { return DateTime::Local(Local(text)); }
};

TEST_F(FreeGoldConfigTest, FreshInstallHasAllSpins)
{
    EXPECT_EQ(FreeGoldConfig::SpinCount(), 0);
    EXPECT_EQ(StoredCount(), 0); // a device that never spun renews at once
    EXPECT_TRUE(FreeGoldConfig::HasSpin());
    EXPECT_EQ(FreeGoldConfig::RenewalTime(), DateTime::MinValue());
}

// Spins fall at 12:00 to 12:05, one minute apart, so three hours after the last is 15:05. The
// limit itself still counts as waiting; renewal comes one second later.
TEST_F(FreeGoldConfigTest, SixSpinsRenewThreeHoursAfterTheLast)
{
    At("2026-06-10T12:00:00");
    FreeGoldConfig::IncreaseSpinCount();
    EXPECT_EQ(FreeGoldConfig::RenewalTime(), DateTime::MinValue());
    for (int i = 1; i < 6; ++i) {
        AdvanceMinutes(1);
        FreeGoldConfig::IncreaseSpinCount();
    }
    EXPECT_EQ(FreeGoldConfig::SpinCount(), 6);
    EXPECT_EQ(FreeGoldConfig::RenewalTime(), LocalTime("2026-06-10T15:05:00"));
    EXPECT_EQ(LS::Get(SKe::LastSpinDate), LocalTime("2026-06-10T12:05:00"));

    // A seventh spin is refused, the last spin's time included.
    AdvanceMinutes(10);
    FreeGoldConfig::IncreaseSpinCount();
    EXPECT_EQ(StoredCount(), 6);
    EXPECT_EQ(LS::Get(SKe::LastSpinDate), LocalTime("2026-06-10T12:05:00"));

    At("2026-06-10T15:05:00");
    EXPECT_FALSE(FreeGoldConfig::HasSpin());
    EXPECT_EQ(FreeGoldConfig::SpinCount(), 6);
    At("2026-06-10T15:05:01");
    EXPECT_TRUE(FreeGoldConfig::HasSpin());
    // HasSpin has already written the renewed count, before SpinCount is asked.
    EXPECT_EQ(StoredCount(), 0);
    EXPECT_EQ(FreeGoldConfig::SpinCount(), 0);
}

// A single spin sets no renewal time, so the count is dropped by age instead, once more than 24
// hours have passed.
TEST_F(FreeGoldConfigTest, OneSpinIsForgottenOnlyAfterADay)
{
    At("2026-06-10T12:00:00");
    FreeGoldConfig::IncreaseSpinCount();
    At("2026-06-11T11:59:59");
    EXPECT_EQ(FreeGoldConfig::SpinCount(), 1);
    EXPECT_TRUE(FreeGoldConfig::HasSpin());
    At("2026-06-11T12:00:00");
    EXPECT_EQ(FreeGoldConfig::SpinCount(), 1); // more than a day is needed
    At("2026-06-11T12:00:01");
    EXPECT_EQ(FreeGoldConfig::SpinCount(), 0);
}

// From the second spin on there is a renewal time: the last spin at 12:01 plus the configured one
// hour gives 13:01.
TEST_F(FreeGoldConfigTest, RenewalFollowsTheRemoteHoursAndAnEditedCountIsSpent)
{
    EconomyValues::SetSource([] {
        EconomyValues values;
        values.SpinnerRenewalTimeInHours = 1;
        return values;
    });
    At("2026-06-10T12:00:00");
    FreeGoldConfig::IncreaseSpinCount();
    AdvanceMinutes(1);
    FreeGoldConfig::IncreaseSpinCount();
    EXPECT_EQ(FreeGoldConfig::RenewalTime(), LocalTime("2026-06-10T13:01:00"));

    // A count above the allowance of six reads as spent, and still returns to 0 when the renewal
    // time has passed.
    LS::Set(SKe::LuckyWheelSpinCount, 9);
    EXPECT_FALSE(FreeGoldConfig::HasSpin());
    At("2026-06-10T13:02:00");
    EXPECT_TRUE(FreeGoldConfig::HasSpin());
    EXPECT_EQ(StoredCount(), 0);
}

// The buffer is 15 minutes from the stored show time of 12:00 and has to be exceeded. The first
// read ignores it, and its true answer does not restart the wait: 15 minutes from 12:01 would not
// be over at 12:15:01.
TEST_F(FreeGoldConfigTest, WheelOfferWaitsForTheBufferExceptOnTheFirstRead)
{
    At("2026-06-10T12:00:00");
    LS::Set(SKe::LuckyWheelShowTime, Now());
    AdvanceMinutes(1);
    EXPECT_TRUE(FreeGoldConfig::ShouldShowLuckyWheel());
    EXPECT_FALSE(FreeGoldConfig::ShouldShowLuckyWheel());
    At("2026-06-10T12:15:00");
    EXPECT_FALSE(FreeGoldConfig::ShouldShowLuckyWheel());
    At("2026-06-10T12:15:01");
    EXPECT_TRUE(FreeGoldConfig::ShouldShowLuckyWheel());
}

} // namespace
