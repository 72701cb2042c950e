/*
 * Reads the screen's safe area each frame and, when it differs from the last one applied, turns it
 * into panel anchors. GetSafeArea supplies pixels, Refresh compares, and ApplySafeArea records the
 * area, sets the anchors through Fractions and marks the scene dirty. SafeArea also applies it
 * after a delay and signals listeners; SafeAreaMin does neither.
 */
#include "core/ui/SafeArea.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/layout/SafeArea.h"

namespace Tamarind::UI {

using namespace Engine;

Engine::Rect ScreenSafeArea(const Scene& scene)
{
    auto m = CurrentScreenMetrics(scene);
    auto s = m.safeArea;
    // Scaled into the same pixels as ScreenPixels, which Fractions relies on when it divides one
    // by the other.
    return {s.x * m.scale, s.y * m.scale, s.width * m.scale, s.height * m.scale};
}

Vec2 ScreenPixels(const Scene& scene) { return CurrentScreenMetrics(scene).pixels; }

namespace {

// Anchors of r as fractions of the screen; false (and nothing set) for a screen of no size.
bool Fractions(const Scene& scene, Engine::Rect r, Vec2& min, Vec2& max)
{
    Vec2 screen = ScreenPixels(scene);
    if (screen.x <= 0 || screen.y <= 0) {
        Log::Warning("[SafeArea] The screen has no size; the safe area is not applied");
        return false;
    }
    // On a 1000 by 2000 screen, an area with y 100 and height 1800 gives vertical anchors 0.05 and
    // 0.95.
    min = {r.x / screen.x, r.y / screen.y};
    max = {(r.x + r.width) / screen.x, (r.y + r.height) / screen.y};
    return true;
}

} // namespace

void SafeArea::OnCreated()
{
    panel = GetNode().Weak();
    Refresh();
}

void SafeArea::OnShown() { StartRoutine(RefreshForce()); }

void SafeArea::OnUpdate(float) { Refresh(); }

Routine SafeArea::RefreshForce()
{
    co_await Seconds{RefreshDelay};
    // Calls ApplySafeArea directly, so the anchors are set and listeners told even when the area
    // hasn't changed.
    ApplySafeArea(GetSafeArea());
}

void SafeArea::Refresh()
{
    auto r = GetSafeArea();
    // lastSafeArea starts as all zeros, so the first area with any size counts as a change.
    if (r != lastSafeArea) ApplySafeArea(r);
}

Engine::Rect SafeArea::GetSafeArea() const { return ScreenSafeArea(GetScene()); }

void SafeArea::ApplySafeArea(Engine::Rect r)
{
    // Recorded before the signal goes out, so a listener that asks for LastSafeArea gets the new
    // one.
    lastSafeArea = r;
    Vec2 min, max;
    if (auto* p = panel.Get(); p && Fractions(GetScene(), r, min, max)) {
        p->Rect().SetAnchors(min, max);
        GetScene().MarkDirty();
    }
    if (!OnSafeAreaChanged.Empty()) OnSafeAreaChanged.Emit(r);
}

void SafeAreaMin::OnCreated()
{
    panel = GetNode().Weak();
    Refresh();
}

void SafeAreaMin::OnUpdate(float) { Refresh(); }

void SafeAreaMin::Refresh()
{
    auto r = GetSafeArea();
    if (r != lastSafeArea) ApplySafeArea(r);
}

Engine::Rect SafeAreaMin::GetSafeArea() const { return ScreenSafeArea(GetScene()); }

void SafeAreaMin::ApplySafeArea(Engine::Rect r)
{
    lastSafeArea = r;
    Vec2 min, max;
    if (auto* p = panel.Get(); p && Fractions(GetScene(), r, min, max)) {
        // Sets the upper anchor only; the computed min is left unused so the bottom and left edges
        // keep their placement.
        p->Rect().SetAnchorMax(max);
        GetScene().MarkDirty();
    }
}

} // namespace Tamarind::UI
