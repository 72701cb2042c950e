/*
 * Runs the background behind menu and gameplay: picture layers, drifting lights, and a blur with a
 * shade. firstLayer holds the gameplay picture, secondLayer is shown in the menu and hidden in
 * gameplay, and thirdLayer is active only while a new picture fades in. AdjustForGameplay and
 * ReturnToMenu move between the two looks and share isGameplay, while Blur and Unblur take turns
 * on one sequence. The blur parts come from a BlurLayer, so SetBlurLayer has to run before
 * OnCreated for its resets to reach them.
 */
#include "core/background/BackgroundView.h"

#include "core/background/BlurLayer.h"
#include "core/background/CanvasService.h"
#include "core/state/Bootstrap.h"
#include "core/ui/Theme.h"
#include "engine/Node.h"
#include "engine/ui/Blur.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEmitter.h"

namespace Tamarind {

using namespace Engine;

namespace {
constexpr float BackdropLightsPerSecond = 1.2f;

// Soft lights drifting up over the menu picture.
ParticleEmitter& Lights(Node& parent)
{
    auto& lights = parent.AddChild("lights");
    lights.Rect().Place({0.5f, 0}, {10, 10}, {0, -80});
    auto& emitter = lights.AddComponent<ParticleEmitter>();
    ParticleSettings drift;
    drift.sprite = Theme::CircleSprite;
    // 1.2 lights a second with a lifetime of 16 makes about 19 at once, below the cap of 40 in
    // maxParticles.
    drift.rate = BackdropLightsPerSecond;
    drift.lifetime = 16;
    drift.lifetimeSpread = 4;
    drift.speed = 150;
    drift.speedSpread = 60;
    drift.direction = 90;
    drift.spread = 80;
    drift.gravity = {0, 0};
    drift.startSize = 40;
    drift.endSize = 110;
    drift.startColor = Theme::White.WithAlpha(0.22f);
    drift.endColor = Theme::White.WithAlpha(0);
    drift.maxParticles = 40;
    emitter.SetSettings(drift);
    emitter.SetEmitting(true);
    emitter.SetRaycastTarget(false);
    return emitter;
}
} // namespace

void BackgroundView::Build(Node& content)
{
    content.Rect().Stretch();
    firstLayer = BackgroundAnimation::Create(content, "firstLayer").Weak<BackgroundAnimation>();
    secondLayer = BackgroundAnimation::Create(content, "secondLayer").Weak<BackgroundAnimation>();
    auto& third = BackgroundAnimation::Create(content, "thirdLayer");
    third.GetNode().SetActive(false);
    thirdLayer = third.Weak<BackgroundAnimation>();
    auto& backdrop = content.AddChild("mainPageAnimation");
    backdrop.Rect().Stretch();
    auto& backdropGroup = backdrop.AddComponent<CanvasGroup>();
    backdropGroup.SetBlocksRaycasts(false);
    mainPageAnimationCanvas = backdropGroup.Weak<CanvasGroup>();
    mainPageAnimationMaterial1 = Lights(backdrop).Weak<Graphic>();
}

void BackgroundView::SetBlurLayer(const BlurLayer& layer)
{
    blurSource = layer.blur;
    shade = layer.shade;
    animationCanvasGroup = layer.overlay;
}

Signal<>& BackgroundView::MenuGameplayLook()
{
    static Signal<> signal;
    return signal;
}

void BackgroundView::OnCreated()
{
    UI::PopupView<BackgroundView>::OnCreated();
    SetBlurStrength(0);
    if (auto* s = shade.Get()) s->GetNode().SetActive(false);
    if (auto* g = animationCanvasGroup.Get()) g->SetAlpha(0);
    if (auto* g = mainPageAnimationCanvas.Get()) g->SetAlpha(1);
    if (auto* m = mainPageAnimationMaterial1.Get()) Tweens::Fade(*m, 1, 0.01f);
}

float BackgroundView::CurrentBlurStrength() const
{
    auto* b = blurSource.Get();
    return b ? b->Strength() : 0;
}

void BackgroundView::SetBlurStrength(float strength)
{
    if (auto* b = blurSource.Get()) b->SetStrength(strength);
}

void BackgroundView::ResetBlur()
{
    // Ends the running sequence before a new one starts; otherwise Blur and Unblur would pull the
    // same values two ways, and an unfinished Unblur would switch the shade off under a new Blur.
    blurring.Kill(false);
    blurring = Tweens::NewSequence();
}

void BackgroundView::Blur(std::function<void()> onComplete)
{
    ResetBlur();
    if (auto* s = shade.Get()) s->GetNode().SetActive(true);
    auto* b = blurSource.Get();
    // The tween runs over many frames, so it holds a weak reference and checks it on each read and
    // write. Reading the current strength lets a blur begin from where an interrupted one stopped.
    Ref<Engine::Blur> weakBlur = blurSource;
    blurring.Append(Tweens::To([weakBlur] { return weakBlur ? weakBlur->Strength() : 0.0f; },
                               [weakBlur](float v) {
                                   if (auto* x = weakBlur.Get()) x->SetStrength(v);
                               },
                               BlurStrength, BlurDuration)
                        .SetTarget(b));
    if (auto* s = shade.Get()) blurring.Join(Tweens::Fade(*s, ShadeAlpha, BlurDuration));
    if (auto* g = animationCanvasGroup.Get()) blurring.Join(Tweens::Fade(*g, 1, BlurDuration));
    // Appended after the joined fades, so it runs once blur, shade and overlay have finished.
    if (onComplete) blurring.AppendCallback(std::move(onComplete));
}

void BackgroundView::Unblur()
{
    ResetBlur();
    auto* b = blurSource.Get();
    Ref<Engine::Blur> weakBlur = blurSource;
    blurring.Append(Tweens::To([weakBlur] { return weakBlur ? weakBlur->Strength() : 0.0f; },
                               [weakBlur](float v) {
                                   if (auto* x = weakBlur.Get()) x->SetStrength(v);
                               },
                               0.0f, BlurDuration)
                        .SetTarget(b));
    if (auto* s = shade.Get()) blurring.Join(Tweens::Fade(*s, 0, BlurDuration));
    if (auto* g = animationCanvasGroup.Get()) blurring.Join(Tweens::Fade(*g, 0, BlurDuration));
    Ref<RawImage> weakShade = shade;
    // The shade's node goes off only after its fade to 0; Blur turns it on again before fading it
    // in.
    blurring.AppendCallback([weakShade] {
        if (auto* s = weakShade.Get()) s->GetNode().SetActive(false);
    });
}

void BackgroundView::RemoveAnimation(float duration)
{
    auto* group = mainPageAnimationCanvas.Get();
    // A group already at 0 needs no second fade. With a duration of 1 the lights are gone after
    // 0.5, halfway through the picture change.
    if (!group || group->Alpha() <= 0) return;
    Ref<CanvasGroup> weak = mainPageAnimationCanvas;
    Tweens::Fade(*group, 0, duration / 2).OnComplete([weak] {
        if (auto* g = weak.Get()) g->GetNode().SetActive(false);
    });
    if (auto* m = mainPageAnimationMaterial1.Get()) Tweens::Fade(*m, 0, duration / 2);
}

void BackgroundView::ReturnToMenu(float duration)
{
    // Cleared so that the next AdjustForGameplay runs the full change instead of returning early.
    isGameplay = false;
    if (auto* group = mainPageAnimationCanvas.Get()) {
        // RemoveAnimation may have switched this node off, and a fade alone would not show it
        // again.
        group->GetNode().SetActive(true);
        Tweens::Fade(*group, 1, duration);
    }
    if (auto* layer = secondLayer.Get()) layer->SwitchAlpha(1, duration);
    if (auto* m = mainPageAnimationMaterial1.Get()) Tweens::Fade(*m, 1, duration);
}

Routine BackgroundView::AdjustForGameplay(std::string picture, bool instant, float duration)
{
    // Already in gameplay: only the signal is sent, and the passed picture is not used.
    if (isGameplay && !instant) {
        MenuGameplayLook().Emit();
        co_return;
    }
    isGameplay = true;
    // firstLayer gets the picture up front for all the paths below, so it is ready once
    // secondLayer is hidden.
    if (auto* first = firstLayer.Get()) first->SetTexture(picture);
    RemoveAnimation(duration);
    if (instant && Bootstrap::IsMultiplayer()) {
        co_await NextFrame{};
        if (auto* third = thirdLayer.Get()) {
            third->SetAlpha(0);
            third->GetNode().SetActive(false);
        }
        if (auto* second = secondLayer.Get()) second->Remove(0.3f);
        MenuGameplayLook().Emit();
        co_return;
    }
    if (instant) {
        if (auto* second = secondLayer.Get()) second->SetAlpha(0);
        MenuGameplayLook().Emit();
        co_return;
    }
    if (auto* third = thirdLayer.Get()) {
        third->GetNode().SetActive(true);
        third->SwitchTo(picture, duration);
    }
    // After the wait thirdLayer has faded in the same picture that firstLayer holds, so hiding the
    // second and third layers a frame after the signal leaves that picture in view.
    co_await Seconds{duration};
    MenuGameplayLook().Emit();
    co_await NextFrame{};
    if (auto* second = secondLayer.Get()) second->SetAlpha(0);
    if (auto* third = thirdLayer.Get()) {
        third->SetAlpha(0);
        third->GetNode().SetActive(false);
    }
}

} // namespace Tamarind
