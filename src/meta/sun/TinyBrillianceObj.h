#pragma once
// TinyBrillianceObj: one small golden sparkle of a level's brilliance. It
// waits where it was born until the sun collects it, then flies into the
// sun, shrinks away and is gone.

#include "core/component/TamBehaviour.h"
#include "engine/Math.h"

namespace Tamarind::Engine {
class Node;
}

namespace Tamarind::UI {

class TinyBrillianceObj : public TamBehaviour {
public:
    static constexpr float Size = 64;
    static constexpr float MinFlightSeconds = 0.5f;
    static constexpr float MaxFlightSeconds = 1.0f;
    static constexpr float ShrinkSeconds = 0.2f;

    // The particle's template: a sparkle in the middle of parent.
    static TinyBrillianceObj& Create(Engine::Node& parent);

    // One frame from now: to the sun when there is one; else it stays put.
    void AbsorbedBySun();

private:
    Routine FlyToSun();
};

} // namespace Tamarind::UI
