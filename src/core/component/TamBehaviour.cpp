/*
 * Supplies waits, pause dispatch and pop animations to the components derived from it. Waits with
 * a time-out go through WaitOrDeadline, which returns a predicate for a routine to await.
 */
#include "core/component/TamBehaviour.h"

#include "core/state/AppState.h"
#include "engine/Clock.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/tween/Tween.h"

#include <cxxabi.h>
#include <limits>

namespace Tamarind {

using namespace Engine;

// Turns "Tamarind::CanvasService" into "Tamarind.CanvasService". If demangling fails, the raw
// compiler name is used.
std::string FullTypeName(const std::type_info& type)
{
    int status = 0;
    std::string name = type.name();
    if (char* d = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status)) {
        name = d;
        // The demangler allocates its result with malloc, so it must be released with free.
        std::free(d);
    }
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "::") == 0) {
            out += '.';
            ++i;
        } else out += name[i];
    }
    return out;
}

// The deadline is fixed at this call, not at the first check. A time-out of 0 gives an infinite
// deadline that is never passed; a negative one has already passed. The predicate keeps a plain
// pointer to the scene's clock, so it must not outlive it.
WaitCondition TamBehaviour::WaitOrDeadline(std::function<bool()> condition, float timeoutInSeconds) const
{
    const Clock* clock = &GetScene().GetClock();
    double deadline =
        timeoutInSeconds != 0 ? clock->MonotonicSeconds() + timeoutInSeconds : std::numeric_limits<double>::infinity();
    return {[condition = std::move(condition), clock, deadline] {
        return condition() || clock->MonotonicSeconds() > deadline;
    }};
}

WaitCondition TamBehaviour::WaitForGameLoad(float timeoutInSeconds) const
{
    return WaitOrDeadline([] { return AS::HasGameLoaded; }, timeoutInSeconds);
}

WaitCondition TamBehaviour::WaitForCloudReady() const
{
    return {[] { return AS::IsCloudReady; }};
}

Routine TamBehaviour::WaitForFrames(int frameCount)
{
    for (int i = 0; i < frameCount; ++i) co_await NextFrame{};
}

void TamBehaviour::OnPauseChanged(bool paused)
{
    if (paused) ExitApplication();
    else EnterApplication();
}

void TamBehaviour::Appear(std::function<void()> onComplete)
{
    Node* content = GetNode().Find("Content");
    if (!content) return;
    content->Rect().SetLocalScale(0.5f);
    auto seq = Tweens::NewSequence();
    seq.Append(Tweens::Scale(*content, 1.1f, 0.4f)).Append(Tweens::Scale(*content, 1.0f, 0.2f));
    if (onComplete) seq.AppendCallback(std::move(onComplete));
}

void TamBehaviour::Disappear(std::function<void()> onComplete)
{
    Node* content = GetNode().Find("Content");
    if (!content) return;
    Ref<Node> weak = content->Weak();
    Tweens::Scale(*content, 0.0f, 0.2f).OnComplete([weak, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        // The callback runs first and may destroy the node, hence the weak reference.
        if (auto* c = weak.Get()) c->Rect().SetLocalScale(0.5f);
    });
}

} // namespace Tamarind
