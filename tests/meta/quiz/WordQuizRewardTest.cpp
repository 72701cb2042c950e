// The quiz reward's payment: the reward count goes back to 0 and the gold is
// credited as one step, so an app that ends anywhere in it neither loses nor
// doubles the reward once it starts again.

#include "core/economy/WalletStore.h"
#include "core/state/AppState.h"
#include "core/state/RunState.h"
#include "core/storage/LS.h"
#include "core/storage/LocalStorageManager.h"
#include "core/storage/catalogue/SKe.h"
#include "meta/quiz/WordQuizService.h"
#include "platform/Preferences.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Tamarind;
using UI::WordQuizService;

class WordQuizRewardTest : public ::testing::Test {
protected:
    WordQuizRewardTest()
    {
        RunState::Reset();
        LocalStorageManager::SetStore(store.get());
        AS::Language = Language::EN;
        WalletStore::SetGoldAmount(100);
        LS::Set(SKe::WordQuizRewardQuestionCount, 5);
    }
    ~WordQuizRewardTest() override
    {
        LocalStorageManager::SetStore(nullptr);
        RunState::Reset();
    }
    // The marker as the payment writes it before anything else.
    void Marker(int goldBefore, int gold)
    {
        store->SetString(WordQuizService::RewardMarkerKey,
                         fmt::format("{};{};{}", goldBefore, gold, SKe::WordQuizRewardQuestionCount.Key()));
    }
    int Count() const { return LS::Get(SKe::WordQuizRewardQuestionCount); }

    std::unique_ptr<Platform::Preferences> store = Platform::MemoryPreferences();
};

TEST_F(WordQuizRewardTest, APaymentCreditsTheGoldAndEmptiesTheCount)
{
    EXPECT_EQ(WordQuizService::PayReward(50), 50);
    EXPECT_EQ(WalletStore::GoldAmount(), 150);
    EXPECT_EQ(Count(), 0);
    EXPECT_FALSE(store->HasKey(WordQuizService::RewardMarkerKey));
    EXPECT_FALSE(WordQuizService::RecoverReward());
    EXPECT_EQ(WalletStore::GoldAmount(), 150);
}

TEST_F(WordQuizRewardTest, AnEndAfterTheMarkerIsFinishedOnceOnTheNextStart)
{
    struct Case {
        const char* moment;
        int goldStored; // the balance the end left behind
    };
    for (const Case c : {Case{"before the gold", 100}, Case{"after the gold, before the count", 150}}) {
        WalletStore::SetGoldAmount(c.goldStored);
        LS::Set(SKe::WordQuizRewardQuestionCount, 5);
        Marker(100, 50);
        EXPECT_TRUE(WordQuizService::RecoverReward()) << c.moment;
        EXPECT_EQ(WalletStore::GoldAmount(), 150) << c.moment;
        EXPECT_EQ(Count(), 0) << c.moment;
        EXPECT_FALSE(WordQuizService::RecoverReward()) << c.moment << ": nothing left to finish";
        EXPECT_EQ(WalletStore::GoldAmount(), 150) << c.moment;
    }
}

TEST_F(WordQuizRewardTest, AnUnreadableMarkerIsLetGoWithoutPaying)
{
    store->SetString(WordQuizService::RewardMarkerKey, "garbage");
    EXPECT_TRUE(WordQuizService::RecoverReward());
    EXPECT_FALSE(store->HasKey(WordQuizService::RewardMarkerKey));
    EXPECT_EQ(WalletStore::GoldAmount(), 100);
    EXPECT_EQ(Count(), 5);
}

} // namespace
