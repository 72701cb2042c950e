#include "meta/rewards/RewardPopups.h"

#include "core/localisation/LocalisedText.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"

namespace Tamarind::UI {

using namespace Engine;

namespace {
constexpr Vec2 OfferCardSize{900, 1000};
constexpr Vec2 OfferPictureSize{360, 360};
} // namespace

void BuildOfferCard(Node& popup, TextNames titleKey, const std::string& picture)
{
    auto& card = Ui::Card(popup, OfferCardSize);
    auto& title = Ui::Title(card, "");
    title.GetNode().SetName("titleText");
    LocalisedText::Attach(title, titleKey);
    Ui::Icon(card, "picture", picture, OfferPictureSize, {0, 40});
    auto& close = Ui::CloseButton(card);
    Ref<Node> self = popup.Weak();
    close.OnClick.Connect([self] {
        if (auto* p = self.Get())
            if (auto* view = p->GetComponent<IGamePopupView>(); view && !view->Closed()) view->OnBackClick();
    });
}

void LuckyWheelPopupView::Build()
{
    settings.popupSize = PopupSize::Medium;
    settings.maxScale = 1;
    BuildOfferCard(GetNode(), TextNames::SpinnerRibbonText, "UI/Icons/star");
}

void LuckyWheelPopupView::OnViewClose()
{
    Button.Reset();
    GamePopupView<LuckyWheelPopupView>::OnViewClose();
}

void HundoRewardedPopupView::Build()
{
    settings.popupSize = PopupSize::Medium;
    settings.maxScale = 1;
    BuildOfferCard(GetNode(), TextNames::FreeCoinText, Theme::GemIcon);
}

} // namespace Tamarind::UI
