/*
 * Builds the tween sequences that open, close, cover and uncover a popup's content. Each one kills
 * the running sequence first, so two never pull at the same content. Bind must come before the
 * rest, and UpdateScale before the first Open, because it records the resting position that Open
 * moves to. Content and canvas group are weak references, and steps that need a missing one are
 * left out.
 */
#include "core/navigation/PopupMotion.h"

#include "core/background/BackgroundView.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/ui/Graphic.h"

namespace Tamarind::UI {

using namespace Engine;

namespace {
// The fade starts this long after the move so both end together.
constexpr float FadeLag = 0.15f;
constexpr float CoverFadeDuration = 0.2f;
constexpr float UncoverDelay = 0.2f;
constexpr float UncoverFadeDuration = 0.35f;

float SizeFactor(PopupSize size)
{
    switch (size) {
    case PopupSize::XSmall: return 0.7f;
    case PopupSize::Small: return 0.8f;
    case PopupSize::Medium: return 0.9f;
    case PopupSize::Large: return 1.0f;
    case PopupSize::XLarge: return 1.1f;
    case PopupSize::None: break;
    }
    return 1.0f;
}
} // namespace

Signal<std::string_view>& PopupMotion::SoundRequested()
{
    static Signal<std::string_view> signal;
    return signal;
}

void PopupMotion::PlaySound(std::string_view id) { SoundRequested().Emit(id); }

void PopupMotion::Bind(Node& popup, const Settings& s)
{
    // Kept by pointer, so the caller's settings must outlive this object, and later changes to
    // them count from the next call.
    settings = &s;
    if (auto* first = popup.Child(0)) content = first->Weak();
}

Vec2 PopupMotion::UpCanvasPosition() const
{
    Vec2 canvas = Scene::Current() ? Scene::Current()->CanvasSize() : ScreenMetrics::Reference;
    // Canvas units per world unit: with a canvas 2000 high and a camera height of 10 this would be
    // 200, putting an upPosition.y of 10 at 2000 above the canvas centre.
    float perUnit = canvas.y / ScreenMetrics::CameraHeight;
    return canvas / 2 + upPosition.XY() * perUnit;
}

void PopupMotion::UpdateScale()
{
    auto* c = content.Get();
    if (!c) return;
    // Recorded once only: a later call may find the content moved away, and that place would
    // become its resting position.
    if (!originalPositionSet) {
        originalPosition = c->Rect().Position();
        originalPositionSet = true;
    }
    if (settings->popupSize == PopupSize::None) {
        targetScale = 1;
        return;
    }
    float screenWidth = c->GetScene().CanvasSize().x;
    // A Medium popup on a canvas 0.8 times the reference width gets 0.8 * 0.9 = 0.72; at 1.5 times
    // it would get 1.35, which a maxScale of 1 cuts to 1.
    targetScale = screenWidth / ScreenMetrics::Reference.x * SizeFactor(settings->popupSize);
    if (settings->maxScale > 0 && targetScale > settings->maxScale) targetScale = settings->maxScale;
    c->Rect().SetLocalScale(targetScale);
}

CanvasGroup* PopupMotion::CanvasGroup()
{
    // The search runs once even if it finds nothing, so a group added afterwards is not picked up.
    if (!groupLooked) {
        groupLooked = true;
        if (auto* c = content.Get())
            if (auto* g = c->GetComponent<Engine::CanvasGroup>()) group = g->Weak<Engine::CanvasGroup>();
    }
    return group.Get();
}

void PopupMotion::Kill()
{
    sequence.Kill(false);
    sequence = Sequence{};
}

void PopupMotion::Open(std::function<void()> onOpenEnd)
{
    if (auto* bg = BackgroundView::Find()) bg->Blur({});
    Kill();
    sequence = Tweens::NewSequence();
    auto* c = content.Get();
    float d = settings->openCloseDuration;
    float u = upDownDuration;
    if (d > 0) sequence.AppendInterval(d);
    if (c && !settings->disableMoveUpDown) {
        // Moved away at once, so the content does not sit at its resting place during the opening
        // delay.
        c->Rect().SetPosition(UpCanvasPosition());
        sequence.Insert(d, Tweens::Move(*c, originalPosition, u).SetEase(Ease::OutBack, 1));
    }
    if (c && !settings->disableFadeInOut) {
        if (auto* g = CanvasGroup()) {
            g->SetAlpha(0);
            // With d = 0 and a move of 0.5 s, the fade starts at 0.15 s and lasts 0.35 s, ending
            // with the move.
            float start = settings->disableMoveUpDown ? FadeLag : d + FadeLag;
            sequence.Insert(start, Tweens::Fade(*g, 1, u - FadeLag));
        }
    }
    sequence.OnComplete(std::move(onOpenEnd));
}

void PopupMotion::Close(bool force, bool onlyPopup, std::function<void()> onCloseEnd)
{
    // With other popups still open the background stays blurred for them.
    if (onlyPopup)
        if (auto* bg = BackgroundView::Find()) bg->Unblur();
    Kill();
    sequence = Tweens::NewSequence();
    auto* c = content.Get();
    float d = settings->openCloseDuration;
    float u = upDownDuration;
    // This delay runs beside the move, not before it: with d = 0.8 and a move of 0.5 s, onCloseEnd
    // comes at 0.8 s.
    if (d > 0) sequence.Insert(0, Tweens::Delay(d));
    // force plays the move and the fade even where the settings switch them off.
    if (c && (force || !settings->disableMoveUpDown))
        sequence.Insert(0, Tweens::Move(*c, UpCanvasPosition(), u).SetEase(Ease::InBack, 1));
    if (c && (force || !settings->disableFadeInOut))
        if (auto* g = CanvasGroup()) sequence.Insert(0, Tweens::Fade(*g, 0, u - FadeLag));
    sequence.OnComplete(std::move(onCloseEnd));
}

void PopupMotion::Cover()
{
    Kill();
    sequence = Tweens::NewSequence();
    auto* g = CanvasGroup();
    if (g) sequence.Append(Tweens::Fade(*g, 0, CoverFadeDuration));
    else sequence.AppendInterval(CoverFadeDuration);
    Ref<Node> weak = content;
    // The content shrinks to nothing only after the fade, or after the same time without a group;
    // Uncover restores the scale.
    sequence.AppendCallback([weak] {
        if (auto* c = weak.Get()) c->Rect().SetLocalScale(0.0f);
    });
}

void PopupMotion::Uncover()
{
    Kill();
    // Undoes Cover's zero scale before the delay; a faded group still hides the content until the
    // fade below.
    if (auto* c = content.Get()) c->Rect().SetLocalScale(targetScale);
    sequence = Tweens::NewSequence();
    sequence.AppendInterval(UncoverDelay);
    if (auto* g = CanvasGroup()) sequence.Append(Tweens::Fade(*g, 1, UncoverFadeDuration));
}

} // namespace Tamarind::UI
