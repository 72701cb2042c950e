#pragma once
// Screen metrics: how the canvas maps onto the window's pixels.
//
// The canvas has a reference size of 1125 x 2436 units. It is scaled to fit
// the window and expanded along the longer axis ("expand" matching), so the
// whole reference area is always visible and screens from 9:21 to 3:4 lay
// out from the same anchors. Pixels count from the top left, canvas units
// from the bottom left.

#include "engine/Math.h"

namespace Tamarind::Engine {

struct ScreenMetrics {
    static constexpr Vec2 Reference{1125, 2436};

    Vec2 pixels{540, 960};
    float scale = 1;          // pixels per canvas unit
    Vec2 canvas{1125, 2436};  // canvas size in units
    Rect safeArea{0, 0, 1125, 2436}; // canvas units

    static ScreenMetrics ForWindow(Vec2 pixels, Rect safeAreaPixels = {});

    Vec2 PixelToCanvas(Vec2 px) const { return {px.x / scale, canvas.y - px.y / scale}; }
    Vec2 CanvasToPixel(Vec2 c) const { return {c.x * scale, (canvas.y - c.y) * scale}; }
    // Canvas rect (lower-left origin) to pixel rect (top-left origin).
    Rect CanvasToPixel(Rect r) const
    {
        return {r.x * scale, (canvas.y - r.y - r.height) * scale, r.width * scale, r.height * scale};
    }

    // The camera is 10 world units high, centred on the canvas.
    static constexpr float CameraHeight = 10;
    float CanvasPerWorldUnit() const { return canvas.y / CameraHeight; }
    Vec2 WorldToCanvas(Vec2 w) const { return canvas / 2 + w * CanvasPerWorldUnit(); }
    Vec2 CanvasToWorld(Vec2 c) const { return (c - canvas / 2) / CanvasPerWorldUnit(); }
};

inline ScreenMetrics ScreenMetrics::ForWindow(Vec2 px, Rect safePx)
{
    ScreenMetrics m;
    m.pixels = px;
    m.scale = std::min(px.x / Reference.x, px.y / Reference.y);
    if (m.scale <= 0) m.scale = 1;
    m.canvas = {px.x / m.scale, px.y / m.scale};
    if (safePx.width > 0 && safePx.height > 0)
        m.safeArea = {safePx.x / m.scale, m.canvas.y - (safePx.y + safePx.height) / m.scale, safePx.width / m.scale,
                      safePx.height / m.scale};
    else m.safeArea = {0, 0, m.canvas.x, m.canvas.y};
    return m;
}

} // namespace Tamarind::Engine
