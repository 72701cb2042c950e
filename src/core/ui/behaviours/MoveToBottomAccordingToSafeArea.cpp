#include "core/ui/behaviours/MoveToBottomAccordingToSafeArea.h"

#include "core/background/CanvasService.h"
#include "core/ui/SafeArea.h"
#include "engine/Node.h"

namespace Tamarind::UI {

using namespace Engine;

namespace {

// Pixels per canvas unit of the default canvas; the screen's own when no
// canvas service has measured it yet.
float CanvasScale(const Scene& scene)
{
    if (CanvasService::Exists())
        if (float s = CanvasService::Instance()->ScaleFactor; s > 0) return s;
    return scene.Metrics().scale > 0 ? scene.Metrics().scale : 1;
}

} // namespace

void MoveToBottomAccordingToSafeArea::OnShown() { StartRoutine(UpdateAccordingToSafeArea()); }

Routine MoveToBottomAccordingToSafeArea::UpdateAccordingToSafeArea()
{
    co_await Frames{SettleFrames};
    Engine::Rect safe = ScreenSafeArea(GetScene());
    float inset = ScreenPixels(GetScene()).y - safe.y - safe.height;
    if (inset <= lastY) co_return;
    // Rect transforms here are flat: there is no depth to reset.
    Vec2 position = Rect().AnchoredPosition();
    position.y -= (inset - lastY) / CanvasScale(GetScene());
    Rect().SetAnchoredPosition(position);
    lastY = inset;
}

} // namespace Tamarind::UI
