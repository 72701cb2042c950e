/*
 * Runs show and hide through one routine that switches the canvas group and, when animated, plays
 * a fade or a sideways swipe. onTransition fires as soon as the transition is set up, not when its
 * animation ends.
 */
#include "core/navigation/GameScreen.h"

#include "engine/Node.h"
#include "engine/ui/Graphic.h"

namespace Tamarind::UI {

using namespace Engine;

CanvasGroup& GameScreen::Group()
{
    auto* group = GetComponent<CanvasGroup>();
    return group ? *group : GetNode().AddComponent<CanvasGroup>();
}

void GameScreen::SetVisible(bool visible)
{
    auto& group = Group();
    group.SetAlpha(visible ? 1.0f : 0.0f);
    group.SetInteractable(visible);
    group.SetBlocksRaycasts(visible);
}

bool GameScreen::IsVisible() const
{
    auto* group = GetComponent<CanvasGroup>();
    // A screen without a group counts as visible, since nothing has hidden it yet.
    return !group || (group->Alpha() > 0 && group->BlocksRaycasts());
}

void GameScreen::Show(bool back, bool immediate) { Run(showTransition, true, back, immediate); }
void GameScreen::Hide(bool back, bool immediate) { Run(hideTransition, false, back, immediate); }

void GameScreen::Run(const TransitionInfo& info, bool show, bool back, bool immediate)
{
    if (!info.animate) {
        SetVisible(show);
        info.onTransition->Emit();
        return;
    }
    // Needed for a hide too: the leaving screen must be seen while it animates, and makeInvisible
    // turns it off at the end.
    SetVisible(true);
    float duration = immediate ? 0.0f : info.animationDuration;
    Ref<GameScreen> self = Weak<GameScreen>();
    auto makeInvisible = [self](Node&) {
        if (auto* s = self.Get()) s->SetVisible(false);
    };
    if (info.animationType == TransitionInfo::AnimationType::Fade) {
        auto& anim = UIAnimation::Alpha(GetNode(), show ? 0.0f : 1.0f, show ? 1.0f : 0.0f, duration);
        anim.SetStyle(info.animationStyle).SetCurve(info.animationCurve).SetStartOnFirstFrame(true);
        // A makeInvisible left from an earlier hide would blank the screen at the end of a show.
        anim.OnAnimationFinished.Clear();
        if (!show) anim.OnAnimationFinished.Connect(makeInvisible);
        anim.Play();
    } else {
        float w = Rect().Size().x;
        // For a width of 1000, a forward show runs from 1000 to 0 and a forward hide from 0 to
        // -1000; going back mirrors both.
        float from = show ? (back ? -w : w) : 0.0f;
        float to = show ? 0.0f : (back ? w : -w);
        auto& anim = UIAnimation::PositionX(GetNode(), from, to, duration);
        anim.SetStyle(info.animationStyle).SetCurve(info.animationCurve).SetStartOnFirstFrame(true);
        anim.OnAnimationFinished.Clear();
        if (!show) anim.OnAnimationFinished.Connect(makeInvisible);
        anim.Play();
    }
    // An immediate hide takes effect within this call instead of waiting for the animation to
    // finish.
    if (immediate && !show) SetVisible(false);
    info.onTransition->Emit();
}

} // namespace Tamarind::UI
