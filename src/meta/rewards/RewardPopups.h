#pragma once
// The lucky wheel and the gems-for-video offer as they stand until their
// own screens come: each shows its title and picture and closes with its
// button or the back action. So does the menu's sign-in popup until its
// own comes.

#include "core/localisation/TextNames.h"
#include "core/navigation/GamePopupView.h"

namespace Tamarind::UI {

class LuckyWheelPopupView : public GamePopupView<LuckyWheelPopupView> {
public:
    // The control the wheel grows out of; set by whoever opens the wheel.
    static inline Engine::Ref<Engine::Node> Button;
    void Build(Engine::Node& content);
    void OnViewClose() override;
};

class HundoRewardedPopupView : public GamePopupView<HundoRewardedPopupView> {
public:
    void Build(Engine::Node& content);
};

// The menu's sign-in popup, a card with its title, its icon and a close button.
class RegisterPopupView : public GamePopupView<RegisterPopupView> {
public:
    void Build(Engine::Node& content);
};

} // namespace Tamarind::UI
