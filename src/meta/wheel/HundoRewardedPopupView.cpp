/*
 * Shows the offer, plays a rewarded ad on request and credits gems for one that was watched.
 * Opening connects the video button, fills in the amount, starts the countdown, asks for an ad and
 * locks gameplay; closing drops the connection and unlocks. The answer to an ad goes to
 * HandleResult while the popup is on screen and straight to the wallet when it isn't, so the two
 * never pay for the same answer. Both take the sum from Amount, as the label does.
 */
#include "meta/wheel/HundoRewardedPopupView.h"

#include "core/economy/FreeGoldConfig.h"
#include "core/economy/GemConfig.h"
#include "core/economy/Wallet.h"
#include "core/localisation/TextLocalisation.h"
#include "core/state/Bootstrap.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "meta/wheel/LuckyWheelSpin.h"
#include "meta/wheel/WheelLayout.h"
#include "online/ads/AdsService.h"

#include <fmt/format.h>

namespace Tamarind::UI {

using namespace Engine;

namespace {
constexpr Vec2 CardSize{900, 1260};
constexpr Ui::Column Stack{.gap = 44, .top = 70, .bottom = 70};
constexpr Vec2 PictureSize{300, 300};
constexpr Vec2 GlowSize{440, 440};
constexpr Vec2 ClapperSize{150, 150};
constexpr Vec2 ClapperPlace{110, -90};
constexpr Vec2 AmountBox{CardSize.x - 2 * Theme::CardPadding, 120};
constexpr Vec2 VideoButtonSize{600, 170};
constexpr Vec2 VideoIconSize{80, 80};
constexpr float VideoIconX = -210;
constexpr Vec2 TimerPill{620, 150};
constexpr Vec2 TimerIconSize{100, 100};
constexpr float TimerIconX = -230;
constexpr Vec2 TimerCaptionBox{400, 60};
constexpr Vec2 TimerTextBox{440, 90};
constexpr float TimerTextSize = 66;
// Stands in the label until Countdown writes a time, which it does only while the spins are used
// up.
constexpr const char* LayoutTime = "00:00:00";
constexpr const char* ClapperIcon = "UI/Icons/clapper";
} // namespace

void HundoRewardedPopupView::Build(Node& content)
{
    auto& card = Ui::Card(content, CardSize, Stack);
    Ui::Title(card, TextNames::FreeCoinText);

    auto& holder = Ui::Glow(card, "gemGlow", PictureSize, GlowSize, Theme::Orange.WithAlpha(0.28f));
    Ui::Icon(holder, "gem", Theme::GemIcon, PictureSize);
    Ui::Icon(holder, "clapper", ClapperIcon, ClapperSize, ClapperPlace);

    auto& amount = Ui::Text(card, "coinsText", "", Theme::TitleSize, AmountBox);
    amount.SetWeight(Theme::TitleWeight);
    amount.SetColor(Theme::OrangeDeep);
    amount.SetWrap(false);
    // With wrapping off, the shrinking is what keeps a long amount and its word on one line inside
    // the box.
    amount.SetAutoSize(true, Theme::BodySize * 0.8f, Theme::TitleSize);
    coinsText = amount.Weak<Label>();

    auto& video = Ui::PrimaryButton(card, "videoButton", TextNames::WatchText, {}, VideoButtonSize);
    auto& camera = Ui::Icon(video.GetNode(), "videoIcon", WheelLayout::VideoIcon, VideoIconSize, {VideoIconX, 4});
    camera.SetColor(Theme::White);
    // The icon lies on the button and would otherwise be able to take the tap meant for it.
    camera.SetRaycastTarget(false);
    videoButton = video.Weak<Button>();

    // When the wheel's spins come back.
    auto& pill = card.AddChild("wheelTimer");
    pill.Rect().Place({0.5f, 0.5f}, TimerPill);
    auto& back = pill.AddComponent<Image>();
    back.SetSprite(Ui::SlicedSprite(Theme::PillSprite));
    back.SetType(ImageType::Sliced);
    back.SetColor(Theme::CreamShade);
    back.SetRaycastTarget(false);
    Ui::Icon(pill, "wheelIcon", Theme::LuckyWheelIcon, TimerIconSize, {TimerIconX, 0});
    // Caption and time stand one above the other, 32 up and 28 down, and both are moved 50 to the
    // right to leave the left end to the wheel icon.
    auto& caption =
        Ui::Text(pill, "wheelTimerCaption", TextNames::SpinnerRibbonText, Theme::SmallSize, TimerCaptionBox, {50, 32});
    caption.SetColor(Theme::CocoaSoft);
    caption.SetWrap(false);
    caption.SetAutoSize(true, Theme::SmallSize * 0.6f, Theme::SmallSize);
    auto& time = Ui::Text(pill, "wheelTimerText", LayoutTime, TimerTextSize, TimerTextBox, {50, -28});
    time.SetWeight(Theme::TitleWeight);
    time.SetWrap(false);
    wheelTimerText = time.Weak<Label>();
}

// Static, so that the ad callback can pay without a view.
int HundoRewardedPopupView::Amount() { return GemConfig::HundoReward(); }

void HundoRewardedPopupView::OnOpenStart()
{
    if (auto* video = videoButton.Get())
        videoConnection = video->OnClick.ConnectScoped([this] { OnVideoButtonClicked(); });
    if (auto* amount = coinsText.Get())
        amount->SetText(fmt::format("+ {0} {1}", Amount(), TextLocalisation::Text(TextNames::ingame264)));
    StartRoutine(Countdown());
    // Requested on opening, so the ad has time to load before the first tap.
    if (auto* ads = Services::AdsService::Find()) ads->LoadRewardedAd();
    Bootstrap::LockGameplay();
    // The lucky wheel writes the same key when it opens, so showing this offer counts as showing
    // the wheel.
    LS::Set(SKe::LuckyWheelShowTime, DateTime::LocalNow(GetScene().GetClock()));
}

void HundoRewardedPopupView::OnVideoButtonClicked()
{
    auto* ads = Services::AdsService::Find();
    if (!ads) return;
    // The ad may outlast the popup, so the callback holds a weak reference and tests it before
    // use.
    Ref<HundoRewardedPopupView> self = Weak<HundoRewardedPopupView>();
    ads->ShowRewardedAd(
        [self](AdViewResult result) {
            if (auto* view = self.Get(); view && view->GetNode().ActiveInHierarchy())
                view->StartRoutine(view->HandleResult(result));
            else if (result == AdViewResult::Viewed && Wallet::Exists())
                Wallet::Instance()->EarnedGold(Amount(), GoldAnimationType::LevelComplete); // watched is paid
        },
        AdsPlacement::HundoRewarded, true);
}

Routine HundoRewardedPopupView::HandleResult(AdViewResult result)
{
    co_await Seconds(VideoAnswerSeconds);
    // Asked for whatever the result was, so that another ad is on its way for the next tap.
    if (auto* ads = Services::AdsService::Find()) ads->LoadRewardedAd();
    if (result == AdViewResult::Viewed && Wallet::Exists())
        Wallet::Instance()->EarnedGold(Amount(), GoldAnimationType::LevelComplete);
}

// Writes first and waits afterwards, so the label is right from the start. The spin count is read
// again each second; once it falls below the daily maximum the loop ends and the last text stays.
Routine HundoRewardedPopupView::Countdown()
{
    while (FreeGoldConfig::SpinCount() >= FreeGoldConfig::MaxDailySpinCount) {
        if (auto* text = wheelTimerText.Get())
            text->SetText(
                LuckyWheelSpin::TimeLeft(DateTime::LocalNow(GetScene().GetClock()), FreeGoldConfig::RenewalTime()));
        co_await Seconds(1);
    }
}

void HundoRewardedPopupView::OnCloseEnd()
{
    videoConnection.Reset();
    Bootstrap::UnlockGameplay();
}

} // namespace Tamarind::UI
