#pragma once
// MapLocation: one country on the world map, a pin and the country's name
// above it. The node's name is the country's English name as the world tour
// writes it, which is how the map finds it; the pin's point stands on the
// node's origin. The name is a pair of labels, a dark one under a light one,
// so it reads on land and sea alike.

#include "core/component/TamBehaviour.h"
#include "engine/Math.h"

#include <string>

namespace Tamarind::Engine {
class Label;
}

namespace Tamarind::UI {

class MapLocation : public TamBehaviour {
public:
    static constexpr float PinSize = 96;
    static constexpr float NameSize = 72;
    static constexpr float LabelScale = 0.8f;
    static constexpr float ShadowShift = -4;

    // A country named name at position (map units from the map's centre, y up).
    static MapLocation& Create(Engine::Node& map, const std::string& name, Engine::Vec2 position);

    // Scene parts.
    int CountryId = 0;
    Engine::Ref<Engine::Label> Text;       // the shadow
    Engine::Ref<Engine::Node> LocationPin; // its point at the node's origin
    Engine::Ref<Engine::Label> SecondText; // the name as read

    // The country and its pin shown or hidden together.
    void Show(bool shown);
};

} // namespace Tamarind::UI
