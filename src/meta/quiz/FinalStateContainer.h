#pragma once
// FinalStateContainer: the quiz's verdict. It shows the running counts of
// right and wrong answers as they were before this one, then the check mark
// or the cross, the new count, and the bar of right answers towards the
// quiz reward; GiveReward says whether the bar is full.

#include "core/component/TamBehaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace Tamarind::Engine {
class Image;
class Label;
} // namespace Tamarind::Engine

namespace Tamarind::UI {

class ProgressAnimator;

class FinalStateContainer : public TamBehaviour {
public:
    static constexpr float CountStartScale = 2;
    static constexpr float MarkStartScale = 3;
    static constexpr float SliderFillSpeed = 0.5f;

    // The container in parent, size and centre given.
    static FinalStateContainer& Create(Engine::Node& parent, Engine::Vec2 size, Engine::Vec2 position);

    bool GiveReward = false;
    Engine::Ref<ProgressAnimator> slider;
    Engine::Ref<Engine::Label> correctCountText;
    Engine::Ref<Engine::Label> wrongCountText;
    Engine::Ref<Engine::Label> correctHeaderText;
    Engine::Ref<Engine::Label> wrongHeaderText;
    Engine::Ref<Engine::Image> cross;
    Engine::Ref<Engine::Image> checkMark;
    Engine::Ref<Engine::Node> gem; // the reward's picture at the bar's end

    void ResetState();
    void Draw(bool isAnswerCorrect);
    void UpdateTexts(bool isAnswerCorrect);
    // Right answers a reward needs.
    static int Target();
};

} // namespace Tamarind::UI
