#pragma once
// GameScreen: a screen's show and hide transitions (fade or swipe), carried
// by every screen object. Visibility is the canvas group's alpha with its
// interactable and blocks-input flags.

#include "core/ui/UIAnimation.h"
#include "core/ui/UIWidget.h"
#include "engine/Signal.h"

namespace Tamarind::UI {

struct TransitionInfo {
    enum class AnimationType { Fade = 0, Swipe = 1 };
    bool animate = false;
    AnimationType animationType = AnimationType::Fade;
    float animationDuration = 0.3f;
    UIAnimation::Style animationStyle = UIAnimation::Style::EaseOut;
    std::function<float(float)> animationCurve;
    std::shared_ptr<Engine::Signal<>> onTransition = std::make_shared<Engine::Signal<>>();
};

class GameScreen : public UIWidget {
public:
    TransitionInfo showTransition;
    TransitionInfo hideTransition;

    virtual void Show(bool back, bool immediate);
    virtual void Hide(bool back, bool immediate);
    bool IsVisible() const;

private:
    void Run(const TransitionInfo& info, bool show, bool back, bool immediate);
    void SetVisible(bool visible);
    Engine::CanvasGroup& Group();
};

} // namespace Tamarind::UI
