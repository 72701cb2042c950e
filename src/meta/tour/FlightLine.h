#pragma once
// FlightLine: the arc a flight draws on the world map between two pins, as
// plain geometry that needs no scene.
//
// The line holds one point every fifty map units of the pins' distance (at
// least the start), raised on a half sine to three twentieths of that
// distance, so every flight arcs upwards and peaks half way. While the map
// travels, the line shows as many points as the share of the way covered.

#include "engine/Math.h"

#include <vector>

namespace Tamarind::UI::FlightLine {

inline constexpr double PointsPerUnit = 0.02;
inline constexpr float HeightPerUnit = 0.15f;
// Pins whose heights differ by less than this arc straight up in y.
inline constexpr float LevelTolerance = 0.1f;

// Segments of the line for pins that far apart: d x 0.02, halves to even.
int SegmentCount(float distance);
// The arc's point at t (0 at start, 1 at end).
Engine::Vec3 SampleParabola(Engine::Vec3 start, Engine::Vec3 end, float height, float t);
// The count + 1 points of the line, in x and y; with no segment, the start
// alone (a flight too short to draw).
std::vector<Engine::Vec2> Points(Engine::Vec3 from, Engine::Vec3 to, int count, float height);
// How many of total points show with the view at position on its way from
// start to target; all of them when start and target coincide.
int ShownPoints(Engine::Vec3 position, Engine::Vec3 start, Engine::Vec3 target, int total);

} // namespace Tamarind::UI::FlightLine
