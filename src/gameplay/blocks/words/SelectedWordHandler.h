#pragma once
// SelectedWordHandler: the label over the board that spells the run being
// dragged. It fades out once a word is taken, and swings left and right
// before fading out when the word is refused. Main thread only.

#include "core/component/TamBehaviour.h"
#include "engine/Ref.h"

#include <string>

namespace Tamarind::Engine {
class CanvasGroup;
class Label;
class Node;
} // namespace Tamarind::Engine

namespace Tamarind::Blocks {

class SelectedWordHandler : public TamBehaviour {
public:
    // The builder's look, in canvas units.
    static constexpr float PillHeight = 132; // no less than the pill picture's two rounded ends
    static constexpr float PillPadding = 48; // each side of the letters
    static constexpr float LetterSize = 76;
    static constexpr float BoxWidth = 1000;

    // Scene settings.
    Engine::Ref<Engine::CanvasGroup> container;
    Engine::Ref<Engine::Label> selectedLettersText;
    // The navy pill behind the letters; it follows the label's swing.
    Engine::Ref<Engine::Node> pill;
    float shakeForce = 10;
    int shakeAmount = 3;
    float shakeAnimDuration = 0.5f;
    float fadeAnimDuration = 0.5f;

    // A navy pill with white letters, centred in parent, hidden at alpha 0.
    static SelectedWordHandler& Create(Engine::Node& parent);

    void Initialize();
    void SetSelectedLetters(const std::string& text);
    void FadeOut();
    void ShakeAndFadeOut();
    void Clear();

    void OnLateUpdate(float deltaTime) override;

private:
    Routine StartShake();
    void ShakeLeft(float duration);
    void ShakeRight(float duration);
    void StopAnimations();

    RoutineHandle shakeRoutine;
};

} // namespace Tamarind::Blocks
