#pragma once
// BonusWordsButton: the jar button of both boards. It shows how many bonus
// words the level has and how full the gem jar is, plays the arrival of a
// new bonus word and opens the bonus-words popup, lifted above the popup
// layer while that is open. It switches itself on with the first bonus word.

#include "gameplay/buttons/GameplayActionButton.h"

namespace Tamarind::Engine {
class Image;
class Label;
} // namespace Tamarind::Engine

namespace Tamarind::Gameplay {

class BonusWordsButton : public GameplayActionButton<BonusWordsButton> {
public:
    static inline const std::string PopupId = "BonusWordsPopupView";
    static constexpr float WordFlightScaleSeconds = 0.6f;
    static constexpr float WordFlightMoveSeconds = 0.5f;
    static constexpr float FillDelay = 1.2f;
    static constexpr float FillSeconds = 0.8f;
    static constexpr float ShakeStrength = 25;
    static constexpr float ShakeSeconds = 0.8f;
    static constexpr int ShakeVibrato = 12;
    static constexpr float DuplicatePunch = 0.2f;
    static constexpr int DuplicatePunchVibrato = 3;

    // Scene settings: the count badge and the jar's fill.
    Engine::Ref<AmountIndicatorView> amountIndicatior;
    Engine::Ref<Engine::Image> progressImage;
    // The crossword board's selected-word label, which flies into the
    // button with a new bonus word; the board sets it.
    static inline Engine::Ref<Engine::Label> SelectedWordLabel;

    // The jar: a round button of that diameter (placed by the caller) whose
    // gold rises inside its face, with the count badge on its shoulder.
    static BonusWordsButton& Create(Engine::Node& parent, float size);

    void Act() override;
    void SetNumberOfBonusWords(int value);
    void BonusWordFound(bool isSecret);
    void Duplicate();
    void UpdateCacheSize();
    // The popup closed: back under the board.
    void Lower();

    static float CacheFill();

private:
    void FlySelectedWord();
};

} // namespace Tamarind::Gameplay
