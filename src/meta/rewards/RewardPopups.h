#pragma once
// The start offer's popups: the daily gift, the lucky wheel and the
// gems-for-video offer. Each shows its title and picture and closes with
// its button or the back action.

#include "core/navigation/GamePopupView.h"

namespace Tamarind::UI {

// Builds a card with a title, a centred picture and a close button.
void BuildOfferCard(Engine::Node& popup, const std::string& titleKey, const std::string& picture);

class DailyGiftPopupView : public GamePopupView<DailyGiftPopupView> {
public:
    void Build();
    void OnOpenStart() override;
    // Closing records today's gift.
    void OnViewClose() override;
};

class LuckyWheelPopupView : public GamePopupView<LuckyWheelPopupView> {
public:
    // The control the wheel grows out of; set by whoever opens the wheel.
    static inline Engine::Ref<Engine::Node> Button;
    void Build();
    void OnOpenStart() override;
    void OnViewClose() override;
};

class HundoRewardedPopupView : public GamePopupView<HundoRewardedPopupView> {
public:
    void Build();
    void OnOpenStart() override;
};

} // namespace Tamarind::UI
