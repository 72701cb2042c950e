#pragma once
// ClickableListItem: the base of clickable list rows, which
// report their index and data when their button is clicked.
//
// The row's button is given with its click signal (SetButton); on start the
// row listens to it, or logs an error when it has none. A click calls
// OnListItemClicked(Index, Data), or warns when that is not set.

#include "core/ui/UIWidget.h"
#include "engine/Signal.h"

#include <any>
#include <functional>

namespace Tamarind::UI {

class ClickableListItem : public UIWidget {
public:
    int Index = 0;
    std::any Data;
    std::function<void(int index, const std::any& data)> OnListItemClicked;

    // The row's button component and the signal it raises on a click.
    void SetButton(Engine::Component& button, Engine::Signal<>& clicked);
    Engine::Component* UIButton() const { return uiButton.Get(); }

    // The click handler: reports the row, or warns when nobody listens.
    void OnClicked();
    void OnStarted() override;

private:
    Engine::Ref<Engine::Component> uiButton;
    Engine::Signal<>* clickSignal = nullptr;
    Engine::ScopedConnection clickConnection;
};

} // namespace Tamarind::UI
