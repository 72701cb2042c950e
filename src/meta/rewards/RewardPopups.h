#pragma once
// The menu's sign-in popup as it stands until its own screen comes: a card
// with its title, its icon and a close button.

#include "core/localisation/TextNames.h"
#include "core/navigation/GamePopupView.h"

namespace Tamarind::UI {

class RegisterPopupView : public GamePopupView<RegisterPopupView> {
public:
    void Build(Engine::Node& content);
};

} // namespace Tamarind::UI
