#pragma once
// WordBlocksButtonsManager: the five round buttons beside the blocks board —
// the lucky wheel, the shuffle, the letter hint, the tile hint and the
// bonus-words jar. At every level start it decides from the level number and
// the configured levels which of them the level has and grows them in; at
// the level's end they shrink away and switch off. A button that is off stays
// off for the whole level.
//
// The three power-ups are spent from their stock and then in gold; CanPay
// and Pay are the rules they share. Main thread only.

#include "core/component/TamSingleton.h"
#include "core/economy/PowerUpType.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Tamarind::Engine {
class Node;
}

namespace Tamarind::Gameplay {
class AmountIndicatorView;
class BonusWordsButton;
class LuckyWheelButton;
} // namespace Tamarind::Gameplay

namespace Tamarind::Blocks {

class LetterGlideHint1;
class LetterGlideHint2;
class LetterGlideShuffleButton;

class WordBlocksButtonsManager : public TamSingleton<WordBlocksButtonsManager> {
public:
    // The buttons grow in one after another from the right, after a pause
    // for the board's own entrance, and leave quicker than they came.
    static constexpr float GrowSeconds = 0.3f;
    static constexpr float GrowDelay = 0.3f;
    static constexpr float GrowStagger = 0.15f;
    static constexpr float ShrinkSeconds = 0.3f;
    static constexpr float ShrinkStagger = 0.05f;

    // Row metrics in canvas units: the strip is as wide as the screen.
    static constexpr float ButtonSize = 180;
    static constexpr float RowInset = 40;   // from either side to the outer buttons
    static constexpr float RowBottom = 52;  // from the strip's bottom to the buttons' bottom

    // Scene settings.
    Engine::Ref<Gameplay::LuckyWheelButton> luckyWheelButton;
    Engine::Ref<LetterGlideShuffleButton> shuffleButton;
    Engine::Ref<LetterGlideHint1> hint1Button;
    Engine::Ref<LetterGlideHint2> hint2Button;
    Engine::Ref<Gameplay::BonusWordsButton> bonusButton;

    // Builds the row along the bottom of parent, left to right the lucky
    // wheel, the shuffle, the letter hint and the tile hint, and the jar on
    // the right; returns the manager with every field set.
    static WordBlocksButtonsManager& Create(Engine::Node& parent);

    void OnCreated() override;

    // Level start: every button by its threshold, then the grow-in.
    void Initialize();
    // Every button off at once.
    void Remove();
    // Level end: the shrink, then Remove.
    void RemoveForGameEnd();

    int Level() const { return level; }
    bool IsLuckyWheelButtonEnabled() const;
    bool IsShuffleButtonEnabled() const;
    bool IsHint1ButtonEnabled() const;
    bool IsHint2ButtonEnabled() const;
    bool IsBonusButtonEnabled() const;

    // True when the stock or the gold covers the power-up; otherwise the
    // free-gold offer opens and nothing is spent.
    static bool CanPay(PowerUpTypeBlocks type);
    // After the power-up ran: counts it, takes a unit of stock or the price,
    // plays its sound and the badge's answer.
    static void Pay(PowerUpTypeBlocks type, Gameplay::AmountIndicatorView* badge);

private:
    // The buttons in the order they grow in: bonus, tile hint, letter
    // hint, shuffle, lucky wheel.
    void BuildTransforms();
    void KillTweens();
    void SetEnabledAll(bool luckyWheel, bool shuffle, bool hint1, bool hint2, bool bonus);

    int level = 0;
    std::vector<Engine::Ref<Engine::Node>> buttonTransforms;
    std::vector<Engine::Tween> tweens;
};

} // namespace Tamarind::Blocks
