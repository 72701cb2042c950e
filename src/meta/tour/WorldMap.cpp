/*
 * Shows the world map as a popup and flies it from one country's pin to another's. Build reads the
 * pin places from JSON and makes a country node for each; Setup must then find both ends and
 * centre the first before Move has anything to do. The viewport node only zooms and the map inside
 * it only travels, so the two movements never touch the same node. MoveRoutine sets the start and
 * target that the line's routine measures its growth against, and OnHidden stops both.
 */
#include "meta/tour/WorldMap.h"

#include "core/ui/Ui.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Polyline.h"
#include "meta/tour/FlightLine.h"
#include "meta/tour/MapLocation.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Tamarind::UI {

using namespace Engine;

namespace {
// Compared with a squared distance, so the map counts as arrived within 0.00001 units.
constexpr float MatchDistance = 1e-10f;
constexpr Color LineColour = Color::Rgb(0xFFFFFF, 0.92f);
// Far larger than any screen, so the sea reaches past the map's edges at
// the flight's widest view.
constexpr float SeaReach = 4;

struct MapPlaces {
    Vec2 size;
    Color sea = Color::Rgb(0x62B2DC);
    std::vector<std::pair<std::string, Vec2>> places;
};

// The content build's pin places; none (and logged) when they cannot be read.
MapPlaces ReadPlaces()
{
    MapPlaces map;
    try {
        const auto json = nlohmann::json::parse(Assets::ReadText(WorldMap::Places));
        const float width = json.at("width").get<float>(), height = json.at("height").get<float>();
        map.size = Vec2{width, height} * WorldMap::UnitsPerPixel;
        const auto& sea = json.at("sea");
        map.sea = Color{sea.at(0).get<float>() / 255, sea.at(1).get<float>() / 255, sea.at(2).get<float>() / 255, 1};
        for (const auto& [name, at] : json.at("places").items()) {
            // Pixels from the picture's top left to units from its centre, y up.
            const Vec2 pixel{at.at(0).get<float>(), at.at(1).get<float>()};
            // On a picture of 2000 by 1000 pixels, pixel (1500, 200) is (500, 300) from the centre
            // and so (1000, 600) in map units.
            map.places.emplace_back(name, Vec2{pixel.x - width / 2, height / 2 - pixel.y} * WorldMap::UnitsPerPixel);
        }
    } catch (const std::exception& e) {
        Log::Error("[WorldMap] the map's places cannot be read: {}", e.what());
        // A failure part way through drops the places already read, so there is never half a list.
        // Size and sea keep whatever was set before the error.
        map.places.clear();
    }
    return map;
}

Vec3 Local(const Node& node)
{
    const Vec2 p = node.Rect().AnchoredPosition();
    return {p.x, p.y, 0};
}

float Distance(Vec3 a, Vec3 b)
{
    const Vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}
} // namespace

void WorldMap::Build(Node& content)
{
    alpha = content.AddComponent<CanvasGroup>().Weak<CanvasGroup>();
    const auto map = ReadPlaces();

    auto& sea = content.AddChild("sea");
    sea.Rect().Stretch();
    auto& seaColour = sea.AddComponent<Image>();
    seaColour.SetColor(map.sea);

    auto& viewport = content.AddChild("rect");
    viewport.Rect().Stretch();
    rect = viewport.Weak();
    auto& world = viewport.AddChild("content");
    world.Rect().Place({0.5f, 0.5f}, map.size);
    this->content = world.Weak(); // the member: the map that travels
    auto& seaAround = world.AddChild("seaAround");
    seaAround.Rect().Place({0.5f, 0.5f}, map.size * SeaReach);
    seaAround.AddComponent<Image>().SetColor(map.sea);
    auto& picture = world.AddChild("map");
    picture.Rect().Stretch();
    picture.AddComponent<RawImage>().SetTexture(Picture);

    auto& line = world.AddChild("lineRenderer");
    line.Rect().Stretch();
    auto& polyline = line.AddComponent<Polyline>();
    polyline.SetThickness(LineThickness);
    polyline.SetColor(LineColour);
    polyline.SetRaycastTarget(false);
    lineRenderer = polyline.Weak<Polyline>();

    // Added after the picture and the line, so pins and names lie over both.
    auto& countries = world.AddChild("regions");
    countries.Rect().Stretch();
    for (const auto& [name, position] : map.places)
        regions.push_back(MapLocation::Create(countries, name, position).Weak<MapLocation>());
    viewport.Rect().SetLocalScale(defaultScale);
    if (auto* group = alpha.Get()) group->SetAlpha(0);
}

MapLocation* WorldMap::Region(const std::string& name) const
{
    for (const auto& region : regions)
        if (auto* location = region.Get(); location && location->GetNode().Name() == name) return location;
    return nullptr;
}

void WorldMap::Draw()
{
    if (auto* line = lineRenderer.Get()) line->Clear();
    for (const auto& region : regions)
        if (auto* location = region.Get()) location->Show(false);
}

bool WorldMap::Setup(const std::string& from, const std::string& to)
{
    // The last flight is wiped first: no line, no country shown and empty references, so Ready
    // stays false and MoveRoutine stops at once unless both ends are found below.
    Draw();
    if (auto* viewport = rect.Get()) viewport->Rect().SetLocalScale(defaultScale);
    if (auto* group = alpha.Get()) Tweens::Fade(*group, 1, FadeInSeconds);
    f = {};
    t = {};
    fromTransform = {};
    toTransfrom = {};
    auto* origin = Region(from);
    auto* destination = Region(to);
    if (!origin || !destination) {
        Log::Error("[WorldMap] no place on the map for {}: no flight from {} to {}", !origin ? from : to, from, to);
        if (auto* centre = origin ? origin : destination; centre && content)
            content->Rect().SetAnchoredPosition(CentreOn(centre->GetNode()).XY());
        if (origin) origin->Show(true);
        if (destination) destination->Show(true);
        return false;
    }
    f = origin->Weak<MapLocation>();
    t = destination->Weak<MapLocation>();
    origin->Show(true);
    destination->Show(true);
    fromTransform = origin->GetNode().Weak();
    toTransfrom = destination->GetNode().Weak();
    if (auto* world = content.Get()) world->Rect().SetAnchoredPosition(CentreOn(origin->GetNode()).XY());
    return true;
}

Vec3 WorldMap::CentreOn(const Node& pin) const
{
    // Moving the map by minus the pin's position brings the pin to the middle: a pin at (1000,
    // 600) needs the map at (-1000, -600). The zoom is on the viewport outside, so the same offset
    // is right at every scale.
    const Vec3 p = Local(pin);
    return {-p.x, -p.y, 0};
}

Vec3 WorldMap::ContentPosition() const
{
    auto* world = content.Get();
    return world ? Local(*world) : Vec3{};
}

void WorldMap::Move() { StartRoutine(MoveRoutine()); }

Routine WorldMap::MoveRoutine()
{
    auto* origin = fromTransform.Get();
    auto* destination = toTransfrom.Get();
    auto* world = content.Get();
    auto* viewport = rect.Get();
    if (!origin || !destination || !world || !viewport) co_return;
    // Set before DrawLine, whose routine compares the map's position with both.
    targetPosition = CentreOn(*destination);
    startPosition = CentreOn(*origin);
    DrawLine(*origin, *destination);
    co_await Seconds{LineDelay};

    // The two zooms run one after the other, 1.49999 s and 2.5 s, and so finish within the 4 s of
    // travel that runs beside them.
    auto zoom = Tweens::NewSequence();
    zoom.Append(Tweens::Scale(*viewport, FlightScale, ZoomOutSeconds));
    zoom.Append(Tweens::Scale(*viewport, defaultScale, ZoomInSeconds));
    Tweens::AnchorPos(*world, targetPosition.XY(), TravelSeconds);
    co_await Seconds{TravelSeconds};

    if (auto* pin = toTransfrom.Get(); pin && content)
        Tweens::AnchorPos(*content, CentreOn(*pin).XY(), RecentreSeconds);
}

void WorldMap::DrawLine(Node& from, Node& to)
{
    const float d = Distance(Local(from), Local(to));
    StartRoutine(DrawLineAnim(Local(from), Local(to), FlightLine::SegmentCount(d), d * FlightLine::HeightPerUnit));
}

Routine WorldMap::DrawLineAnim(Vec3 from, Vec3 to, int count, float height)
{
    // The whole arc is computed once; each step of 0.1 s then shows its first part, as far as the
    // map's progress from start to target allows.
    const auto points = FlightLine::Points(from, to, count, height);
    const int total = static_cast<int>(points.size());
    while (true) {
        auto* line = lineRenderer.Get();
        if (!line) co_return;
        const Vec3 at = ContentPosition();
        const Vec3 left = at - targetPosition;
        const bool arrived = left.x * left.x + left.y * left.y + left.z * left.z < MatchDistance;
        // Ends on arrival or when all points are out. When start and target are the same, a map
        // resting there counts as arrived on the first pass.
        if (arrived || static_cast<int>(line->Points().size()) >= total) {
            co_await Seconds{LineStepSeconds};
            // The full list is set at the end, so the arc is complete however far the last step
            // had got.
            if (auto* still = lineRenderer.Get()) still->SetPoints(points);
            co_return;
        }
        const int shown = FlightLine::ShownPoints(at, startPosition, targetPosition, total);
        line->SetPoints({points.begin(), points.begin() + shown});
        co_await Seconds{LineStepSeconds};
    }
}

void WorldMap::Close()
{
    auto* group = alpha.Get();
    if (!group) {
        ClosePopup();
        return;
    }
    const auto self = Weak<WorldMap>();
    // The completion may come after the map is gone or already hidden, so it checks for both
    // before closing.
    Tweens::Fade(*group, 0, CloseSeconds).OnComplete([self] {
        if (auto* map = self.Get(); map && map->GetNode().ActiveInHierarchy()) map->ClosePopup();
    });
}

void WorldMap::OnHidden()
{
    // Back to invisible, so the next Setup fades in from nothing. Stopping the routines keeps an
    // unfinished line or flight from running on in a closed map.
    if (auto* group = alpha.Get()) group->SetAlpha(0);
    StopAllRoutines();
}

} // namespace Tamarind::UI
