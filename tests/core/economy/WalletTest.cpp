/*
 * Checks the wallet component that stands between the stored gold and the screen. Gains and
 * purchases change the store at once, while the counter text, the flying gems and the sounds
 * follow over later frames, which the tests play with Run. When gold is short, the wallet also
 * steers navigation: the lucky wheel opens if a spin is left, the rewarded video offer if not. The
 * fixture builds a small scene for this and records sounds, counter texts and hook calls.
 */
#include "EconomyFixture.h"

#include "core/economy/Wallet.h"
#include "core/state/CoreHooks.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <string>
#include <vector>

using namespace EconomyTest;

namespace {

class WalletTest : public EconomySceneFixture {
protected:
    WalletTest()
    {
        // Built inactive, as the scene is, so creation sees the settings.
        auto& services = game.AddChild("Services");
        services.SetActive(false);
        auto& counter = game.AddChild("coinAmountText");
        label = &counter.AddComponent<Label>();
        ui = &game.AddChild("UI");
        coin = &game.AddChild("coinIcon");
        coin->Rect().Place({1, 1}, {80, 80}, {-60, -60});
        wallet = &services.AddComponent<Wallet>();
        // The wallet gets weak references to nodes that the scene owns.
        wallet->coinAmountText = label->Weak<Label>();
        wallet->UI = ui->Weak();
        wallet->CoinIconTransform = coin->Weak();
        services.SetActive(true);
        CoreHooks::Current().ClearWheelLaunchControl = [this] { ++wheelControlCleared; };
        sounds = Wallet::SoundRequested().ConnectScoped([this](std::string_view id) { played.emplace_back(id); });
        Run(1.0f / 60);
    }

    // Runs, noting each new text of the counter.
    void RunNotingCounter(float seconds)
    {
        int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i) {
            Run(1.0f / 60);
            // A text is noted when it differs from the last one, so the list shows the order of
            // changes and not the number of frames.
            if (shown.empty() || shown.back() != label->Text()) shown.push_back(label->Text());
        }
    }
    // Writes the keys directly: six spins used, the last one now, and renewal three hours ahead,
    // so that no spin is left.
    void SpendTheAllowance()
    {
        LS::Set(SKe::LuckyWheelSpinCount, 6);
        LS::Set(SKe::LastSpinDate, Now());
        LS::Set(SKe::SpinnerRenewalTime, DateTime::Local(clock.WallNow() + std::chrono::hours(3)));
    }

    Label* label = nullptr;
    Node* ui = nullptr;
    Node* coin = nullptr;
    Wallet* wallet = nullptr;
    int wheelControlCleared = 0;
    std::vector<std::string> played;
    std::vector<std::string> shown;
    // Declared last and so destroyed first, which disconnects the sound handler before the list it
    // writes to is gone.
    ScopedConnection sounds;
};

TEST_F(WalletTest, CounterShowsTheBalanceAndGainsAreStoredAtOnce)
{
    EXPECT_EQ(label->Text(), "0");
    store->SetInt(SKe::GoldAmount.Key(), 55); // the developers' panel writes the key itself
    // A negative gain takes nothing, but it still makes the counter pick up the 55 written behind
    // the wallet's back.
    wallet->EarnedGold(-20, GoldAnimationType::NoAnimation);
    EXPECT_EQ(WalletStore::GoldAmount(), 55);
    EXPECT_EQ(label->Text(), "55");

    wallet->SetGoldAmount(120);
    EXPECT_EQ(label->Text(), "120");
    wallet->EarnedGold(30, GoldAnimationType::LevelComplete);
    EXPECT_EQ(WalletStore::GoldAmount(), 150);
    // The install gold is added to the balance, 150 + 200 = 350, and the counter shows it without
    // a frame being run.
    EXPECT_EQ(Wallet::GrantInstallGold(), 200);
    EXPECT_EQ(WalletStore::GoldAmount(), 350);
    EXPECT_EQ(label->Text(), "350");
}

// The second gain arrives one second into the first. Both are stored, 120 + 30 + 20 = 170, but the
// balance of 150 does not appear on the counter because the first sequence is dropped. The second
// shows its +20 for at least three seconds and ends about four seconds after it began.
TEST_F(WalletTest, ASecondGainReplacesTheRunningSequence)
{
    wallet->SetGoldAmount(120);
    shown = {label->Text()};
    wallet->EarnedGold(30, GoldAnimationType::LevelComplete);
    RunNotingCounter(1.0f);
    wallet->EarnedGold(20, GoldAnimationType::LevelComplete);
    EXPECT_EQ(WalletStore::GoldAmount(), 170);
    RunNotingCounter(3.0f);
    EXPECT_EQ(label->Text(), "+20"); // the first sequence would have shown the balance by now
    RunNotingCounter(0.9f);
    EXPECT_TRUE(wallet->IsGainPlaying());
    EXPECT_EQ(label->Text(), "170");
    RunNotingCounter(0.2f);
    EXPECT_FALSE(wallet->IsGainPlaying());
    EXPECT_EQ(shown, (std::vector<std::string>{"120", "+30", "+20", "170"}));
    // Full opacity at the end: the sequence must not leave the counter faded.
    EXPECT_FLOAT_EQ(label->GetColor().a, 1.0f);
}

TEST_F(WalletTest, ShortGoldClosesEverythingAndOpensTheWheelWhileASpinIsLeft)
{
    nav->OpenPopupByName("OtherPopupView", nullptr, false);
    Run(0.6f);
    wallet->SetGoldAmount(149);
    // The fresh store holds one hint, which would be used up before any gold is asked for.
    Wallet::SetPowerUpAmount(PowerUpTypeBlocks::Hint, 0);

    // The price is 150, so 149 falls one short. The open popup is closed, the launch control is
    // cleared once and the wheel is the one popup left.
    EXPECT_FALSE(wallet->BuyPowerUp(PowerUpTypeBlocks::Hint));
    EXPECT_EQ(WalletStore::GoldAmount(), 149);
    EXPECT_EQ(Wallet::PowerUpAmount(PowerUpTypeBlocks::Hint), 0);
    EXPECT_EQ(wheelControlCleared, 1);
    EXPECT_EQ(nav->PopupIds(), (std::vector<std::string>{"LuckyWheelPopupView"}));

    wallet->SetGoldAmount(150);
    EXPECT_TRUE(wallet->BuyPowerUp(PowerUpTypeBlocks::Hint));
    EXPECT_EQ(label->Text(), "0");
}

// With no spin left the open popup stays and the video offer goes on top of it. The launch control
// is not touched on this path.
TEST_F(WalletTest, ShortGoldOffersVideoGemsAboveWhatIsOpenWhenTheSpinsAreUsed)
{
    SpendTheAllowance();
    nav->OpenPopupByName("OtherPopupView", nullptr, false);
    Run(0.6f);
    wallet->SetGoldAmount(40);

    EXPECT_FALSE(wallet->SpendGold(50));
    EXPECT_EQ(WalletStore::GoldAmount(), 40);
    EXPECT_EQ(wheelControlCleared, 0);
    EXPECT_EQ(nav->PopupIds(), (std::vector<std::string>{"OtherPopupView", "HundoRewardedPopupView"}));

    // Spending the exact balance is allowed and leaves 0.
    EXPECT_TRUE(wallet->SpendGold(40));
    EXPECT_EQ(label->Text(), "0");
}

TEST_F(WalletTest, GemFlightsSendFiveToTenGemsIntoTheCoin)
{
    auto& gem = game.AddChild("screenGem");
    gem.Rect().Place({0.5f, 0.5f}, {160, 160});
    gem.AddComponent<Image>().SetSprite("UI/Icons/gem");

    wallet->FlyingGemAnimation(3); // no gem picture set: nothing
    Run(0.5f);
    EXPECT_TRUE(played.empty());

    // The number of gems is kept within 5 and 10: a gain of 3 still sends five, a gain of 1000
    // sends ten. One sound is requested per gem.
    for (auto [gold, gems] : {std::pair{3, 5}, std::pair{1000, 10}}) {
        SCOPED_TRACE(gold);
        played.clear();
        // Picture and scale are static and are reset by the flight, so they are set again for each
        // row.
        Wallet::ScreenGem = gem.Weak();
        Wallet::GemScale = 0.5f;
        wallet->EarnedGold(gold, GoldAnimationType::FlyingGems);
        int mostInFlight = 0;
        for (int i = 0; i < 180; ++i) {
            Run(1.0f / 60);
            mostInFlight = std::max(mostInFlight, ui->ChildCount());
        }
        EXPECT_EQ(static_cast<int>(played.size()), gems);
        EXPECT_EQ(played.front(), "Coins4");
        EXPECT_GT(mostInFlight, 1);
        EXPECT_EQ(ui->ChildCount(), 0); // every copy is gone once it arrived
        EXPECT_FALSE(Wallet::ScreenGem);
        EXPECT_EQ(Wallet::GemScale, 1.0f);
        EXPECT_TRUE(wallet->IsGainPlaying());
        // Lets the counter sequence finish before the next row begins.
        Run(4.0f);
    }
    // Both gains add up to 1003, shown with a space between the thousands.
    EXPECT_EQ(label->Text(), "1 003");
}

} // namespace
