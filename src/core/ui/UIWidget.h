#pragma once
// UIWidget: the base of UI components. A TamBehaviour with its
// rect transform, a cached canvas group (added when the object has none) and
// three canned effects built on UIAnimation: shake (x), pulse (scale) and
// twist (z rotation). Each effect stops its own running routine first; the
// effects run as routines of this component, so they end when it is hidden.

#include "core/component/TamBehaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace Tamarind::Engine {
class CanvasGroup;
class RectTransform;
} // namespace Tamarind::Engine

namespace Tamarind::UI {

class UIWidget : public TamBehaviour {
public:
    // Every node of this engine has a rect transform.
    Engine::RectTransform* RectT() const;
    Engine::CanvasGroup& CG();

    // x to origX - force, + force, - force, ... (shakeAmount legs, each
    // followed by a wait of its length), then back to origX.
    void Shake(float origX, int shakeAmount, float shakeForce, float shakeAnimDuration);
    // pulseAmount rounds of growing to origScale x force and back, half the time each.
    void Pulse(Engine::Vec2 origScale, int pulseAmount, float pulseForce, float pulseAnimDuration);
    // 0 to -force, twistAmount swings between -force and +force, then back to 0.
    void Twist(int twistAmount, float twistForce, float twistAnimDuration);
    void ShakeLeft(float origX, float animDuration, float shakeForce);
    void ShakeRight(float origX, float animDuration, float shakeForce);

    bool IsShaking() const { return shakeRoutine.IsRunning(); }
    bool IsPulsing() const { return pulseRoutine.IsRunning(); }
    bool IsTwisting() const { return twistRoutine.IsRunning(); }

private:
    Routine ShakeRoutine(float origX, int shakeAmount, float shakeForce, float shakeAnimDuration);
    Routine PulseRoutine(Engine::Vec2 origScale, int pulseAmount, float pulseForce, float pulseAnimDuration);
    Routine TwistRoutine(int twistAmount, float twistForce, float twistAnimDuration);

    RoutineHandle shakeRoutine;
    RoutineHandle pulseRoutine;
    RoutineHandle twistRoutine;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
};

} // namespace Tamarind::UI
