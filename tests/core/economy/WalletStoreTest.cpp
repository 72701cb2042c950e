/*
 * Checks the stored side of the wallet: gold, power-up stocks, prices and purchases, without any
 * scene. Power-ups come in two families, PowerUpType and PowerUpTypeBlocks, which share the same
 * calls but differ in price and in what the total counts. A purchase draws on the stock first and
 * turns to gold once that is empty. Prices and the install amount follow the economy values and
 * the gem profile, which some tests replace.
 */
#include "EconomyFixture.h"

#include "core/economy/GemConfig.h"
#include "core/economy/WalletStore.h"
#include "core/storage/catalogue/SKe.h"

#include <stdexcept>
#include <vector>

using namespace EconomyTest;

namespace {

class WalletStoreTest : public EconomyFixture {};
using Purchase = WalletStore::Purchase;

// None and a number outside the enum read as an empty stock instead of failing.
TEST_F(WalletStoreTest, FreshInstallationHasNoGoldAndOneOfEach)
{
    EXPECT_EQ(WalletStore::GoldAmount(), 0);
    for (auto type : {PowerUpType::Hint, PowerUpType::TargetedHint, PowerUpType::Wand})
        EXPECT_EQ(WalletStore::PowerUpAmount(type), 1);
    for (auto type : {PowerUpTypeBlocks::Hint, PowerUpTypeBlocks::Hint2, PowerUpTypeBlocks::Shuffle})
        EXPECT_EQ(WalletStore::PowerUpAmount(type), 1);
    EXPECT_EQ(WalletStore::PowerUpAmount(PowerUpType::None), 0);
    EXPECT_EQ(WalletStore::PowerUpAmount(static_cast<PowerUpTypeBlocks>(9)), 0);
}

// The built-in prices apply until a source is set. PowerUpType::Wand has no gold price and reads
// as 0.
TEST_F(WalletStoreTest, PricesFollowTheConfiguration)
{
    EXPECT_EQ(WalletStore::PowerUpPrice(PowerUpTypeBlocks::Hint), 150);
    EXPECT_EQ(WalletStore::PowerUpPrice(PowerUpTypeBlocks::Hint2), 200);
    EXPECT_EQ(WalletStore::PowerUpPrice(PowerUpTypeBlocks::Shuffle), 100);
    EXPECT_EQ(WalletStore::PowerUpPrice(PowerUpTypeBlocks::None), 0);
    EXPECT_EQ(WalletStore::PowerUpPrice(PowerUpType::Wand), 0);

    EconomyValues values;
    values.BlocksHintPrice = 90;
    values.BlocksShufflePrice = -40; // a broken value must not pay the buyer
    // The source holds its own copy of the values, so it does not depend on the local variable.
    EconomyValues::SetSource([values] { return values; });
    EXPECT_EQ(WalletStore::PowerUpPrice(PowerUpTypeBlocks::Hint), 90);
    EXPECT_EQ(WalletStore::PowerUpPrice(PowerUpTypeBlocks::Shuffle), 0);

    // A source that throws does not reach the caller: the price falls back to the built-in 150 and
    // the error is reported.
    EconomyValues::SetSource([]() -> EconomyValues { throw std::runtime_error("config broken"); });
    EXPECT_EQ(WalletStore::PowerUpPrice(PowerUpTypeBlocks::Hint), 150);
    EXPECT_FALSE(errors.empty());
}

TEST_F(WalletStoreTest, BuyingUsesStockThenGold)
{
    using enum PowerUpTypeBlocks;
    // A fresh store holds one of each power-up, so this purchase succeeds with no gold at all.
    EXPECT_EQ(WalletStore::BuyPowerUp(Hint), Purchase::FromStock);
    EXPECT_EQ(WalletStore::PowerUpAmount(Hint), 0);
    EXPECT_EQ(WalletStore::GoldAmount(), 0);

    // One gold below the price of 150. A refused purchase must leave both balance and stock as
    // they were.
    WalletStore::SetGoldAmount(149);
    EXPECT_FALSE(WalletStore::CanAffordPowerUp(Hint));
    EXPECT_EQ(WalletStore::BuyPowerUp(Hint), Purchase::TooLittleGold);
    EXPECT_EQ(WalletStore::GoldAmount(), 149);
    EXPECT_EQ(WalletStore::PowerUpAmount(Hint), 0);

    // Exactly the price is enough, and leaves 0.
    WalletStore::SetGoldAmount(150);
    EXPECT_TRUE(WalletStore::CanAffordPowerUp(Hint));
    EXPECT_EQ(WalletStore::BuyPowerUp(Hint), Purchase::Paid);
    EXPECT_EQ(WalletStore::GoldAmount(), 0);

    // Letter-wheel power-ups are free once their stock is gone.
    WalletStore::SetPowerUpAmount(PowerUpType::Wand, 0);
    EXPECT_EQ(WalletStore::BuyPowerUp(PowerUpType::Wand), Purchase::Paid);
    EXPECT_EQ(WalletStore::GoldAmount(), 0);
    EXPECT_EQ(WalletStore::PowerUpAmount(PowerUpType::Wand), 0);
}

// Adding keeps the limits that setting does not: 2 - 5 is held at 0, while a set of -3 is stored
// as it is.
TEST_F(WalletStoreTest, StocksAndGoldKeepTheirBounds)
{
    WalletStore::SetPowerUpAmount(PowerUpTypeBlocks::Shuffle, 2);
    WalletStore::AddPowerUpAmount(PowerUpTypeBlocks::Shuffle, -5);
    EXPECT_EQ(WalletStore::PowerUpAmount(PowerUpTypeBlocks::Shuffle), 0);
    WalletStore::SetPowerUpAmount(PowerUpTypeBlocks::Shuffle, -3); // a set stores what it is given
    EXPECT_EQ(WalletStore::PowerUpAmount(PowerUpTypeBlocks::Shuffle), -3);

    WalletStore::SetGoldAmount(70);
    // A negative gain is ignored rather than taken from the balance.
    WalletStore::AddGold(-20);
    EXPECT_EQ(WalletStore::GoldAmount(), 70);
    // Taking a negative amount would add gold, so it throws before the balance changes.
    EXPECT_THROW(WalletStore::TakeGold(-10), std::invalid_argument);
    EXPECT_EQ(WalletStore::GoldAmount(), 70);
    // Five below the largest value, so adding 100 would overflow; the sum stops at the maximum
    // instead.
    WalletStore::SetGoldAmount(std::numeric_limits<std::int32_t>::max() - 5);
    WalletStore::AddGold(100);
    EXPECT_EQ(WalletStore::GoldAmount(), std::numeric_limits<std::int32_t>::max());
}

// The blocks stocks give 1 + 0 + 2 = 3. The three stocks of 5 in the other family would raise that
// to 18 if they were counted.
TEST_F(WalletStoreTest, TotalCountsTheBlocksStocksOnly)
{
    WalletStore::SetPowerUpAmount(PowerUpTypeBlocks::Hint, 1);
    WalletStore::SetPowerUpAmount(PowerUpTypeBlocks::Hint2, 0);
    WalletStore::SetPowerUpAmount(PowerUpTypeBlocks::Shuffle, 2);
    for (auto type : {PowerUpType::Hint, PowerUpType::TargetedHint, PowerUpType::Wand})
        WalletStore::SetPowerUpAmount(type, 5);
    EXPECT_EQ(WalletStore::TotalPowerUpAmount(), 3);
}

// The listener is called with the new stock: 1 - 1 = 0 after the purchase, 0 + 3 = 3 after the
// reward, then 7. Writing another type's stock does not reach it.
TEST_F(WalletStoreTest, StockListenersHearEveryWrite)
{
    std::vector<int> heard;
    auto id = WalletStore::AddPowerUpAmountListener(PowerUpTypeBlocks::Hint2, [&](int v) { heard.push_back(v); });
    ASSERT_TRUE(id);
    WalletStore::BuyPowerUp(PowerUpTypeBlocks::Hint2);           // from the stock
    WalletStore::AddPowerUpAmount(PowerUpTypeBlocks::Hint2, 3);   // a reward
    WalletStore::SetPowerUpAmount(PowerUpTypeBlocks::Hint2, 7);   // a restore
    WalletStore::SetPowerUpAmount(PowerUpTypeBlocks::Hint, 7);    // another key
    EXPECT_EQ(heard, (std::vector<int>{0, 3, 7}));
    // The callback refers to the local list, so it must be removed before the test ends.
    WalletStore::RemovePowerUpAmountListener(PowerUpTypeBlocks::Hint2, *id);
    WalletStore::SetPowerUpAmount(PowerUpTypeBlocks::Hint2, 1);
    EXPECT_EQ(heard.size(), 3u);
    // None has no stock to listen to, so no id comes back.
    EXPECT_FALSE(WalletStore::AddPowerUpAmountListener(PowerUpType::None, [](int) {}));
}

// The install amount is the profile's gold less the welcome gift. With the default gift of 300,
// option 0 gives 500 - 300 = 200 and option 4 gives 400 - 300 = 100; a gift of 400 leaves option 4
// with 0.
TEST_F(WalletStoreTest, InstallGoldLeavesRoomForTheWelcomeGift)
{
    EXPECT_EQ(WalletStore::InstallGoldAmount(), 200);
    GemConfig::Set(4);
    EXPECT_EQ(WalletStore::InstallGoldAmount(), 100);
    EconomyValues values;
    values.WelcomeGiftGoldAmount = 400;
    EconomyValues::SetSource([values] { return values; });
    EXPECT_EQ(WalletStore::InstallGoldAmount(), 0);
}

} // namespace
