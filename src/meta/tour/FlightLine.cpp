/*
 * Works out a flight's arc as plain points. SegmentCount turns the pins' distance into a number of
 * segments, Points samples the parabola at that many even steps, and ShownPoints tells how many of
 * them to show. The functions keep no state.
 */
#include "meta/tour/FlightLine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tamarind::UI::FlightLine {

using Engine::Vec2;
using Engine::Vec3;

namespace {
constexpr float ZeroLength = 1e-5f;

Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float Length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
} // namespace

// Pins 480 units apart give 9.6, so 10 segments and 11 points.
int SegmentCount(float distance)
{
    // The default rounding mode rounds halves to even: 0.5 gives 0, 1.5 gives 2.
    return static_cast<int>(std::nearbyint(static_cast<double>(distance) * PointsPerUnit));
}

Vec3 SampleParabola(Vec3 start, Vec3 end, float height, float t)
{
    // The rise is 0 at both ends and the full height at t = 0.5.
    const float rise = height * std::sin(std::numbers::pi_v<float> * t);
    const Vec3 travel = end - start;
    const Vec3 onLine = start + travel * t;
    if (std::abs(start.y - end.y) < LevelTolerance) return onLine + Vec3{0, rise, 0};
    // The perpendicular of the path in its vertical plane, on its upper side.
    const Vec3 level{end.x - start.x, 0, end.z - start.z};
    // The inner product is a horizontal normal of the path's plane; crossing it with travel gives
    // a perpendicular inside that plane. For a climbing path it points down, hence the flip below.
    Vec3 up = Cross(Cross(travel, level), travel);
    if (end.y > start.y) up = up * -1;
    const float length = Length(up);
    // A vertical path has no such perpendicular, so it stays a straight line.
    up = length > ZeroLength ? up * (1 / length) : Vec3{};
    return onLine + up * rise;
}

std::vector<Vec2> Points(Vec3 from, Vec3 to, int count, float height)
{
    // Also keeps the division by count below from dividing by zero.
    if (count <= 0) return {SampleParabola(from, to, height, 0).XY()};
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(count) + 1);
    for (int i = 0; i <= count; ++i)
        points.push_back(SampleParabola(from, to, height, static_cast<float>(i) / static_cast<float>(count)).XY());
    return points;
}

int ShownPoints(Vec3 position, Vec3 start, Vec3 target, int total)
{
    const float distance = Length(target - start);
    if (distance <= 0) return total;
    const float share = Length(position - start) / distance;
    // Rounded up, so a point shows as soon as the view moves: 0.31 of 11 points is 3.41 and shows
    // 4. Overshooting the target still gives total.
    return std::clamp(static_cast<int>(std::ceil(share * static_cast<float>(total))), 0, total);
}

} // namespace Tamarind::UI::FlightLine
