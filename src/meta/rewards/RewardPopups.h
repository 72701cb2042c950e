#pragma once
// The menu's sign-in, settings and developers' popups as they stand until
// their own screens come: each shows its title and picture and closes with
// its button or the back action.

#include "core/localisation/TextNames.h"
#include "core/navigation/GamePopupView.h"

namespace Tamarind::UI {

// The menu's popups, each a card with its title, its icon and a close button.
class RegisterPopupView : public GamePopupView<RegisterPopupView> {
public:
    void Build(Engine::Node& content);
};

class SettingsPopupView : public GamePopupView<SettingsPopupView> {
public:
    void Build(Engine::Node& content);
};

// The developers' panel, behind the menu's hidden tap sequence; for
// developers only, so its title is not translated.
class AdminPopupView : public GamePopupView<AdminPopupView> {
public:
    void Build(Engine::Node& content);
};

} // namespace Tamarind::UI
