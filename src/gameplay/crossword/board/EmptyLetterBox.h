#pragma once
// EmptyLetterBox: a grid position outside the crossword. It keeps the
// grid's place and ignores every animation; it becomes a letter cell only
// when a secret word is found across it, by being replaced.

#include "gameplay/crossword/LetterBox.h"

namespace Tamarind::Engine {
class Node;
}

namespace Tamarind::Gameplay {

class EmptyLetterBox : public LetterBox {
public:
    static EmptyLetterBox& Create(Engine::Node& parent);

    bool IsEmpty() const override { return isEmpty; }
    void SetIsEmpty(bool value) override { isEmpty = value; }
    bool IsSecret() const override { return isSecret; }
    void SetIsSecret(bool value) override { isSecret = value; }
    bool IsMoving() const override { return isMoving; }
    void SetIsMoving(bool value) override { isMoving = value; }

    void Configure(CrosswordPuzzle* puzzle, const std::string& themeName, char32_t letter, Cell position,
                   Engine::Vec2 targetSize) override;
    void DestroySelf() override;
    void Disappear() override {}
    void DisappearWithAnimation() override {}
    void DisappearBeforeBrillience(float) override {}
    void DisappearBeforeReward() override {}
    void LightOff() override {}
    void LightUp() override {}
    void OnFoundBoxAppear() override {}
    void OnFoundViaHint() override {}
    void OnFoundViaTargetedHint() override {}
    void OnFoundViaWheel(int) override {}
    void OnNotFoundBoxAppear() override {}
    void OnSecretFound(int) override {}
    void OnSolvedByRival() override {}
    void OnSecretSolvedByRival(int) override {}
    void SetTheme(const std::string&) override {}
    void Duplicate() override {}
    void AnimateWordFound() override {}
    void AnimateLast(float) override {}
    void OnSecretFromProgress() override {}
    void OnFoundViaMiniGame(Engine::Vec2, Engine::Vec2) override {}

private:
    bool isEmpty = false;
    bool isSecret = false;
    bool isMoving = false;
};

} // namespace Tamarind::Gameplay
