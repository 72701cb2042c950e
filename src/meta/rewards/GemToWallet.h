#pragma once
// GemToWallet: one gem of a reward flight. A small gem pops and bobs when it
// is shown; Move sends any gem into the wallet's gem icon, where it bursts
// into sparkles and is gone. The big gem (isMain) is moved by its flight and
// does not pop on its own.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <functional>

namespace Tamarind::Engine {
class Node;
}

namespace Tamarind {

class GemToWallet : public Engine::Component {
public:
    static constexpr float PopPunch = 0.2f;
    static constexpr float PopSeconds = 0.3f;
    static constexpr float BobUnits = 0.2f; // world units (the camera is 10 high)
    static constexpr float BobSeconds = 1.0f;
    static constexpr float MoveSeconds = 0.5f;
    static constexpr float ArrivalScale = 0.3f;
    static constexpr int SparkleCount = 14;
    static constexpr float SparkleSeconds = 0.6f;

    // Canvas units of one world unit at the reference size.
    static constexpr float CanvasUnitsPerWorldUnit = 243.6f;

    // Scene settings: the sparkles where the gem arrives, made under the
    // given parent at the given canvas position; the big gem's flag.
    std::function<void(Engine::Node& parent, Engine::Vec2 at)> endFxParticle;
    int sound = 0; // kept with the template; the flight plays the clicks
    bool isMain = false;
    // Where the sparkles go (the canvas above the popups); the gem's parent when unset.
    Engine::Ref<Engine::Node> effectParent;

    void OnShown() override;
    // Flies into the target and destroys the gem; arrived runs on arrival.
    void Move(Engine::Node& target, std::function<void()> arrived = {});
    // The bob up and back, for ever (the big gem's too).
    static void Bob(Engine::Node& gem);
    bool Moving() const { return moving; }

private:
    bool moving = false;
};

// The sparkle burst the flight templates use.
void GemSparkles(Engine::Node& parent, Engine::Vec2 at);

} // namespace Tamarind
