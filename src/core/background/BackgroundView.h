#pragma once
// BackgroundView: the app background behind every view — three picture
// layers (level picture, menu picture, cross-fade), the menu's animated
// backdrop, and the blur with its dark shade that animated popups lay over
// the screen behind them. Reached as a singleton, never opened as a popup.

#include "core/background/BackgroundAnimation.h"
#include "core/navigation/PopupView.h"
#include "engine/Signal.h"
#include "engine/tween/Tween.h"

namespace Tamarind::Engine {
class CanvasGroup;
class Graphic;
class RawImage;
class Blur;
} // namespace Tamarind::Engine

namespace Tamarind {

struct BlurLayer;

class BackgroundView : public UI::PopupView<BackgroundView> {
public:
    static constexpr float BlurStrength = 42;
    static constexpr float ShadeAlpha = 0.5f;
    static constexpr float BlurDuration = 0.5f;

    // Scene settings.
    Engine::Ref<Engine::CanvasGroup> mainPageAnimationCanvas;
    Engine::Ref<Engine::Graphic> mainPageAnimationMaterial1;
    Engine::Ref<BackgroundAnimation> firstLayer, secondLayer, thirdLayer;
    Engine::Ref<Engine::Blur> blurSource;
    Engine::Ref<Engine::RawImage> shade;
    Engine::Ref<Engine::CanvasGroup> animationCanvasGroup;

    // The three picture layers and the menu's drifting lights, filling content.
    void Build(Engine::Node& content);
    // Drives the blur, shade and overlay of this layer from now on.
    void SetBlurLayer(const BlurLayer& layer);

    void OnCreated() override;

    void Blur(std::function<void()> onComplete);
    void Unblur();
    void ResetBlur();
    void RemoveAnimation(float duration);
    void ReturnToMenu(float duration);
    Routine AdjustForGameplay(std::string picture, bool instant, float duration);

    bool IsGameplay() const { return isGameplay; }
    float CurrentBlurStrength() const;

    // The main menu's play look (the menu connects it).
    static Engine::Signal<>& MenuGameplayLook();

private:
    void SetBlurStrength(float strength);
    bool isGameplay = false;
    Engine::Sequence blurring;
};

} // namespace Tamarind
