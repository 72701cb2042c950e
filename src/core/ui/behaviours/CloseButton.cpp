#include "core/ui/behaviours/CloseButton.h"

#include "core/navigation/UINavigation.h"
#include "engine/ui/controls/Button.h"

namespace Tamarind::UI {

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
