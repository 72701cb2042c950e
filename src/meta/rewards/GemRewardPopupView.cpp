#include "meta/rewards/GemRewardPopupView.h"

#include "core/audio/AudioService.h"
#include "core/background/CanvasService.h"
#include "core/economy/Wallet.h"
#include "core/economy/WalletStore.h"
#include "core/errors/DescriptiveError.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/menu/MenuActionUtility.h"
#include "meta/rewards/GemCollect.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tamarind::UI {

using namespace Engine;

namespace {
constexpr Vec2 BadgeMargin{200, 150}; // from the top-left corner, clear of the close button
constexpr float BadgePunch = 0.25f;
constexpr float BadgePunchSeconds = 0.4f;
// The amount, under the ring of gems while they fly.
constexpr Vec2 GainSize{600, 140};
constexpr float GainY = -270;
constexpr float GainTextSize = 110;
constexpr float GainOutline = 6;
constexpr float GainPopSeconds = 0.4f;
constexpr float GainFadeSeconds = 0.3f;
} // namespace

void GemRewardPopupView::Build(Node& content)
{
    settings.popupSize = PopupSize::None;
    settings.disableMoveUpDown = true;
    auto& panel = content.AddChild("Content");
    panel.Rect().Stretch();
    panel.AddComponent<CanvasGroup>();
    auto& shade = panel.AddChild("background");
    shade.Rect().Stretch(-40);
    auto& shadeImage = shade.AddComponent<RawImage>();
    shadeImage.SetColor(Color::Rgb(0x000000, 0));
    background = shadeImage.Weak<Graphic>();

    auto& badge = Ui::Badge(panel, "goldBadge", Theme::GemIcon, "", {});
    badge.Rect().Place({0, 1}, badge.Rect().Size(), {BadgeMargin.x, -BadgeMargin.y});
    goldBadge = badge.Weak();
    if (auto* text = badge.Find("amountText")) goldBadgeText = text->GetComponent<Label>()->Weak<Label>();

    auto& gain = Ui::Text(panel, "gainText", "", GainTextSize, GainSize, {0, GainY});
    gain.SetWeight(Theme::TitleWeight);
    gain.SetColor(Theme::White);
    gain.SetOutline(Theme::Navy, GainOutline);
    gain.SetWrap(false);
    gain.SetRaycastTarget(false);
    gain.SetAlpha(0);
    gainText = gain.Weak<Label>();
    flightTemplate = GemCollect::Create;
}

void GemRewardPopupView::GiveGemReward(int amount, std::function<void()> callback, float scale, Node* start, bool shade,
                                       bool spawnGems)
{
    (void)spawnGems; // the flight always uses its own gems
    Give(amount, std::move(callback), scale, start, shade, false);
}

void GemRewardPopupView::GiveStoredGemReward(int amount, std::function<void()> callback, float scale, Node* start,
                                             bool shade)
{
    Give(amount, std::move(callback), scale, start, shade, true);
}

void GemRewardPopupView::Give(int amount, std::function<void()> callback, float scale, Node* start, bool shade,
                              bool stored)
{
    auto* nav = UINavigation::Find();
    auto* popup = nav ? nav->GetPopup<GemRewardPopupView>() : nullptr;
    // No popup to show it, or one already flying: the gold is paid at once
    // with the counter's own animation, and the caller goes on.
    if (!popup || popup->GetNode().ActiveSelf()) {
        if (!popup) DescriptiveError::Log("No gem reward popup in the scene", "[GemRewardPopupView] GiveGemReward");
        if (Wallet::Exists()) {
            if (stored) Wallet::Instance()->LevelCompleteAnimation(amount);
            else Wallet::Instance()->EarnedGold(amount, GoldAnimationType::LevelComplete);
        } else if (!stored) {
            WalletStore::AddGold(amount);
        }
        if (callback) callback();
        return;
    }
    popup->gemAmount = amount;
    popup->onComplete = std::move(callback);
    popup->startScale = scale;
    popup->startObject = start ? start->Weak() : Ref<Node>{};
    popup->backgroundOn = shade;
    popup->spawn = false;
    popup->goldStored = stored;
    popup->rewardGiven = true;
    nav->OpenPopup<GemRewardPopupView>();
}

void GemRewardPopupView::OnOpenStart()
{
    if (auto* old = current.Get()) old->GetNode().Destroy();
    current.Reset();
    finished = false;
    gainShown = false;

    // The gain is the player's from here on, whatever becomes of the flight.
    credited = rewardGiven ? std::max(0, gemAmount) : 0;
    int before = WalletStore::GoldAmount() - (goldStored ? credited : 0);
    if (!goldStored) WalletStore::AddGold(credited);
    goldStored = true;
    rewardGiven = false;

    Node* walletIcon = nullptr;
    if (auto* wallet = Wallet::Find()) walletIcon = wallet->CoinIconTransform.Get();
    bool ownBadge = !walletIcon || !walletIcon->ActiveInHierarchy();
    if (auto* badge = goldBadge.Get()) badge->SetActive(ownBadge);
    if (auto* text = goldBadgeText.Get()) text->SetText(Ui::GroupedNumber(before));
    // The header's counter, like the popup's own, shows the gain when the gems land.
    if (!ownBadge) {
        Wallet::Instance()->ShowGold(before);
        // The counter the gems fly to is drawn above the shade and the close button.
        if (auto* counter = walletIcon->Parent(); counter && CanvasService::Exists()) {
            CanvasService::Instance()->ToUI(*counter, true);
            liftedCounter = counter->Weak();
        }
    }
    // A reward that locks the menu cannot be closed early: no close button over it.
    if (auto* nav = Navigation(); nav && MenuActionUtility::MenuLocked) {
        nav->DisableBodyClose();
        closeHidden = true;
    }
    if (auto* gain = gainText.Get()) {
        gain->SetText(credited > 0 ? fmt::format("+{}", credited) : std::string());
        gain->SetAlpha(1);
        gain->GetNode().Rect().SetLocalScale(0.0f);
        Tweens::Scale(gain->GetNode(), 1.0f, GainPopSeconds).SetEase(Ease::OutBack);
    }

    if (flightTemplate) {
        auto* content = GetNode().Find("Content");
        auto& flight = flightTemplate(content ? *content : GetNode());
        flight.Configure(gemAmount, startObject.Get(), startScale, [this] { Complete(); });
        flight.goldArrived = [this] { ShowGain(); };
        Node* badgeIcon = goldBadge ? goldBadge->Find("icon") : nullptr;
        Node* target = ownBadge ? badgeIcon : walletIcon;
        if (target) flight.walletTarget = target->Weak();
        current = flight.Weak<GemCollect>();
        flight.GetNode().SetActive(true);
    }

    if (auto* shade = background.Get()) {
        shade->GetNode().SetActive(backgroundOn);
        if (backgroundOn) {
            shade->SetColor(Color::Rgb(0x000000, 0));
            Tweens::Fade(*shade, ShadeAlpha, ShadeSeconds);
        }
    }
}

void GemRewardPopupView::OpenningSound()
{
    if (auto* audio = Services::AudioService::Find()) audio->PlaySound(Audio::ChainSuccess);
}

void GemRewardPopupView::ShowGain()
{
    if (gainShown) return;
    gainShown = true;
    if (Wallet::Exists()) {
        if (credited > 0) Wallet::Instance()->LevelCompleteAnimation(credited);
        else Wallet::Instance()->UpdateGoldText();
    }
    if (auto* text = goldBadgeText.Get()) text->SetText(Ui::GroupedNumber(WalletStore::GoldAmount()));
    if (auto* gain = gainText.Get()) Tweens::Fade(*gain, 0, GainFadeSeconds);
    if (auto* badge = goldBadge.Get(); badge && badge->ActiveSelf())
        Tweens::PunchScale(*badge, Vec3{BadgePunch, BadgePunch, BadgePunch}, BadgePunchSeconds, 4, 1);
}

void GemRewardPopupView::Complete()
{
    MenuActionUtility::MenuLocked = false;
    if (!Closed()) OnBackClick();
}

void GemRewardPopupView::OnBackClick()
{
    if (MenuActionUtility::MenuLocked) return;
    GamePopupView<GemRewardPopupView>::OnBackClick();
}

void GemRewardPopupView::OnCloseEnd() { MenuActionUtility::MenuLocked = false; }

void GemRewardPopupView::OnViewClose()
{
    // Every way off the stack ends here, the close animation's end and
    // navigation's own closing alike; the popup is off the stack by now, so
    // a completion that goes back closes whatever lay below it.
    Finish();
    GamePopupView<GemRewardPopupView>::OnViewClose();
}

void GemRewardPopupView::Finish()
{
    if (finished) return;
    finished = true;
    // Closed before the gems arrived: the counter goes straight to the balance.
    if (auto* wallet = Wallet::Find(); wallet && !gainShown) wallet->UpdateGoldText();
    gainShown = true;
    if (auto* flight = current.Get()) flight->GetNode().Destroy();
    current.Reset();
    goldStored = false;
    if (auto* gain = gainText.Get()) gain->SetAlpha(0);
    if (auto* counter = liftedCounter.Get(); counter && CanvasService::Exists())
        CanvasService::Instance()->ToDefault(*counter, false);
    liftedCounter.Reset();
    if (auto* nav = Navigation(); nav && closeHidden) nav->EnableBodyClose(false);
    closeHidden = false;
    if (onComplete) {
        auto done = std::move(onComplete);
        onComplete = nullptr;
        done();
    }
}

} // namespace Tamarind::UI
