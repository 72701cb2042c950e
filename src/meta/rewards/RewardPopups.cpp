#include "meta/rewards/RewardPopups.h"

#include "core/localisation/Texts.h"
#include "core/state/AppState.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"

namespace Tamarind::UI {

using namespace Engine;

namespace {
constexpr Vec2 OfferCardSize{900, 1000};
constexpr Vec2 OfferPictureSize{360, 360};

Language Shown() { return LS::Get(SKe::Language); }
} // namespace

void BuildOfferCard(Node& popup, const std::string& titleKey, const std::string& picture)
{
    auto& card = Ui::Card(popup, OfferCardSize);
    Ui::Title(card, Texts::Get(titleKey, Language::EN)).GetNode().SetName("titleText");
    Ui::Icon(card, "picture", picture, OfferPictureSize, {0, 40});
    auto& close = Ui::CloseButton(card);
    Ref<Node> self = popup.Weak();
    close.OnClick.Connect([self] {
        if (auto* p = self.Get())
            if (auto* view = p->GetComponent<IGamePopupView>(); view && !view->Closed()) view->OnBackClick();
    });
}

namespace {
void Retitle(Node& popup, const std::string& key)
{
    if (auto* title = popup.FindDeep("titleText"))
        if (auto* label = title->GetComponent<Label>()) label->SetText(Texts::Get(key, Shown()));
}
} // namespace

void DailyGiftPopupView::Build()
{
    settings.popupSize = PopupSize::Medium;
    settings.maxScale = 1;
    BuildOfferCard(GetNode(), "BonusText", "UI/Icons/gift");
    auto& claim = Ui::PrimaryButton(*GetNode().Find("Content"), "claimButton", Texts::Get("ClaimText", Language::EN),
                                    {0, -OfferCardSize.y / 2 + 140});
    claim.OnClick.Connect([this] {
        if (!Closed()) OnBackClick();
    });
}

void DailyGiftPopupView::OnOpenStart()
{
    Retitle(GetNode(), "BonusText");
    if (auto* claim = GetNode().FindDeep("claimButton"))
        if (auto* label = claim->Find("label")->GetComponent<Label>()) label->SetText(Texts::Get("ClaimText", Shown()));
}

void DailyGiftPopupView::OnViewClose()
{
    AS::ShouldGiveDaily = false;
    LS::Set(SKe::DailyGiftLastGiven, DateTime::LocalNow(GetScene().GetClock()));
    GamePopupView<DailyGiftPopupView>::OnViewClose();
}

void LuckyWheelPopupView::Build()
{
    settings.popupSize = PopupSize::Medium;
    settings.maxScale = 1;
    BuildOfferCard(GetNode(), "SpinnerRibbonText", "UI/Icons/star");
}

void LuckyWheelPopupView::OnOpenStart() { Retitle(GetNode(), "SpinnerRibbonText"); }

void LuckyWheelPopupView::OnViewClose()
{
    Button.Reset();
    GamePopupView<LuckyWheelPopupView>::OnViewClose();
}

void HundoRewardedPopupView::Build()
{
    settings.popupSize = PopupSize::Medium;
    settings.maxScale = 1;
    BuildOfferCard(GetNode(), "FreeCoinText", Theme::GemIcon);
}

void HundoRewardedPopupView::OnOpenStart() { Retitle(GetNode(), "FreeCoinText"); }

} // namespace Tamarind::UI
