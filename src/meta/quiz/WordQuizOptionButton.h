#pragma once
// WordQuizOptionButton: one of the quiz's two answers. It pops in after its
// delay and only then takes taps; a tap lights it, dims the other one and
// reports whether its answer is the right one. Both answers share the
// smaller of their two fitted font sizes, so neither looks more likely.

#include "core/component/TamBehaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

#include <functional>
#include <string>

namespace Tamarind::Engine {
class Button;
class CanvasGroup;
class Image;
class Label;
} // namespace Tamarind::Engine

namespace Tamarind::UI {

class WordQuizOptionButton : public TamBehaviour {
public:
    using Selected = std::function<void(bool isCorrect, WordQuizOptionButton& button)>;
    static constexpr float AppearScale = 1.4f;
    static constexpr float ShrinkSeconds = 0.5f;
    static constexpr float FadeInSeconds = 0.2f;
    static constexpr float HighlightSeconds = 0.3f;
    static constexpr float DisappearSeconds = 0.5f;
    static constexpr float DisappearFadeSeconds = 0.2f;
    static constexpr int SizeShareFrames = 3;

    // A button of size at position in parent, with its label and highlight.
    static WordQuizOptionButton& Create(Engine::Node& parent, const std::string& name, Engine::Vec2 position,
                                        Engine::Vec2 size, float appearDelay);

    std::string OptionText;
    bool IsCorrect = false;
    float appearDelayDuration = 0;
    Engine::Ref<WordQuizOptionButton> otherButton;
    Engine::Ref<Engine::Label> TextField;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Image> defaultImage;
    Engine::Ref<Engine::Image> areYouSureImage; // the highlight of the chosen answer
    Engine::Ref<Engine::Button> button;

    void Configure(std::string text, bool isCorrect, Selected selectedCallback);
    void Show(std::function<void()> onComplete);
    void Answer();
    void Disappear(std::function<void()> onComplete = {}) override;
    void ResetState();
    void StartListening(std::function<void()> onComplete);

private:
    Routine ShareFontSize();

    Selected selectedCallback;
    Engine::ScopedConnection click;
};

} // namespace Tamarind::UI
