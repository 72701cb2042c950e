#pragma once
// ReportWheel: the small letter wheel of the missing-word report, made of
// the reported level's letters in a random order, the first at the top and
// the rest clockwise. Radii are local to the wheel's centre.

#include "core/component/TamBehaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <functional>
#include <vector>

namespace Tamarind::Gameplay {

class ReportDragManager;
class WheelLetterView;

class ReportWheel : public TamBehaviour {
public:
    static constexpr float Diameter = 560;
    static constexpr float RimInset = 90; // from the disc's edge to the letters' circle

    // Scene settings.
    Engine::Ref<Engine::Node> wheelCenterTransform;
    Engine::Ref<Engine::Node> wheelRadiusTransform;
    std::function<WheelLetterView&(Engine::Node& parent)> wheelLetterTemplate;
    Engine::Ref<ReportDragManager> reportDragManager;

    // The disc with its markers, line, drag and letters' template, at position in parent.
    static ReportWheel& Create(Engine::Node& parent, Engine::Vec2 position);

    // Makes the letters of ReportData's puzzle afresh and places them.
    void Create();

    // The letters' scale for a wheel of count letters.
    static float LetterScale(int count, float templateScale);

    float WheelRadius() const { return wheelRadius; }
    float SelectableRadius() const { return selectableRadius; }
    float LocalWheelRadius() const { return localWheelRadius; }
    std::vector<WheelLetterView*> Letters() const;

private:
    float wheelRadius = 0;
    float selectableRadius = 0;
    float localWheelRadius = 0;
    std::vector<Engine::Ref<WheelLetterView>> letterViews;
};

} // namespace Tamarind::Gameplay
