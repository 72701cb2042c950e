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
} // namespace Tamarind::Engine

namespace Tamarind::Blocks {

class SelectedWordHandler : public TamBehaviour {
public:
    // Scene settings.
    Engine::Ref<Engine::CanvasGroup> container;
    Engine::Ref<Engine::Label> selectedLettersText;
    float shakeForce = 10;
    int shakeAmount = 3;
    float shakeAnimDuration = 0.5f;
    float fadeAnimDuration = 0.5f;

    void Initialize();
    void SetSelectedLetters(const std::string& text);
    void FadeOut();
    void ShakeAndFadeOut();
    void Clear();

private:
    Routine StartShake();
    RoutineHandle shakeRoutine;
};

} // namespace Tamarind::Blocks
