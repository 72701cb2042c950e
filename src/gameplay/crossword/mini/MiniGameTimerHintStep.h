#pragma once
// MiniGameTimerHintStep: one mark on the mini game's timer ring. Each mark
// stands for the moment at which one more letter of the word is revealed:
// it pops in while the timer is drawn, blows up and fades when its time has
// come, and shrinks away when the timer is hidden.

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Tamarind::Engine {
class CanvasGroup;
class Node;
} // namespace Tamarind::Engine

namespace Tamarind::Gameplay {

class MiniGameTimerHintStep : public Engine::Component {
public:
    static constexpr float Size = 46;
    static constexpr float AppearSeconds = 0.5f;
    static constexpr float DisappearScale = 2.5f;
    static constexpr float DisappearSeconds = 1;
    static constexpr float FadeSeconds = 0.7f;
    static constexpr float RemoveSeconds = 1;
    static constexpr float RemoveStagger = 0.1f;

    // Scene settings.
    Engine::Ref<Engine::CanvasGroup> canvasGroup;

    // A mark named name under parent, hidden (alpha 0).
    static MiniGameTimerHintStep& Create(Engine::Node& parent, const std::string& name = "timerHintStep");

    void Appear(int idx, float targetPercentage);
    void Configure(int idx, float targetPercentage);
    void Disappear();
    void Remove(int i);

    bool Visible() const { return visible; }
    // The step's number, 1 to the number of steps.
    int Idx = 0;
    // The remaining fraction of time at which the mark vanishes.
    float TargetPercentage = 0;

private:
    bool visible = false;
};

} // namespace Tamarind::Gameplay
