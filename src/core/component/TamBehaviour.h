#pragma once
// TamBehaviour: the base of the game's scene components.
//
// It adds what nearly every view and service needs: the cached navigation,
// wait conditions for routines (a task, the end of start-up, the cloud-ready
// flag, a number of frames), the background/foreground hooks fed by the
// pause callback, and the pop-in/pop-out of a child named "Content".
//
// Wait time-outs count the monotonic clock: changing the device's clock
// neither ends nor stretches them, and they also run while paused.

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Task.h"

#include <functional>
#include <random>

namespace Tamarind {

namespace UI {
class UINavigation;
}

using Engine::Routine;
using Engine::RoutineHandle;
using Engine::WaitCondition;

class TamBehaviour : public Engine::Component {
public:
    // The navigation of the scene, cached per component (empty when none).
    UI::UINavigation* Navigation();

    // Holds once the task has ended (any way) or the time-out has passed;
    // 0 means no time-out. The routine looks at the task afterwards.
    template <class T>
    WaitCondition WaitForTask(Engine::Task<T> task, float timeoutInSeconds) const
    {
        return WaitOrDeadline([task] { return task.IsDone(); }, timeoutInSeconds);
    }
    WaitCondition WaitForGameLoad(float timeoutInSeconds) const;
    WaitCondition WaitForCloudReady() const;
    // Yields a one-frame wait frameCount times (none for 0 or less).
    static Routine WaitForFrames(int frameCount);
    void StopRoutine(const RoutineHandle& routine) { routine.Stop(); }

    // Engine pause callback: paused calls ExitApplication, resumed
    // EnterApplication. Overriding it replaces that dispatch.
    void OnPauseChanged(bool paused) override;
    virtual void EnterApplication() {}
    virtual void ExitApplication() {}

    // Pop-in of the direct child "Content": from 0.5 to 1.1 in 0.4 s, then
    // to 1 in 0.2 s, then onComplete. Nothing (and no callback) without it.
    virtual void Appear(std::function<void()> onComplete = {});
    // Pop-out: to 0 in 0.2 s, then onComplete, then back to 0.5 for the next Appear.
    virtual void Disappear(std::function<void()> onComplete = {});

    // A predicate that also holds once timeoutInSeconds of monotonic time
    // have passed since this call (0: never).
    WaitCondition WaitOrDeadline(std::function<bool()> condition, float timeoutInSeconds) const;

private:
    Engine::Ref<UI::UINavigation> navigation;
};

// The full name of a type with dots, as the console messages show it.
std::string FullTypeName(const std::type_info& type);

} // namespace Tamarind
