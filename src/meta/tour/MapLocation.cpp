/*
 * Builds one country of the world map as a node with a pin picture and two stacked labels, then
 * returns the component that keeps weak references to those parts. Both labels come from one
 * helper, so their text, size and shrinking agree and only place, colour and outline differ. Show
 * later switches the finished node on and off.
 */
#include "meta/tour/MapLocation.h"

#include "core/localisation/TextNames.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <algorithm>

namespace Tamarind::UI {

using namespace Engine;

namespace {
constexpr const char* PinPicture = "UI/WorldMap/Pin";
constexpr Vec2 NameBox{900, 110};
constexpr float NameAbovePin = 40;
constexpr float NameOutline = 6;

// The country's name in the game's language: its text key is its English
// name run together ("New Zealand" is NewZealand).
Label& Name(Node& parent, const std::string& nodeName, const std::string& country, Vec2 position)
{
    std::string key = country;
    // Only spaces go; a name that still gives no text key is shown in English as it was passed in.
    std::erase(key, ' ');
    const auto text = ParseTextName(key);
    auto& label = text ? Ui::Text(parent, nodeName, *text, MapLocation::NameSize, NameBox, position)
                       : Ui::Text(parent, nodeName, country, MapLocation::NameSize, NameBox, position);
    label.SetWeight(Theme::TitleWeight);
    label.SetWrap(false);
    // On its one line a long name shrinks from 72 to no less than 36 to fit the box; the 0.8 scale
    // below then applies to the result.
    label.SetAutoSize(true, MapLocation::NameSize * 0.5f, MapLocation::NameSize);
    label.SetRaycastTarget(false);
    label.Rect().SetLocalScale(MapLocation::LabelScale);
    return label;
}
} // namespace

MapLocation& MapLocation::Create(Node& map, const std::string& name, Vec2 position)
{
    auto& node = map.AddChild(name);
    node.Rect().Place({0.5f, 0.5f}, {PinSize, PinSize}, position);
    auto& pin = node.AddChild("LocationPin");
    pin.Rect().Place({0.5f, 0.5f}, {PinSize, PinSize}, {}, {0.5f, 0});
    auto& picture = pin.AddComponent<Image>();
    picture.SetSprite(PinPicture);
    picture.SetRaycastTarget(false);

    // 136 units above the origin. The shadow sits at (-4, 132) and is added first, so the light
    // label draws over it.
    const Vec2 namePlace{0, PinSize + NameAbovePin};
    auto& shadow = Name(node, "Text", name, namePlace + Vec2{ShadowShift, ShadowShift});
    shadow.SetColor(Color::Black());
    auto& text = Name(node, "SecondText", name, namePlace);
    text.SetColor(Theme::White);
    text.SetOutline(Theme::Cocoa, NameOutline);

    auto& location = node.AddComponent<MapLocation>();
    location.Text = shadow.Weak<Label>();
    location.LocationPin = pin.Weak();
    location.SecondText = text.Weak<Label>();
    node.SetActive(false);
    return location;
}

void MapLocation::Show(bool shown)
{
    GetNode().SetActive(shown);
    if (auto* pin = LocationPin.Get()) pin->SetActive(shown);
}

} // namespace Tamarind::UI
