#pragma once
// A scene on a virtual clock, stepped frame by frame at 60 frames a second.

#include "engine/Clock.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

namespace Tamarind::Testing {

class SceneFixture : public ::testing::Test {
protected:
    Engine::VirtualClock clock{Engine::WallTime{}};
    Engine::Scene scene{clock};

    void Run(float seconds)
    {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) {
            clock.Advance(std::chrono::microseconds(16667));
            scene.Step(1.0f / 60);
        }
    }
};

} // namespace Tamarind::Testing
