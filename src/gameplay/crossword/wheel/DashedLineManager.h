#pragma once
// DashedLineManager: a line through canvas points with a round marker on
// its end, for a wheel that shows a path without a drag of its own (the
// word-report wheel). Its origin is kept on the canvas's lower-left corner,
// so the points are canvas points.

#include "core/component/TamBehaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <vector>

namespace Tamarind::Engine {
class Image;
class Node;
class Polyline;
} // namespace Tamarind::Engine

namespace Tamarind::Gameplay {

class DashedLineManager : public TamBehaviour {
public:
    static constexpr float Thickness = 18;
    static constexpr float EndSize = 44;
    // Where the end marker waits when there is no line: off the canvas.
    static constexpr Engine::Vec2 NoEnd{-10, -10};

    // The line and its end marker under parent.
    static DashedLineManager& Create(Engine::Node& parent);

    void OnShown() override;
    void SetLines(std::vector<Engine::Vec2> points);
    static Engine::Vec2 CanvasPoint(Engine::Vec2 world);

    // Scene settings.
    Engine::Ref<Engine::Node> lineEnd;

private:
    Engine::Ref<Engine::Polyline> lineRenderer;
};

} // namespace Tamarind::Gameplay
