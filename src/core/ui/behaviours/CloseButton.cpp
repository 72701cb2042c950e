/*
 * Puts an inactive button inside a stretched holder, and ties its clicks to the navigation's back
 * click between OnShown and OnHidden.
 */
#include "core/ui/behaviours/CloseButton.h"

#include "core/navigation/UINavigation.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/ui/controls/Button.h"

namespace Tamarind::UI {

namespace {
constexpr float HolderInset = 24;
} // namespace

CloseButton& CloseButton::Create(Engine::Node& parent)
{
    auto& holder = parent.AddChild("GeneralClose");
    holder.Rect().Stretch(HolderInset);
    auto& close = Ui::CloseButton(holder, "generalCloseButton");
    // Switched off before the behaviour is added, so that button is already set when the object is
    // shown and OnShown reads it.
    close.GetNode().SetActive(false);
    auto& behaviour = close.GetNode().AddComponent<CloseButton>();
    behaviour.button = close.Weak<Engine::Button>();
    return behaviour;
}

void CloseButton::OnShown()
{
    if (auto* b = button.Get()) clickConnection = b->OnClick.ConnectScoped([this] { Close(); });
}

void CloseButton::OnHidden() { clickConnection.Reset(); }

void CloseButton::Close()
{
    if (auto* navigation = Navigation()) navigation->OnBackClick();
}

} // namespace Tamarind::UI
