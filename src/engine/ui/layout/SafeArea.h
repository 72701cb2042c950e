#pragma once
// SafeArea: keeps its node over the screen's safe area (the part no notch,
// rounded corner or system bar covers) by its anchors, so a panel under a
// full-screen parent lays out inside it. It follows a change of the safe
// area (a rotation, a resize) on the next frame.

#include "engine/Component.h"
#include "engine/Screen.h"

namespace Tamarind::Engine {

// The metrics the program gave the scene's event system, or, without one,
// metrics of the bare canvas (safe area = whole canvas).
ScreenMetrics CurrentScreenMetrics(const Scene& scene);

class SafeArea : public Component {
public:
    void OnCreated() override { Apply(); }
    void OnUpdate(float) override { Apply(); }
    Engine::Rect LastSafeArea() const { return last; }

private:
    void Apply();
    Engine::Rect last{};
    bool applied = false;
};

} // namespace Tamarind::Engine
