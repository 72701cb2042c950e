/*
 * Shows a shaded card saying that the game needs a connection, and hides the menu layer and the
 * header as it opens. Build lays out the parts and keeps the close button; OnViewOpen resets the
 * counter, starts the watch routine and connects the button; OnViewClose undoes both.
 * CloseForOnline writes the offline values to storage and then leads to the main screen.
 */
#include "meta/menu/RequireInternetConnectionView.h"

#include "core/localisation/TextNames.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "meta/menu/HeaderView.h"
#include "meta/menu/MenuView.h"

namespace Tamarind::UI {

using namespace Engine;

namespace {
constexpr Vec2 CardSize{900, 1100};
constexpr Ui::Column Stack{.gap = 70, .top = 90, .bottom = 110};
constexpr Vec2 IconSize{300, 300};
constexpr Vec2 MessageSize{760, 260};
} // namespace

void RequireInternetConnectionView::Build(Node& content)
{
    // A shade over whatever lies behind, so the message reads on its own.
    auto& shade = Ui::Layer(content, "shade");
    shade.AddComponent<Image>().SetColor(Theme::Shade.WithAlpha(0.6f));
    auto& card = Ui::Card(content, CardSize, Stack);
    auto& picture = Ui::Icon(card, "icon", "UI/Icons/offline", IconSize);
    picture.SetColor(Theme::OrangeDeep);
    Ui::Title(card, TextNames::ConnectionText1);
    auto& message = Ui::Text(card, "message", TextNames::ConnectionText2, Theme::BodySize, MessageSize);
    message.SetColor(Theme::CocoaSoft);
    // Long translations shrink to fit the 760 by 260 box: the size may fall from BodySize to 70 %
    // of SmallSize, no further.
    message.SetAutoSize(true, Theme::SmallSize * 0.7f, Theme::BodySize);
    closeButton = Ui::CloseButton(card).Weak<Button>();
}

void RequireInternetConnectionView::OnViewOpen()
{
    watches = 0;
    // The menu layer and the header lie over every screen; this one stands alone.
    if (auto* menu = MenuView::Find()) menu->HideAll();
    if (auto* header = HeaderView::Find()) header->HideAll();
    watch = StartRoutine(Watch());
    // Closing the screen is not the player's to do: the button is there and does nothing.
    if (auto* close = closeButton.Get()) closeConnection = close->OnClick.ConnectScoped([] {});
    Appear();
}

Routine RequireInternetConnectionView::Watch()
{
    for (;;) {
        co_await Seconds{WatchSeconds};
        ++watches;
    }
}

void RequireInternetConnectionView::OnViewClose()
{
    // The counting loop has no end of its own, so it runs until it is stopped here.
    watch.Stop();
    closeConnection = {};
}

void RequireInternetConnectionView::CloseForOnline()
{
    // Stored before the card disappears, so the values hold even when the callback below finds no
    // view or navigation and stops.
    LS::Set(SKe::OfflineBan, 0);
    LS::Set(SKe::AllowedOfflineTime, AllowedOfflineSecondsAfterReturn);
    LS::Set(SKe::UserOfflineTime, 0.0f);
    // Held weakly, since the view may be gone when the callback runs; then both pointers are null
    // and no screen changes.
    Ref<RequireInternetConnectionView> self = Weak<RequireInternetConnectionView>();
    Disappear([self] {
        auto* view = self.Get();
        auto* nav = view ? view->Navigation() : nullptr;
        if (!nav) return;
        nav->CloseAllPopups();
        nav->ToScreenByName("MainView");
    });
}

} // namespace Tamarind::UI
