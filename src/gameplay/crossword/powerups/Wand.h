#pragma once
// Wand: reveals five random unrevealed cells at once (all of them when fewer
// are left), for one letter-wheel wand. The draw avoids covering a whole
// word, so the wand never solves one outright: a draw that does is made
// again, at most three draws in all. The cells appear after the effect has
// played for 1.5 s; input and back stay locked until then.

#include "engine/Routine.h"
#include "gameplay/crossword/powerups/WheelPowerUpButton.h"

#include <functional>
#include <vector>

namespace Tamarind {
class CrosswordPuzzle;
}

namespace Tamarind::Gameplay {

class Wand : public WheelPowerUpButton<Wand> {
public:
    static constexpr float RevealDelay = 1.5f;
    static constexpr float EffectTail = 0.5f;
    static constexpr const char* StatName = "hint3";

    // Scene settings: the effect and where it plays.
    std::function<Engine::Node&(Engine::Node& parent)> animationTemplate;
    Engine::Ref<Engine::Node> animationRoot;

    // The button at the lower left of the wheel.
    static Wand& Create(Engine::Node& parent);

    PowerUpType Type() const override { return PowerUpType::Wand; }
    void SetEnabled(bool enabled) override;
    void Act() override;
    bool Animating() const { return animating; }

    // The cells to reveal among cells (PowerUpDraws::WandPick).
    static std::vector<LetterBox*> Draw(const CrosswordPuzzle* puzzle, const std::vector<LetterBox*>& cells);

private:
    Routine Effect(std::vector<Engine::Ref<LetterBox>> cells);

    bool animating = false;
};

} // namespace Tamarind::Gameplay
