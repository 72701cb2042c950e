/*
 * Keeps the gold counter in step with the stored balance. Changes go to WalletStore first and the
 * label is redrawn or animated afterwards, so a missing label or an interrupted animation never
 * alters what the player owns. One gain sequence at a time is held in currentPlusAnim, and
 * whatever takes over the label during a gain has to stop that sequence first. Payments that find
 * too little gold end in the free-gold offer, which handles its own failures.
 */
#include "core/economy/Wallet.h"

#include "core/economy/FreeGoldConfig.h"
#include "core/errors/DescriptiveError.h"
#include "core/navigation/UINavigation.h"
#include "core/state/CoreHooks.h"
#include "core/state/RunState.h"
#include "core/ui/TweenShortcuts.h"
#include "core/ui/Ui.h"
#include "engine/ui/Label.h"

#include <exception>
#include <string>

namespace Tamarind {

using namespace Engine;

namespace {
// Both values are static and outlive a single wallet. A flight that is cut short never reaches its
// own reset, so they are put back here too.
const RunState::Part flights{[] {
    Wallet::ScreenGem.Reset();
    Wallet::GemScale = 1;
}};
} // namespace

// The signal is built on the first call, so it can be used whatever the order in which static
// objects are set up.
Signal<std::string_view>& Wallet::SoundRequested()
{
    static Signal<std::string_view> signal;
    return signal;
}

void Wallet::OnCreated()
{
    TamSingleton<Wallet>::OnCreated();
    UpdateGoldText();
}

void Wallet::UpdateGoldText()
{
    if (auto* label = coinAmountText.Get()) label->SetText(Ui::GroupedNumber(WalletStore::GoldAmount()));
}

void Wallet::EarnedGold(int goldAmount, GoldAnimationType goldAnimation)
{
    WalletStore::AddGold(goldAmount);
    switch (goldAnimation) {
    case GoldAnimationType::NoAnimation: UpdateGoldText(); break;
    // No caller asks for the reward variant; it plays the gain sequence so
    // that the counter never stays on the old balance.
    case GoldAnimationType::LevelComplete:
    case GoldAnimationType::LevelCompleteWithReward: InsertedGoldAnimation(goldAmount); break;
    case GoldAnimationType::FlyingGems: FlyingGemAnimation(goldAmount); break;
    // Catches a number outside the enum: the gain is already stored, so the counter just shows the
    // new balance.
    default: UpdateGoldText(); break;
    }
}

void Wallet::SetGoldAmount(int goldAmount)
{
    WalletStore::SetGoldAmount(goldAmount);
    UpdateGoldText();
}

void Wallet::ShowGold(int amount)
{
    // Left running, the sequence would later write its own text over this amount.
    if (currentPlusAnim.IsActive()) currentPlusAnim.Kill(false);
    currentPlusAnim = {};
    if (auto* label = coinAmountText.Get()) {
        label->SetText(Ui::GroupedNumber(amount));
        // A sequence stopped in mid-fade leaves the label partly transparent.
        label->SetColor(label->GetColor().WithAlpha(1));
    }
}

bool Wallet::SpendGold(int goldAmount)
{
    // A negative amount throws here before anything is stored. A price equal to the balance is
    // accepted and leaves 0.
    if (!WalletStore::TakeGold(goldAmount)) {
        OfferFreeGold();
        return false;
    }
    UpdateGoldText();
    return true;
}

// Needs no wallet in the scene. Problems with the navigation, the spin check or a popup are logged
// and not passed on, so SpendGold and Buy can still return false to their callers.
void Wallet::OfferFreeGold()
{
    auto* nav = UI::UINavigation::Find();
    if (!nav) {
        DescriptiveError::Log("No navigation to open the free-gold offer", "[Wallet] OfferFreeGold");
        return;
    }
    try {
        if (FreeGoldConfig::HasSpin()) {
            // The wheel opened here grows from the middle of the screen.
            if (auto& clear = CoreHooks::Current().ClearWheelLaunchControl) clear();
            nav->CloseAllPopups();
            nav->OpenPopupByName("LuckyWheelPopupView", nullptr, false);
        } else {
            nav->OpenPopupByName("HundoRewardedPopupView", nullptr, false);
        }
    } catch (...) {
        // The payment has already failed cleanly; a missing offer must not
        // turn that into a crash of the caller.
        DescriptiveError::Log(std::current_exception(), "[Wallet] OfferFreeGold");
    }
}

int Wallet::GrantInstallGold()
{
    // Read once, so that the amount returned is the amount granted.
    int amount = WalletStore::InstallGoldAmount();
    GrantInstallGold(amount);
    return amount;
}

void Wallet::GrantInstallGold(int amount)
{
    // Without a wallet there is no counter to refresh; OnCreated shows the stored balance once one
    // exists.
    if (Exists()) Instance()->EarnedGold(amount, GoldAnimationType::NoAnimation);
    else WalletStore::AddGold(amount);
}

// Takes four seconds: four fades of 0.5 and a hold of 2. For a gain of 120 the old balance fades
// out, "+120" fades in and holds, and the balance follows.
void Wallet::InsertedGoldAnimation(int goldAmount)
{
    if (currentPlusAnim.IsActive()) {
        try {
            currentPlusAnim.Kill(false);
        } catch (...) {
            // A sequence that fails to stop is dropped all the same.
        }
    }
    // Cleared before the label check, so a missing label does not leave the old sequence in place.
    currentPlusAnim = {};
    auto* label = coinAmountText.Get();
    if (!label) return;
    // The callbacks run seconds later, when the wallet may be gone, so they hold a weak reference
    // and test it.
    Ref<Wallet> self = Weak<Wallet>();
    auto sequence = Tweens::NewSequence();
    sequence.SetLink(*this);
    sequence.Append(TweenShortcuts::FadeTo(*label, 0, PlusFadeSeconds));
    sequence.AppendCallback([self, goldAmount] {
        if (auto* wallet = self.Get(); wallet && wallet->coinAmountText)
            wallet->coinAmountText->SetText("+" + std::to_string(goldAmount));
    });
    sequence.Append(TweenShortcuts::FadeTo(*label, 1, PlusFadeSeconds));
    sequence.AppendInterval(PlusHoldSeconds);
    sequence.Append(TweenShortcuts::FadeTo(*label, 0, PlusFadeSeconds));
    // Reads the balance at this moment instead of capturing it earlier, so gold earned or spent
    // during the hold is included.
    sequence.AppendCallback([self] {
        if (auto* wallet = self.Get()) wallet->UpdateGoldText();
    });
    sequence.Append(TweenShortcuts::FadeTo(*label, 1, PlusFadeSeconds));
    currentPlusAnim = sequence;
}

} // namespace Tamarind
