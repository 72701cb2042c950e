#pragma once
// A scene with an event system and a layout system, a window of exactly the
// reference size (one pixel a canvas unit) and helpers to place boxes and
// to press by canvas position.

#include "engine/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/input/EventSystem.h"
#include "engine/ui/layout/LayoutRebuilder.h"

#include <gtest/gtest.h>

namespace UiTest {

using namespace Tamarind::Engine;

// A graphic that draws nothing and would like a fixed size.
struct Box : Graphic {
    Vec2 preferred;
    void Draw(DrawList&) override {}
    Vec2 PreferredSize() const override { return preferred; }
};

// A text graphic as the input field sees a label.
struct TextBox : Box {
    std::string text;
    void SetText(std::string s) { text = std::move(s); }
};

class UiScene : public ::testing::Test {
protected:
    static constexpr float FrameSeconds = 1.0f / 60;

    VirtualClock clock{WallTime{}};
    Scene scene{clock};
    EventSystem& events = EventSystem::Install(scene);
    LayoutSystem& layout = LayoutSystem::Install(scene);
    ScreenMetrics metrics = ScreenMetrics::ForWindow(ScreenMetrics::Reference);

    UiScene() { events.SetScreenMetrics(metrics); }

    void Frame(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            clock.Advance(std::chrono::microseconds(16667));
            scene.Step(FrameSeconds);
        }
    }

    // A node with a Box graphic, its lower-left corner at a canvas point of its parent.
    Node& AddBox(Node& parent, std::string name, Rect r)
    {
        Node& n = parent.AddChild(std::move(name));
        n.Rect().Place({0, 0}, r.Size(), r.Min(), {0, 0});
        n.AddComponent<Box>();
        return n;
    }
    Node& AddBox(std::string name, Rect r) { return AddBox(scene.Root(), std::move(name), r); }

    Vec2 Pixel(Vec2 canvas) const { return metrics.CanvasToPixel(canvas); }
    void Down(Vec2 p, int id = 0) { events.PointerDown(id, Pixel(p)); }
    void Move(Vec2 p, int id = 0) { events.PointerMove(id, Pixel(p)); }
    void Up(Vec2 p, int id = 0) { events.PointerUp(id, Pixel(p)); }
    void Tap(Vec2 p, int id = 0)
    {
        Down(p, id);
        Frame();
        Up(p, id);
        Frame();
    }
    // Press, move in steps of one frame each, release.
    void Drag(Vec2 from, Vec2 to, int steps = 6, int id = 0)
    {
        Down(from, id);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)), id);
            Frame();
        }
        Up(to, id);
        Frame();
    }
};

// The child's rectangle from its parent's top-left corner: x right, y down.
inline Rect InParent(const Node& child)
{
    auto c = child.Rect().WorldBounds();
    auto p = child.Parent()->Rect().WorldBounds();
    return {c.x - p.x, (p.y + p.height) - (c.y + c.height), c.width, c.height};
}

} // namespace UiTest
