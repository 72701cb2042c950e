// The world map on a small map of four places: a flight centres on the
// origin, zooms out and back while it travels, and ends on the destination
// with its whole line; only the flight's two countries show; a country the
// map does not know gets no flight and is logged; pins too close for a
// segment draw the start alone.

#include "meta/tour/WorldMap.h"
#include "../../TempFolder.h"
#include "../../core/storage/StorageFixture.h"
#include "core/navigation/UINavigation.h"
#include "engine/Assets.h"
#include "engine/Clock.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/Polyline.h"
#include "meta/tour/FlightLine.h"
#include "meta/tour/MapLocation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>

namespace {

using namespace Tamarind;
using namespace Tamarind::UI;
using Engine::Vec2;

class WorldMapTest : public Testing::StorageFixture {
protected:
    WorldMapTest()
    {
        std::filesystem::create_directories(resources.Path / "UI" / "WorldMap");
        // Pixels from the top left of a 1000 x 500 map; Malta lies 12.5 pixels (25 units) from Italy.
        std::ofstream(resources.Path / "UI" / "WorldMap" / "Places.json")
            << R"({"width": 1000, "height": 500, "sea": [98, 178, 220],
                  "places": {"Italy": [520, 150], "Malta": [527.5, 160], "Peru": [300, 330], "Japan": [880, 170]}})";
        Engine::Assets::SetRoot(resources.Path);
        auto& game = scene.Root().AddChild("Game");
        game.Rect().Stretch();
        game.SetActive(false);
        nav = &game.AddComponent<UINavigation>();
        auto& screens = game.AddChild("Screens");
        auto& popups = game.AddChild("Popups");
        popups.Rect().Stretch();
        auto& node = popups.AddChild("WorldMap");
        node.SetActive(false);
        node.Rect().Stretch();
        node.AddComponent<WorldMap>().Build(node);
        game.SetActive(true);
        nav->Initialize({&screens, &popups});
        nav->OpenPopup<WorldMap>();
        map = WorldMap::Find();
    }
    ~WorldMapTest() override { Engine::Assets::SetRoot("."); }

    void Run(float seconds)
    {
        for (int i = 0, n = std::max(1, static_cast<int>(seconds * 60 + 0.5f)); i < n; ++i) {
            clock.Advance(std::chrono::microseconds(16667));
            scene.Step(1.0f / 60);
        }
    }
    // Map units from the map's centre, y up, of a place in the fixture's pixels.
    static Vec2 Place(float x, float y) { return Vec2{x - 500, 250 - y} * WorldMap::UnitsPerPixel; }
    Vec2 ContentAt() const { return map->content->Rect().AnchoredPosition(); }
    float Scale() const { return map->rect->Rect().LocalScale().x; }
    const std::vector<Vec2>& Line() const { return map->lineRenderer->Points(); }
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> names;
        for (const auto& region : map->regions)
            if (region && region->GetNode().ActiveSelf()) names.push_back(region->GetNode().Name());
        std::sort(names.begin(), names.end());
        return names;
    }
    bool Logged(const std::string& part) const
    {
        return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) { return e.find(part) != e.npos; });
    }

    TempFolder resources;
    Engine::VirtualClock clock{Engine::WallTime{}};
    Engine::Scene scene{clock};
    UINavigation* nav = nullptr;
    WorldMap* map = nullptr;
};

TEST_F(WorldMapTest, AFlightTravelsFromTheOriginToTheDestinationAndItsLineGrowsToTheEnd)
{
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->regions.size(), 4u);
    ASSERT_TRUE(map->Setup("Italy", "Peru"));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Italy", "Peru"}));
    const Vec2 italy = Place(520, 150), peru = Place(300, 330);
    EXPECT_EQ(ContentAt(), italy * -1) << "the origin is centred";
    EXPECT_FLOAT_EQ(Scale(), WorldMap::DefaultScale);

    map->Move();
    Run(0.4f);
    EXPECT_LE(Line().size(), 1u) << "nothing drawn before the map moves";
    Run(1.6f); // 0.5 s wait and the 1.5 s zoom out
    EXPECT_NEAR(Scale(), WorldMap::FlightScale, 0.02);
    const std::size_t halfWay = Line().size();
    const int count = FlightLine::SegmentCount((peru - italy).Length());
    EXPECT_GT(halfWay, 1u);
    EXPECT_LT(halfWay, static_cast<std::size_t>(count + 1)) << "the line grows with the travel";

    Run(2.7f); // to the travel's end at 4.5 s
    EXPECT_NEAR(Scale(), WorldMap::DefaultScale, 0.02);
    EXPECT_NEAR(ContentAt().x, -peru.x, 0.5);
    EXPECT_NEAR(ContentAt().y, -peru.y, 0.5);
    ASSERT_EQ(Line().size(), static_cast<std::size_t>(count + 1));
    EXPECT_NEAR(Line().front().x, italy.x, 1e-3);
    EXPECT_NEAR(Line().back().x, peru.x, 1e-2);
}

TEST_F(WorldMapTest, ACountryWithNoPlaceOnTheMapGetsNoFlightAndIsLogged)
{
    EXPECT_FALSE(map->Setup("Italy", "Atlantis"));
    EXPECT_TRUE(Logged("Atlantis"));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Italy"}));
    map->Move();
    Run(5);
    EXPECT_EQ(ContentAt(), Place(520, 150) * -1) << "the map stays where it is";
    EXPECT_TRUE(Line().empty());
    // A later flight between known countries is whole again.
    ASSERT_TRUE(map->Setup("Japan", "Peru"));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Japan", "Peru"}));
}

TEST_F(WorldMapTest, PinsTooCloseForASegmentDrawOnlyTheStartAndNothingUndefined)
{
    ASSERT_TRUE(map->Setup("Italy", "Malta"));
    map->Move();
    Run(6);
    ASSERT_EQ(Line().size(), 1u);
    EXPECT_TRUE(std::isfinite(Line()[0].x) && std::isfinite(Line()[0].y));
    EXPECT_NEAR(Line()[0].x, Place(520, 150).x, 1e-3);
}

} // namespace
