#pragma once
// WorldMap: the flight from one country to the next over the world map,
// which the country splash opens when the tour reaches a new country. The
// map rests at 1.2 centred on the old country's pin; in flight it zooms out
// to 0.75 over 1.5 s and back over 2.5 s while it travels to the new pin over
// 4 s, and an arc grows from pin to pin in step with the travel. Only the two
// countries of the flight show their pin and name.
//
// The countries come from the content build's list of pin places, one scene
// node a country named with the tour's English name. A name that has no
// place on the map gets no flight: the map logs it and stays still, and the
// splash goes on. The back key does nothing while it shows; the splash
// closes it.

#include "core/navigation/PopupView.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <string>
#include <vector>

namespace Tamarind::Engine {
class CanvasGroup;
class Polyline;
} // namespace Tamarind::Engine

namespace Tamarind::UI {

class MapLocation;

class WorldMap : public PopupView<WorldMap> {
public:
    static constexpr float DefaultScale = 1.2f;
    static constexpr float FlightScale = 0.75f;
    static constexpr float ZoomOutSeconds = 1.49999f;
    static constexpr float ZoomInSeconds = 2.5f;
    static constexpr float TravelSeconds = 4;
    static constexpr float LineDelay = 0.5f;
    static constexpr float RecentreSeconds = 1;
    static constexpr float FadeInSeconds = 1;
    static constexpr float CloseSeconds = 0.5f;
    static constexpr float LineStepSeconds = 0.1f;
    static constexpr float LineThickness = 16;
    // Map units for one pixel of the map picture.
    static constexpr float UnitsPerPixel = 2;
    static constexpr const char* Picture = "UI/WorldMap/WorldMap";
    static constexpr const char* Places = "UI/WorldMap/Places";

    // Scene parts.
    std::vector<Engine::Ref<MapLocation>> regions;
    Engine::Ref<Engine::Node> rect;    // the viewport, which zooms
    Engine::Ref<Engine::Node> content; // the map, which travels
    Engine::Ref<Engine::CanvasGroup> alpha;
    Engine::Ref<Engine::Polyline> lineRenderer;
    Engine::Ref<Engine::Node> fromTransform, toTransfrom;
    float defaultScale = DefaultScale;
    Engine::Vec3 targetPosition{}, startPosition{};

    // The map picture, its sea around it and a country for every place the
    // content build wrote.
    void Build(Engine::Node& content);

    // Readies a flight between the countries of those English names: the
    // map at rest on the origin, fading in. False (and logged) when either
    // has no place on the map; the flight then does nothing.
    bool Setup(const std::string& from, const std::string& to);
    // The flight; the splash starts it on the map.
    Routine MoveRoutine();
    void Move();
    // Fades the map out, then closes it.
    void Close();
    // No line, no country shown.
    void Draw();
    void DrawLine(Engine::Node& from, Engine::Node& to);
    Routine DrawLineAnim(Engine::Vec3 from, Engine::Vec3 to, int count, float height);

    // The country of that scene name; null when the map has none.
    MapLocation* Region(const std::string& name) const;
    bool Ready() const { return f && t; }

    void OnBackClick() override {}
    void OnHidden() override;

private:
    Engine::Vec3 CentreOn(const Engine::Node& pin) const;
    Engine::Vec3 ContentPosition() const;

    Engine::Ref<MapLocation> f, t;
};

} // namespace Tamarind::UI
