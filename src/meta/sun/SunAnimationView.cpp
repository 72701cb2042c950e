/*
 * Keeps one sun under a holder node and animates the holder's scale, while the sun itself shows
 * the number. Show and Collect both go through Create, which makes a sun only when none is there.
 * Collect then starts the count, sends the scene's particles flying and grows the holder from
 * nothing. The total is read and raised through MetaHooks, and the count is a routine that runs
 * beside the tweens.
 */
#include "meta/sun/SunAnimationView.h"

#include "core/audio/AudioService.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/tween/Tween.h"
#include "meta/MetaHooks.h"
#include "meta/sun/Sun.h"
#include "meta/sun/TinyBrillianceObj.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Tamarind::UI {

using namespace Engine;

namespace {
int Brilliance()
{
    // With no reader installed the total counts as 0.
    auto& read = MetaHooks::Current().ReadBrilliance;
    return read ? read() : 0;
}
} // namespace

SunAnimationView& SunAnimationView::Create(Node& parent)
{
    auto& holder = parent.AddChild("SunAnimationView");
    holder.Rect().Place({0.5f, 0.5f}, {Sun::PictureSize, Sun::PictureSize});
    holder.SetActive(false);
    auto& view = holder.AddComponent<SunAnimationView>();
    view.sunTemplate = [](Node& under) -> Sun& { return Sun::Create(under); };
    return view;
}

Node* SunAnimationView::Current() const { return current.Get(); }
Sun* SunAnimationView::CurrentSun() const { return sun.Get(); }

bool SunAnimationView::Create(float scale)
{
    if (current) return false;
    auto& made = sunTemplate ? sunTemplate(GetNode()) : Sun::Create(GetNode());
    current = made.GetNode().Weak();
    sun = made.Weak<Sun>();
    // The scale goes on the holder, not on the sun, because SetBrilliance resets the sun's own
    // scale to 1.
    GetNode().Rect().SetLocalScale(targetScale * scale);
    return true;
}

void SunAnimationView::Show()
{
    GetNode().SetActive(true);
    // A sun already there keeps its number and is not punched again.
    if (!Create(1)) return;
    sun->GetNode().Rect().SetAnchoredPosition({});
    sun->SetBrilliance(Brilliance());
    Appear();
}

void SunAnimationView::Appear(std::function<void()> onComplete)
{
    auto& holder = GetNode();
    holder.Rect().SetLocalScale(targetScale);
    auto punch = Tweens::PunchScale(holder, {AppearPunch, AppearPunch, 0}, AppearPunchSeconds, AppearVibrato, 1);
    punch.SetDelay(AppearDelay);
    if (onComplete) punch.OnComplete(std::move(onComplete));
}

void SunAnimationView::Hide()
{
    if (current) current->Destroy();
    // Cleared at once, so that a Create straight after this makes a new sun.
    current = {};
    sun = {};
    GetNode().SetActive(false);
}

void SunAnimationView::HideImmediate()
{
    if (current) current->Destroy();
    current = {};
    sun = {};
}

void SunAnimationView::Collect(int reward)
{
    // A sun made here starts from the total before this level, not from 0.
    if (Create(0)) sun->SetBrilliance(Brilliance());
    auto& holder = GetNode();
    sun->GetNode().Rect().SetAnchoredPosition({});
    holder.Rect().SetLocalScale(0.0f);
    // The holder must be active before the particles fly: they look for an active view one frame
    // later and stay put if they find none.
    holder.SetActive(true);

    std::vector<TinyBrillianceObj*> particles;
    GetScene().Root().GetComponentsInChildren<TinyBrillianceObj>(particles);
    AddBrilliance(reward);
    for (auto* particle : particles) particle->AbsorbedBySun();

    // Stops a punch from Appear that may still be running, which would otherwise set the same
    // scale as the growth below.
    Tweens::Kill(&holder);
    Tweens::Scale(holder, targetScale, GrowSeconds).SetEase(Ease::OutBack, GrowOvershoot);
}

void SunAnimationView::AddBrilliance(int amount)
{
    if (!sun) return;
    GetNode().SetActive(true);
    // The total is read before the amount is added. The other way round, a total of 100 and an
    // amount of 20 would count from 120 to 140.
    StartRoutine(BrillianceAddition(Brilliance(), amount));
    if (auto& add = MetaHooks::Current().AddToBrilliance) add(amount);
}

Routine SunAnimationView::BrillianceAddition(int current, int amount)
{
    co_await Seconds{CountDelay};
    // The campaign has no board of letter cells to count by: one step a
    // brilliance point, at most MaxCountSteps.
    int steps = std::clamp(amount, 1, MaxCountSteps);
    // An amount of 50 takes 20 steps of 2.5: the first adds 2, the second 5, the third 8 and the
    // last exactly 50. An amount of 0 still takes one step.
    for (int i = 1; i <= steps; ++i) {
        // Halves go to the even neighbour, so the steps spread evenly.
        auto added = static_cast<int>(std::nearbyint(static_cast<double>(i) * amount / steps));
        // Checked at each step, since Hide can remove the sun while the routine waits.
        if (sun) sun->SetBrilliance(current + added);
        if (auto* audio = Services::AudioService::Find()) audio->PlaySound(Audio::Pops3);
        co_await Seconds{CountStepSeconds};
    }
    if (sun) sun->SetBrilliance(current + amount);
}

void SunAnimationView::LanguageChanged()
{
    if (sun) sun->UpdateText();
}

} // namespace Tamarind::UI
