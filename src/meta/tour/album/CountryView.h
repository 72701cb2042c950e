#pragma once
// CountryView: one card of the album: the country's name and level range, a
// mark once the player has finished it, and its four places, revealed up to
// the player's current location. The challenge card comes last, locked until
// the player reaches the challenges, and shows no places. The recycling list
// reuses cards as they scroll, so a card is drawn whole from its data each
// time it is given one.

#include "core/component/TamBehaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "meta/tour/album/CountryData.h"

#include <array>
#include <vector>

namespace Tamarind::Engine {
class Image;
class Label;
class Node;
} // namespace Tamarind::Engine

namespace Tamarind::UI {

class LocationThumb;

class CountryView : public TamBehaviour {
public:
    static constexpr Engine::Vec2 CardSize{1055, 540};
    static constexpr std::size_t ThumbCount = 4;

    // Scene parts.
    std::vector<Engine::Color> colors;
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Label> countryName;
    Engine::Ref<Engine::Label> levelsEx;
    Engine::Ref<Engine::Node> collectedIcon;
    Engine::Ref<Engine::Node> lockObj;
    std::array<Engine::Ref<LocationThumb>, ThumbCount> locationThumbs;

    // A card under parent, filling it.
    static CountryView& Create(Engine::Node& parent);

    void Initialize(const CountryData& cellData);
    void Draw();

    const CountryData& Data() const { return data; }

private:
    void DrawMaster();

    CountryData data;
};

} // namespace Tamarind::UI
