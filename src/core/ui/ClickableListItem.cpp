/*
 * Passes a row's button click on to its owner as index and data. SetButton has to come before
 * OnStarted, which reads the button and signal once to connect.
 */
#include "core/ui/ClickableListItem.h"

#include "engine/Log.h"
#include "engine/Node.h"

namespace Tamarind::UI {

using namespace Engine;

void ClickableListItem::SetButton(Component& button, Signal<>& clicked)
{
    uiButton = button.Weak();
    // Kept as a plain pointer, so the signal must still exist when OnStarted connects to it.
    clickSignal = &clicked;
}

void ClickableListItem::OnStarted()
{
    TamBehaviour::OnStarted();
    if (!uiButton || !clickSignal) {
        Log::Error("[ClickableListItem] The object " + GetNode().Name() + " has no button");
        return;
    }
    clickConnection = clickSignal->ConnectScoped([this] { OnClicked(); });
}

void ClickableListItem::OnClicked()
{
    if (OnListItemClicked) OnListItemClicked(Index, Data);
    else Log::Warning("[ClickableListItem] OnListItemClicked has not been set on object " + GetNode().Name());
}

} // namespace Tamarind::UI
