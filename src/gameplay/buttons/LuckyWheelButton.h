#pragma once
// LuckyWheelButton: opens the lucky wheel, grown out of this button, while a
// spin is left, else the gems-for-video offer. It costs nothing; the blocks
// board switches it on from a configured level, the crossword board keeps it
// as its scene has it.

#include "engine/Signal.h"
#include "gameplay/buttons/GameplayActionButton.h"

#include <string>

namespace Tamarind::Gameplay {

class LuckyWheelButton : public GameplayActionButton<LuckyWheelButton> {
public:
    static inline const std::string WheelViewId = "LuckyWheelPopupView";
    static inline const std::string OfferViewId = "HundoRewardedPopupView";
    // The wheel is about to open, grown out of this control (app/ hands it
    // to the wheel).
    static inline Engine::Signal<Engine::Node&> WheelOpening;

    // A round button of that diameter, placed by the caller.
    static LuckyWheelButton& Create(Engine::Node& parent, float size);

    void SetEnabled(bool enabled) override;
    void Act() override;
};

} // namespace Tamarind::Gameplay
