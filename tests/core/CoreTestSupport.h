#pragma once
// A scene on a virtual clock for the core tests, with the console captured.

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Graphic.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace CoreTest {

using namespace Tamarind::Engine;

// A drawable that draws nothing (the real ones need the renderer).
struct TestGraphic : Graphic {
    void Draw(DrawList&) override {}
};

// A slider control: a value from 0 to 1.
struct TestSlider : Component {
    float value = 0;
    float Value() const { return value; }
    void SetValue(float v) { value = v; }
};

class SceneFixture : public ::testing::Test {
protected:
    VirtualClock clock{WallTime{}};
    Scene scene{clock};
    Node& node = scene.Root().AddChild("node");
    std::vector<std::string> console;
    std::vector<std::string> trace;
    int listener = Log::AddListener([this](LogLevel, std::string_view text) { console.emplace_back(text); });

    ~SceneFixture() override { Log::RemoveListener(listener); }

    void Step(float dt = 0.125f)
    {
        clock.Advance(std::chrono::microseconds(static_cast<long long>(dt * 1e6)));
        scene.Step(dt);
    }
    void Run(float seconds, float dt = 0.125f)
    {
        int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) Step(dt);
    }
    bool Logged(const std::string& start) const
    {
        for (auto& line : console)
            if (line.rfind(start, 0) == 0) return true;
        return false;
    }
};

} // namespace CoreTest
