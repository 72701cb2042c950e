#include "meta/rewards/RewardPopups.h"

#include "core/localisation/TextNames.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"

namespace Tamarind::UI {

using namespace Engine;

namespace {
// The title at the top and the picture in the middle of the room below it.
constexpr float TitleTop = 40;
constexpr Vec2 MenuCardSize{900, 800};
constexpr Vec2 MenuIconSize{240, 240};
constexpr float MenuGap = (MenuCardSize.y - TitleTop - Ui::TitleHeight - MenuIconSize.y) / 2;
constexpr Ui::Column MenuStack{.gap = MenuGap, .top = TitleTop, .bottom = MenuGap};

void CloseWith(Button& close, Node& popup)
{
    Ref<Node> self = popup.Weak();
    close.OnClick.Connect([self] {
        if (auto* p = self.Get())
            if (auto* view = p->GetComponent<IGamePopupView>(); view && !view->Closed()) view->OnBackClick();
    });
}

// Below a menu popup's title: the button's icon in orange and a close button.
void MenuCardIcon(Node& card, Node& popup, const std::string& icon)
{
    Ui::Icon(card, "picture", icon, MenuIconSize).SetColor(Theme::OrangeDeep);
    CloseWith(Ui::CloseButton(card), popup);
}

void MenuCard(Node& popup, TextNames title, const std::string& icon)
{
    auto& card = Ui::Card(popup, MenuCardSize, MenuStack);
    Ui::Title(card, title);
    MenuCardIcon(card, popup, icon);
}
} // namespace

void RegisterPopupView::Build(Node& content) { MenuCard(content, TextNames::ingame189, Theme::SignInIcon); }

} // namespace Tamarind::UI
