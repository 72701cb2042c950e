#pragma once
// Hint: reveals one random unrevealed cell of the crossword board, for one
// letter-wheel hint.

#include "gameplay/crossword/powerups/WheelPowerUpButton.h"

namespace Tamarind::Gameplay {

class Hint : public WheelPowerUpButton<Hint> {
public:
    static constexpr const char* StatName = "hint1";

    // The button at the lower right of the wheel.
    static Hint& Create(Engine::Node& parent);

    PowerUpType Type() const override { return PowerUpType::Hint; }
    void Act() override;
};

} // namespace Tamarind::Gameplay
