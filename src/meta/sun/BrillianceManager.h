#pragma once
// BrillianceManager: turns a finished board's spawn points into brilliance
// particles. Each time it is shown it makes a tiny sparkle at every
// TinyBrillinaceSpawnPoint in the scene and, a moment later, one main burst
// of brilliance; the sun then collects the sparkles.

#include "core/component/TamBehaviour.h"
#include "engine/Math.h"

#include <functional>
#include <vector>

namespace Tamarind::Engine {
class Node;
}

namespace Tamarind::UI {

class TinyBrillianceObj;

class BrillianceManager : public TamBehaviour {
public:
    static constexpr float MainBrillianceDelay = 2.0f;
    static constexpr float MainBrillianceSize = 420;
    static constexpr float MainBrillianceSeconds = 1.2f;

    // Scene settings: the templates.
    std::function<TinyBrillianceObj&(Engine::Node&, Engine::Vec2)> tinyBrillianceTemplate;
    std::function<Engine::Node&(Engine::Node&)> mainBrillianceTemplate;

    // A hidden manager filling parent, with the game's templates.
    static BrillianceManager& Create(Engine::Node& parent);
    // The main burst: a large sparkle that swells and fades out.
    static Engine::Node& CreateMainBrilliance(Engine::Node& parent);

    Engine::Node& SpawnBrilliance();
    Routine SpawnTinyBrilliances();

    const std::vector<Engine::Vec2>& TinyBrilliancePositions() const { return tinyBrilliancePositions; }

    void OnCreated() override;
    void OnShown() override;

private:
    std::vector<Engine::Vec2> tinyBrilliancePositions; // canvas positions
};

} // namespace Tamarind::UI
