/*
 * Plain aggregates passed and returned by value, with arithmetic that is mostly constexpr.
 * Operators build new values, except += and -= on Vec2, which change the left side. Equality
 * compares the floats exactly, so results of rounding arithmetic may differ where they look the
 * same.
 */
#pragma once
// Small value types of the engine: 2D/3D vectors, colours and rectangles.
// Canvas space is y up, like the rest of the engine.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Tamarind::Engine {

constexpr float Pi = 3.14159265358979f;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    // Multiplies axis by axis, where operator* takes one factor for both.
    constexpr Vec2 Scale(Vec2 o) const { return {x * o.x, y * o.y}; }
    Vec2& operator+=(Vec2 o)
    {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o)
    {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 XY() const { return {x, y}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 All(float v) { return {v, v, v}; }
};

struct Color {
    // The default is opaque white, the neutral value for operator*.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    // White with zero alpha, not black, so a Lerp from Clear to White changes alpha alone and
    // shows no dark tint halfway.
    static constexpr Color Clear() { return {1, 1, 1, 0}; }
    // 0xRRGGBB or 0xRRGGBBAA written as a hex literal.
    static constexpr Color Rgb(std::uint32_t rgb, float alpha = 1)
    {
        // Example: 0xFF8000 gives r = 255/255 = 1, g = 128/255, about 0.502, and b = 0.
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
};

// Axis-aligned rectangle, position is the lower-left corner (y up).
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vec2 Size() const { return {width, height}; }
    // All four edges count as inside, so two touching rectangles both contain a point on their
    // shared edge.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    constexpr Rect Intersect(const Rect& o) const
    {
        float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        float x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
        // Example: {0,0,10,10} with {6,4,10,10} gives corners (6,4) and (10,10), so {6,4,4,6}.
        // Without an overlap on an axis the difference is negative and that size becomes 0.
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
};

template <class T>
constexpr T Lerp(T a, T b, float t)
{
    // t is not clamped: from 10 to 20, t = 1.5 gives 25.
    return a + (b - a) * t;
}
// Color has no + or -, so the template cannot serve it; overload resolution prefers this plain
// function.
constexpr Color Lerp(Color a, Color b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// A NaN fails both comparisons and comes back unchanged.
constexpr float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

} // namespace Tamarind::Engine
