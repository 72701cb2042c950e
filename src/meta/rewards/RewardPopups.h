#pragma once
// The start offer's popups: the daily gift, the lucky wheel and the
// gems-for-video offer. Each shows its title and picture and closes with
// its button or the back action.

#include "core/localisation/TextNames.h"
#include "core/navigation/GamePopupView.h"

namespace Tamarind::UI {

// Builds a card with a title (in the game's language), a centred picture
// and a close button.
void BuildOfferCard(Engine::Node& popup, TextNames titleKey, const std::string& picture);

class DailyGiftPopupView : public GamePopupView<DailyGiftPopupView> {
public:
    void Build();
    // Closing records today's gift.
    void OnViewClose() override;
};

class LuckyWheelPopupView : public GamePopupView<LuckyWheelPopupView> {
public:
    // The control the wheel grows out of; set by whoever opens the wheel.
    static inline Engine::Ref<Engine::Node> Button;
    void Build();
    void OnViewClose() override;
};

class HundoRewardedPopupView : public GamePopupView<HundoRewardedPopupView> {
public:
    void Build();
};

} // namespace Tamarind::UI
