#pragma once
// ReportLineManager: the line of the report wheel, through the selected
// letters in selection order to the finger, in the location's colour of a
// selected letter. Points are local to the wheel's centre.

#include "core/component/TamBehaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <vector>

namespace Tamarind::Engine {
class Image;
class Polyline;
} // namespace Tamarind::Engine

namespace Tamarind::Gameplay {

class WheelLetterView;

class ReportLineManager : public TamBehaviour {
public:
    static constexpr float Thickness = 26;
    static constexpr float EndSize = 40;

    // Scene settings.
    Engine::Ref<Engine::Polyline> lineRenderer;
    Engine::Ref<Engine::Image> lineEnd;

    // The line, empty, under the wheel's centre.
    static ReportLineManager& Create(Engine::Node& center);

    void OnStarted() override;
    void DrawLines(Engine::Vec2 dragPosition, const std::vector<WheelLetterView*>& selectedLetters);
    void SetLines(std::vector<Engine::Vec2> points);
    bool IsEmpty() const { return empty; }

private:
    bool empty = false;
    bool drawn = false;
};

} // namespace Tamarind::Gameplay
