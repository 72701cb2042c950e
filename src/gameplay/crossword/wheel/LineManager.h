#pragma once
// LineManager: the line from letter to letter of the drag's selection and
// on to the finger. Its points are canvas points, drawn from an origin kept
// on the canvas's lower-left corner; the line lies in the wheel (over the
// disc, under the letters), so it is scaled back by the wheel's scale to
// stay on the letters. An idle board also gives the screen back its sleep
// after five minutes.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "gameplay/crossword/GameplayObject.h"

#include <vector>

namespace Tamarind::Engine {
class Node;
class Polyline;
} // namespace Tamarind::Engine

namespace Tamarind::Gameplay {

class LineManager : public GameplayObject<LineManager> {
public:
    static constexpr float IdleSecondsBeforeSleep = 300;
    static constexpr float Thickness = 26;

    // The component under parent, its line in the given layer.
    static LineManager& Create(Engine::Node& parent, Engine::Node& lineLayer);

    void OnStarted() override;
    void Initialize(GameBroker& broker) override;
    void OnUpdate(float deltaTime) override;

    // The line follows the wheel's scale of the current layout.
    void UpdateLargeLayoutScale();
    void SetLines(std::vector<Engine::Vec2> points);
    // Canvas point of a world position.
    static Engine::Vec2 CanvasPoint(Engine::Vec2 world);

    float TargetScale() const { return targetScale; }
    const std::vector<Engine::Vec2>& Positions() const { return positions; }

    // Scene settings.
    Engine::Ref<Engine::Polyline> lineRenderer;

private:
    void DrawLine();
    double Now() const;

    int positionLen = 0;
    std::vector<Engine::Vec2> positions;
    float targetScale = 1;
    double lastPlayed = 0;
};

} // namespace Tamarind::Gameplay
