#pragma once
// GameplayActionButton<T>: the base of every power-up and action button of
// both boards. Each button is a singleton of its own class; its click runs
// Act() only while the button is on, and switching it off also hides it.
// An optional count badge sits over it.

#include "core/component/TamSingleton.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/Button.h"
#include "gameplay/buttons/AmountIndicatorView.h"
#include "gameplay/buttons/IGameplayActionButton.h"

namespace Tamarind::Gameplay {

template <class T>
class GameplayActionButton : public TamSingleton<T>, public IGameplayActionButton {
public:
    static constexpr float BadgeShowSeconds = 0.5f;

    // Scene settings.
    Engine::Ref<AmountIndicatorView> amounIndicatorView;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;

    void OnStarted() override
    {
        TamSingleton<T>::OnStarted();
        Initialize();
        if (auto* b = button.Get()) click = b->OnClick.ConnectScoped([this] { Execute(); });
    }

    virtual void Act() = 0;
    virtual void Initialize()
    {
        auto& node = this->GetNode();
        if (!button)
            if (auto* b = node.template GetComponent<Engine::Button>()) button = b->template Weak<Engine::Button>();
        if (!canvasGroup)
            if (auto* g = node.template GetComponent<Engine::CanvasGroup>())
                canvasGroup = g->template Weak<Engine::CanvasGroup>();
    }
    void SetEnabled(bool enabled) override
    {
        Initialize();
        isEnabled = enabled;
        this->GetNode().SetActive(enabled);
        if (auto* badge = amounIndicatorView.Get()) badge->StartItem();
    }
    void RemoveAmountIndicator() override
    {
        if (auto* badge = amounIndicatorView.Get()) badge->GetNode().Rect().SetLocalScale(0);
    }
    void ShowAmountIndicatior() override
    {
        if (auto* badge = amounIndicatorView.Get())
            Engine::Tweens::Scale(badge->GetNode(), 1, BadgeShowSeconds).SetEase(Engine::Ease::OutBack);
    }
    void Execute() override
    {
        Initialize();
        if (isEnabled) Act();
    }
    void RemoveAlpha() override
    {
        if (auto* g = canvasGroup.Get()) g->SetAlpha(0);
    }
    void AddAlpha() override
    {
        if (auto* g = canvasGroup.Get()) g->SetAlpha(1);
    }
    bool IsEnabled() const { return isEnabled; }

protected:
    bool isEnabled = false;

private:
    Engine::ScopedConnection click;
};

} // namespace Tamarind::Gameplay
