// The flight's arc on the world map: how many points a distance gives, the
// arc's shape between pins at one height and at two, a flight too short to
// draw, and how much of the line shows on the way.

#include "meta/tour/FlightLine.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Tamarind;
using namespace Tamarind::UI;
using Engine::Vec2;
using Engine::Vec3;

TEST(FlightLine, TheSegmentCountIsTheDistanceOverFiftyWithHalvesRoundedToEven)
{
    // The ties tell half-to-even from half-up: 25 / 50 is 0.5 and goes to 0, 125 / 50 is 2.5 and
    // goes to 2, where half-up would give 1 and 3. 75 (1.5) and 175 (3.5) go up to 2 and 4 under
    // both rules.
    const struct {
        float distance;
        int count;
    } cases[] = {{0, 0}, {24, 0}, {25, 0}, {26, 1}, {50, 1}, {75, 2}, {125, 2}, {175, 4}, {1000, 20}};
    for (const auto& c : cases) EXPECT_EQ(FlightLine::SegmentCount(c.distance), c.count) << c.distance;
}

TEST(FlightLine, PinsAtOneHeightArcStraightUpToTheHeightHalfWay)
{
    const Vec3 from{-500, 40, 0}, to{500, 40, 0};
    const auto points = FlightLine::Points(from, to, FlightLine::SegmentCount(1000), 1000 * FlightLine::HeightPerUnit);
    // 1000 / 50 is 20 segments, which have 21 points, so index 10 below is the exact middle of the
    // flight.
    ASSERT_EQ(points.size(), 21u);
    EXPECT_FLOAT_EQ(points.front().x, -500);
    EXPECT_FLOAT_EQ(points.front().y, 40);
    EXPECT_NEAR(points.back().x, 500, 1e-3);
    EXPECT_NEAR(points.back().y, 40, 1e-3);
    EXPECT_NEAR(points[10].x, 0, 1e-3);
    EXPECT_NEAR(points[10].y, 40 + 150, 1e-3);
    // Both ends are left out because they lie at the pins' own height of 40.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) EXPECT_GT(points[i].y, 40) << i;
}

TEST(FlightLine, PinsAtTwoHeightsArcOnTheUpperSideOfTheirPathEitherWay)
{
    // The second path is the first flown backwards. A perpendicular taken from the travel
    // direction alone would flip below the path there.
    for (const auto& [from, to] : {std::pair{Vec3{0, 0, 0}, Vec3{300, 400, 0}}, std::pair{Vec3{300, 400, 0}, Vec3{}},
                                   std::pair{Vec3{300, 0, 0}, Vec3{0, 400, 0}}}) {
        // For the first path the travel is (300, 400), 500 long, so a rise of 100 at right angles
        // on the upper side is (-80, 60).
        const Vec3 peak = FlightLine::SampleParabola(from, to, 100, 0.5f);
        const Vec3 middle = (from + to) * 0.5f;
        const Vec3 rise = peak - middle;
        const Vec3 travel = to - from;
        EXPECT_NEAR(std::hypot(rise.x, rise.y), 100, 1e-3) << from.x << "," << from.y;
        EXPECT_NEAR(rise.x * travel.x + rise.y * travel.y, 0, 1e-2) << "perpendicular to the path";
        EXPECT_GT(rise.y, 0) << "on the upper side";
    }
}

TEST(FlightLine, AFlightTooShortToDrawHasItsStartAloneAndNoNaN)
{
    const Vec3 from{10, 20, 0}, to{30, 35, 0}; // 25 apart: no segment
    const int count = FlightLine::SegmentCount(25);
    const auto points = FlightLine::Points(from, to, count, 25 * FlightLine::HeightPerUnit);
    ASSERT_EQ(points.size(), 1u);
    // A NaN compares equal to nothing, so these two checks also fail if a division by the zero
    // count gets into the point.
    EXPECT_FLOAT_EQ(points[0].x, 10);
    EXPECT_FLOAT_EQ(points[0].y, 20);
}

TEST(FlightLine, TheLineShowsTheShareOfTheWayTravelled)
{
    const Vec3 start{0, 0, 0}, target{-1000, 0, 0};
    EXPECT_EQ(FlightLine::ShownPoints(start, start, target, 21), 0);
    // A part of a point counts as a whole one: half of 21 is 10.5 and shows 11, and a hundredth is
    // 0.21 and shows 1.
    EXPECT_EQ(FlightLine::ShownPoints({-500, 0, 0}, start, target, 21), 11);
    EXPECT_EQ(FlightLine::ShownPoints({-10, 0, 0}, start, target, 21), 1);
    EXPECT_EQ(FlightLine::ShownPoints(target, start, target, 21), 21);
    EXPECT_EQ(FlightLine::ShownPoints(start, start, start, 1), 1) << "no way to go: all of it";
}
