#pragma once
// GridLetterTile: one letter tile of the blocks board. Besides the letter it
// knows how to look selected or hinted, how to leave the board (the letter
// goes at once, the tile fades out) and how to slide to another cell. The
// grid owns where the tile is; the tile only plays what it is told, and
// every animation of a tile ends before it is set up again, so a pooled
// tile never carries an old move, fade or twist into its next use.

#include "engine/Math.h"
#include "gameplay/blocks/LetterTile.h"

#include <functional>

namespace Tamarind::Blocks {

class GridLetterTile : public LetterTile {
public:
    static constexpr int ShakeAmount = 4;
    static constexpr float ShakeForce = 14;
    static constexpr float ShakeAnimDuration = 0.05f;
    static constexpr int TwistAmount = 2;
    static constexpr float TwistForce = 12;
    static constexpr float TwistAnimDuration = 0.07f;
    static constexpr int PulseAmount = 1;
    static constexpr float PulseForce = 1.12f;
    static constexpr float PulseAnimDuration = 0.15f;
    static constexpr float FadeAnimDuration = 0.2f;
    static constexpr float MoveAnimDuration = 0.25f;
    static constexpr float HintAnimDuration = 0.4f;
    // The hint effect is destroyed this long after it appears.
    static constexpr float HintEffectLifetime = 2;

    // Scene settings, with the values the built tile uses.
    std::function<Engine::Node&(Engine::Node& parent)> hintAnimationTemplate;
    int shakeAmount = ShakeAmount;
    float shakeForce = ShakeForce;
    float shakeAnimDuration = ShakeAnimDuration;
    int twistAmount = TwistAmount;
    float twistForce = TwistForce;
    float twistAnimDuration = TwistAnimDuration;
    int pulseAmount = PulseAmount;
    float pulseForce = PulseForce;
    float pulseAnimDuration = PulseAnimDuration;
    float fadeAnimDuration = FadeAnimDuration;
    float moveAnimDuration = MoveAnimDuration;
    float hintAnimDuration = HintAnimDuration;
    Engine::Color normalBkgColor;
    Engine::Color normalLetterColor;
    Engine::Color selectedBkgColor;
    Engine::Color selectedLetterColor;
    Engine::Color hintBkgColor;
    Engine::Color hintLetterColor;

    // A tile with the theme's look: a node "letterTile" the size of the
    // tile's face, its picture, its letter and the hint sparkles.
    static GridLetterTile& Create(Engine::Node& parent);
    // The sparkle burst a hint plays, under parent at its pivot.
    static Engine::Node& CreateHintEffect(Engine::Node& parent);

    void Initialize() { initialized = true; }
    // Ends every animation, then shows the letter unselected and unhinted at
    // the tile's present place and scale.
    void Setup(char32_t letter) override;
    void SetSelected(bool isSelected, bool justSelected);
    void ShowHint(bool animate);
    void HideHint(bool animate);
    // The letter hides at once and the tile fades; onRemoved runs at the end
    // of the fade (not when the tile is set up again before then).
    void Remove(std::function<void()> onRemoved);
    // Slides to an anchored position; onMoved runs when it arrives.
    void Move(Engine::Vec2 toPos, std::function<void()> onMoved);
    void Shake();
    void Twist();

    bool IsHintDisplayed() const { return isHintDisplayed; }
    bool IsInitialized() const { return initialized; }
    Engine::Vec2 Scale() const { return scale; }
    Engine::Vec2 Position() const { return position; }

private:
    // Stops the shake, twist and pulse and every tween of the tile, and puts
    // the tile back at its place and scale.
    void Settle();
    void ApplyColors(bool animate);

    bool initialized = false;
    bool isSelected = false;
    Engine::Vec2 scale{1, 1};
    Engine::Vec2 position;
    bool isHintDisplayed = false;
    // Bumped by every set-up, so the end of an older fade is ignored.
    int generation = 0;
};

} // namespace Tamarind::Blocks
