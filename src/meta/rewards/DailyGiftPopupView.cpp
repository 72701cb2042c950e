/*
 * Shows a gift of gems and pays it as the popup leaves. OnOpenStart takes the locks and hides the
 * amount and button, which OnOpenEnd grows in. Disappear skips the closing animation and goes
 * straight to OnCloseEnd, which records the day and starts the gem reward; that reward's callback
 * gives body close and gameplay back. OnViewClose releases the locks itself when the gift is
 * removed unclaimed.
 */
#include "meta/rewards/DailyGiftPopupView.h"

#include "core/background/BackgroundView.h"
#include "core/localisation/TextLocalisation.h"
#include "core/state/AppState.h"
#include "core/state/Bootstrap.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "meta/menu/MenuActionUtility.h"
#include "meta/rewards/GemRewardPopupView.h"

#include <fmt/format.h>

namespace Tamarind::UI {

using namespace Engine;

namespace {
constexpr Vec2 CardSize{900, 1080};
// Title, gem, amount and claim at even gaps; the glow spills over them.
constexpr Ui::Column Stack{.gap = 70, .top = 80, .bottom = 80};
constexpr Vec2 GemSize{340, 340};
// Reaches (560 - 340) / 2 = 110 past the gem on each side, more than the column's gap of 70.
constexpr Vec2 GlowSize{560, 560};

} // namespace

void DailyGiftPopupView::Build(Node& content)
{
    auto& card = Ui::Card(content, CardSize, Stack);
    Ui::Title(card, TextNames::BonusText);

    // A warm glow behind the gem.
    auto& holder = Ui::Glow(card, "gemGlow", GemSize, GlowSize, Theme::Orange.WithAlpha(0.28f));
    auto& picture = Ui::Icon(holder, "gem", Theme::GemIcon, GemSize);
    gem = picture.GetNode().Weak();

    auto& gold = Ui::Text(card, "goldText", "", Theme::TitleSize, {CardSize.x - 2 * Theme::CardPadding, 110});
    gold.SetWeight(Theme::TitleWeight);
    gold.SetColor(Theme::OrangeDeep);
    gold.SetWrap(false);
    gold.SetAutoSize(true, Theme::BodySize * 0.8f, Theme::TitleSize);
    goldText = gold.Weak<Label>();

    claimButton = Ui::PrimaryButton(card, "claimButton", TextNames::ClaimText, {}).Weak<Button>();
}

void DailyGiftPopupView::OnOpenStart()
{
    if (auto* nav = Navigation()) nav->DisableBodyClose();
    MenuActionUtility::MenuLocked = true;
    if (auto* claim = claimButton.Get()) {
        // Scaled to nothing, like the label below, until OnOpenEnd grows it in.
        claim->Rect().SetLocalScale(0);
        // The claim closes the gift, once for this opening.
        claimConnection = claim->OnClick.ConnectScoped([this] {
            if (!Closed()) OnBackClick();
        });
    }
    if (auto* label = goldText.Get()) label->Rect().SetLocalScale(0);
    SetPrice();
    Bootstrap::LockGameplay();
}

void DailyGiftPopupView::OnOpenEnd()
{
    if (auto* claim = claimButton.Get()) Tweens::Scale(claim->GetNode(), 1, ClaimShowSeconds).SetEase(Ease::OutBack);
    // Starts 0.2 seconds after the button and so ends at 0.7 seconds, the button at 0.5.
    if (auto* label = goldText.Get())
        Tweens::Scale(label->GetNode(), 1, ClaimShowSeconds).SetDelay(LabelShowDelay).SetEase(Ease::OutBack);
}

// Reads the same gemAmount that OnCloseEnd pays; after changing it, call this again so the label
// agrees.
void DailyGiftPopupView::SetPrice()
{
    if (auto* label = goldText.Get())
        label->SetText(fmt::format("{0}x {1}", gemAmount, TextLocalisation::Text(TextNames::ingame264)));
}

void DailyGiftPopupView::OnCloseStart() { claimConnection = {}; }

void DailyGiftPopupView::Disappear(bool)
{
    // The gem reward takes the gift's place at once.
    KillAnimation();
    // Called before ClosePopup, while the navigation, the scene's clock and the gem node it uses
    // are still at hand.
    OnCloseEnd();
    ClosePopup();
}

void DailyGiftPopupView::OnCloseEnd()
{
    AS::ShouldGiveDaily = false;
    // Stored before the gems start to fly, so quitting during the flight does not leave the gift
    // unrecorded.
    LS::Set(SKe::DailyGiftLastGiven, DateTime::LocalNow(GetScene().GetClock()));
    // The callback runs after this popup has closed, so it captures the navigation weakly and not
    // this.
    Ref<UINavigation> nav = Navigation() ? Navigation()->Weak<UINavigation>() : Ref<UINavigation>{};
    GemRewardPopupView::GiveGemReward(
        gemAmount,
        [nav] {
            if (auto* n = nav.Get()) n->EnableBodyClose(false);
            if (auto* background = BackgroundView::Find()) background->Unblur();
            Bootstrap::UnlockGameplay();
        },
        GemRewardStartScale, gem.Get(), false, false);
}

void DailyGiftPopupView::OnViewClose()
{
    AS::ShouldGiveDaily = false;
    // Taken off by navigation without a claim: nothing is paid or recorded,
    // and the locks of the opening are let go.
    if (!Closed()) {
        // Only for an unclaimed gift: after a claim the reward's callback unlocks gameplay, and
        // doing it here too would unlock twice.
        MenuActionUtility::MenuLocked = false;
        if (auto* nav = Navigation()) nav->EnableBodyClose(false);
        Bootstrap::UnlockGameplay();
    }
    GamePopupView<DailyGiftPopupView>::OnViewClose();
}

} // namespace Tamarind::UI
