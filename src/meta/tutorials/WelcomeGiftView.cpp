/*
 * Lays out the gift card and pays the gift in two stages. Build keeps the parts that OnOpenStart
 * connects and fills; the button and the back action then meet in OnBackClick. That method shuts
 * out further claims, sets the milestone and starts the gem reward, and it leaves the power-ups,
 * the closing of the popups and the unlocking to the callback it passes along.
 */
#include "meta/tutorials/WelcomeGiftView.h"

#include "core/background/BackgroundView.h"
#include "core/config/Config.h"
#include "core/economy/Wallet.h"
#include "core/localisation/TextNames.h"
#include "core/state/Bootstrap.h"
#include "core/storage/LS.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "meta/rewards/GemRewardPopupView.h"

#include <fmt/format.h>

namespace Tamarind::Gameplay {

using namespace Engine;

namespace {
constexpr Vec2 CardSize{900, 1250};
constexpr Ui::Column Stack{.gap = 50, .top = 70, .bottom = 70};
constexpr Vec2 GemSize{240, 240};
constexpr Vec2 GlowSize{340, 340};
constexpr Vec2 SubtextSize{760, 100};
constexpr float PowerUpGap = 240;
constexpr Vec2 PowerUpIconSize{150, 150};

// The count is offset by half the icon's size, 75 to the right and 75 down, which puts it on the
// lower right corner.
void PowerUp(Node& row, const std::string& name, const std::string& icon, float x)
{
    auto& picture = Ui::Icon(row, name, icon, PowerUpIconSize, {x, 0});
    auto& count = Ui::Text(picture.GetNode(), "amountText", fmt::format("+{}", WelcomeGiftView::PowerUpsGiven),
                           Theme::BodySize, {140, 70}, {PowerUpIconSize.x / 2, -PowerUpIconSize.y / 2});
    count.SetWeight(Theme::TitleWeight);
    count.SetColor(Theme::GreenDeep);
    count.SetWrap(false);
}
} // namespace

void WelcomeGiftView::Build(Node& content)
{
    auto& card = Ui::Card(content, CardSize, Stack);
    Ui::Title(card, TextNames::gift_title);
    auto& subtext = Ui::Text(card, "subtext", TextNames::gift_subtext, Theme::SmallSize, SubtextSize);
    subtext.SetColor(Theme::CocoaSoft);
    subtext.SetAutoSize(true, Theme::SmallSize * 0.7f, Theme::SmallSize);

    auto& holder = Ui::Glow(card, "gemGlow", GemSize, GlowSize, Theme::Orange.WithAlpha(0.28f));
    auto& picture = Ui::Icon(holder, "gem", Theme::GemIcon, GemSize);
    gem = picture.GetNode().Weak();

    // Empty here, because the amount is read from Config on each opening.
    auto& amount = Ui::Text(card, "goldAmountText", "", Theme::TitleSize, {CardSize.x - 2 * Theme::CardPadding, 110});
    amount.SetWeight(Theme::TitleWeight);
    amount.SetColor(Theme::OrangeDeep);
    amount.SetWrap(false);
    goldAmountText = amount.Weak<Label>();

    auto& powerUps = card.AddChild("powerUps");
    // The row is 240 + 150 = 390 wide: the icons are centred at -120 and 120 and reach 75 further,
    // to 195 on both sides.
    powerUps.Rect().Place({0.5f, 0.5f}, {PowerUpGap + PowerUpIconSize.x, PowerUpIconSize.y});
    PowerUp(powerUps, "hint", "UI/Icons/hint", -PowerUpGap / 2);
    PowerUp(powerUps, "targetedHint", "UI/Icons/tile-hint", PowerUpGap / 2);

    claimButton = Ui::PrimaryButton(card, "claimButton", TextNames::ClaimText, {}).Weak<Button>();
}

void WelcomeGiftView::OnOpenStart()
{
    if (auto* claim = claimButton.Get()) claimConnection = claim->OnClick.ConnectScoped([this] { OnBackClick(); });
    if (auto* label = goldAmountText.Get()) label->SetText(fmt::format("X {0}", Config::WelcomeGiftGoldAmount()));
}

void WelcomeGiftView::OnBackClick()
{
    // The first claim of this opening pays; any later one, or the back key
    // while the gems fly, changes nothing.
    if (Closed()) return;
    SetClosed(true);
    claimConnection = {};
    // Set before the gems start to fly, so the mark doesn't depend on the flight reaching its end.
    LS::Milestone(Milestone::WelcomeGiftCompleted);
    UI::GemRewardPopupView::GiveGemReward(
        Config::WelcomeGiftGoldAmount(),
        [] {
            // The callback captures nothing of the view and works through static calls and
            // lookups, so it doesn't need the popup to be alive when the gems land.
            Wallet::AddPowerUpAmount(PowerUpType::Hint, PowerUpsGiven);
            Wallet::AddPowerUpAmount(PowerUpType::TargetedHint, PowerUpsGiven);
            if (auto* nav = UI::UINavigation::Find()) nav->CloseAllPopups();
            Bootstrap::UnlockGameplay();
            if (auto* background = BackgroundView::Find()) background->Unblur();
        },
        GemRewardStartScale, gem.Get(), false, false);
}

} // namespace Tamarind::Gameplay
