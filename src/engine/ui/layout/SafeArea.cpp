/*
 * Turns the safe area into anchors, each edge divided by the canvas size, with no offsets left
 * over.
 */
#include "engine/ui/layout/SafeArea.h"

#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/input/EventSystem.h"

namespace Tamarind::Engine {

ScreenMetrics CurrentScreenMetrics(const Scene& scene)
{
    if (auto* events = EventSystem::Of(scene)) return events->Metrics();
    ScreenMetrics m;
    m.canvas = scene.CanvasSize();
    m.pixels = m.canvas;
    m.scale = 1;
    m.safeArea = {0, 0, m.canvas.x, m.canvas.y};
    return m;
}

void SafeArea::Apply()
{
    auto m = CurrentScreenMetrics(GetScene());
    // The flag lets the first call through even when the safe area equals the zeroed last.
    if (applied && m.safeArea == last) return;
    // Returns before last is stored, so a canvas without a size is tried again on the next update.
    if (m.canvas.x <= 0 || m.canvas.y <= 0) return;
    last = m.safeArea;
    applied = true;
    Rect()
        .SetAnchors({last.x / m.canvas.x, last.y / m.canvas.y},
                    {(last.x + last.width) / m.canvas.x, (last.y + last.height) / m.canvas.y})
        .SetSizeDelta({})
        .SetAnchoredPosition({});
    GetScene().MarkDirty();
}

} // namespace Tamarind::Engine
