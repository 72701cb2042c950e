#pragma once
// DefaultLetterBox: a grid position that belongs to the crossword. It shows
// a translucent well until it is revealed, then a cream tile with its
// letter, and it plays every animation of a cell: the staggered appearance
// from the top-left corner, the letter flying in from the selected-word
// label, the hint, targeted-hint, opponent and secret reveals, the duplicate
// flash, the last-word hint and the three ways of leaving the board.
//
// Reveals that come from outside the wheel (restored progress, a hint, the
// opponent) do nothing on a cell already found; the wheel's fly-in replays
// over a found cell and only skips the colour change, so a word typed again
// still answers.

#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "gameplay/crossword/LetterBox.h"

#include <functional>

namespace Tamarind::Engine {
class Canvas;
class Image;
class Label;
class Node;
} // namespace Tamarind::Engine

namespace Tamarind::Gameplay {

class TargetedHintAnimation;

class DefaultLetterBox : public LetterBox {
public:
    // The appearance waits (x + y) / AppearStagger seconds.
    static constexpr float AppearStagger = 40;
    // The letter canvas's order is BaseSortingOrder - y; a flying letter's
    // is the solved count + FlyingSortingOrder.
    static constexpr int BaseSortingOrder = 82;
    static constexpr int FlyingSortingOrder = 50;
    // A fly-in of the charIdx-th letter takes (charIdx + FlyStepOffset) / FlySteps seconds.
    static constexpr float FlyStepOffset = 10;
    static constexpr float FlySteps = 15;
    static constexpr float RivalFlySeconds = 0.5f;
    static constexpr float FlyingCopyScale = 0.2f;
    static constexpr float EffectLifetime = 2;
    static constexpr float NotFoundAlphaValue = 0.3f;

    // A cell with the board's look: the well, its edge, the tile and its letter.
    static DefaultLetterBox& Create(Engine::Node& parent);
    // The sparkle of a hint or opponent reveal and the brilliance of a
    // completed level, under parent at its pivot.
    static Engine::Node& CreateMagicAnimation(Engine::Node& parent);
    static Engine::Node& CreateBrillience(Engine::Node& parent);

    // Scene settings.
    float NotFoundAlpha = NotFoundAlphaValue;
    Engine::Color FoundColor;
    Engine::Color DuplicateColor;
    Engine::Color RivalColor;
    std::function<Engine::Node&(Engine::Node& parent)> magicAnimationTemplate;
    std::function<TargetedHintAnimation&(Engine::Node& parent)> targetAnimationTemplate;
    std::function<Engine::Node&(Engine::Node& parent)> brillienceTemplate;
    Engine::Ref<Engine::Image> backgroundImage;
    Engine::Ref<Engine::Image> letterContainerImage;
    Engine::Ref<Engine::Image> edge;
    Engine::Ref<Engine::Node> letterTransform;
    Engine::Ref<Engine::Label> letterText;
    Engine::Ref<Engine::Canvas> letterCanvas;
    Engine::Ref<Engine::Canvas> transformCanvas;
    float letterScale = 0.98f;
    float backgroundScale = 0.95f;

    bool IsEmpty() const override { return isEmpty; }
    void SetIsEmpty(bool value) override { isEmpty = value; }
    bool IsSecret() const override { return isSecret; }
    void SetIsSecret(bool value) override { isSecret = value; }
    bool IsMoving() const override { return isMoving; }
    void SetIsMoving(bool value) override { isMoving = value; }
    bool IsDisappeared() const { return isDisappeared; }
    // The marker LightUp placed, while it lives.
    TargetedHintAnimation* TargetAnimation() const;
    Engine::Color ResultColor() const { return resultColor; }

    void Configure(CrosswordPuzzle* puzzle, const std::string& themeName, char32_t letter, Cell position,
                   Engine::Vec2 targetSize) override;
    void DestroySelf() override;
    void Disappear() override;
    void DisappearWithAnimation() override;
    void DisappearBeforeBrillience(float delay) override;
    void DisappearBeforeReward() override;
    void LightOff() override;
    void LightUp() override;
    void OnFoundBoxAppear() override;
    void OnFoundViaHint() override;
    void OnFoundViaTargetedHint() override;
    void OnFoundViaWheel(int charIdx) override;
    void OnNotFoundBoxAppear() override;
    void OnSecretFound(int charIdx) override;
    void OnSolvedByRival() override;
    void OnSecretSolvedByRival(int index) override;
    void SetTheme(const std::string& themeName) override;
    void Duplicate() override;
    void AnimateWordFound() override {}
    void AnimateLast(float delay) override;
    void OnSecretFromProgress() override;
    void OnFoundViaMiniGame(Engine::Vec2 targetPosition, Engine::Vec2 otherPosition) override;
    // The cell shown found outside the board, at targetSize.
    void Ready(Engine::Vec2 targetSize);

    // The seconds after drawing at which a cell of this position shows.
    static float AppearDelay(Cell position);

private:
    Engine::Node* Container() const;
    void SetLetterSorting(int order);
    // The copy of the letter that flies into the cell, from a canvas point.
    Engine::Node& FlyingCopy(Engine::Vec2 from);
    void SpawnMagic();
    void FlyFromRival();

    Engine::Color resultColor;
    Engine::Ref<Engine::Node> targetAnimation;
    bool isEmpty = false;
    bool isSecret = false;
    bool isMoving = false;
    bool isDisappeared = false;
};

} // namespace Tamarind::Gameplay
