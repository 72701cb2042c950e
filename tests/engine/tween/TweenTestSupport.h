#pragma once
// A scene on a virtual clock for the tween tests, stepped in exact steps.

#include "engine/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace TweenTest {

using namespace Tamarind::Engine;

// A drawable that draws nothing (the real ones need the renderer).
struct TestGraphic : Graphic {
    void Draw(DrawList&) override {}
};

class TweenFixture : public ::testing::Test {
protected:
    VirtualClock clock{WallTime{}};
    Scene scene{clock};
    Node& node = scene.Root().AddChild("node");
    std::vector<std::string> trace;

    // Runs frames of dt until `seconds` have passed.
    void Run(float seconds, float dt = 0.125f)
    {
        int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) Step(dt);
    }
    void Step(float dt = 0.125f)
    {
        clock.Advance(std::chrono::microseconds(static_cast<long long>(dt * 1e6)));
        scene.Step(dt);
    }
    float X() const { return node.Rect().AnchoredPosition().x; }
    float ScaleOf(const Node& n) const { return n.Rect().LocalScale().x; }
    std::function<void()> Mark(std::string what)
    {
        return [this, what] { trace.push_back(what); };
    }
};

} // namespace TweenTest
