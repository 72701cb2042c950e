/*
 * Splits a picture into pairs of source and destination rectangles. Borders are first rounded and
 * limited in texture pixels, then scaled and set on whole window pixels, each axis for itself. The
 * cuts of both axes are then paired row by row from the top left.
 */
#include "engine/render/NineSlice.h"

#include <algorithm>
#include <cmath>

namespace Tamarind::Engine {

namespace {
// Cut positions along one axis: four edges, each a whole pixel.
std::array<float, 4> Cuts(float start, float length, float lowBorder, float highBorder)
{
    float total = lowBorder + highBorder;
    // Borders of 30 and 10 on a length of 20 add up to 40, so both are halved to 15 and 5 and the
    // middle is left empty.
    if (total > length && total > 0) {
        lowBorder *= length / total;
        highBorder *= length / total;
    }
    float a = std::round(start), d = std::round(start + length);
    float b = std::round(start + lowBorder), c = std::round(start + length - highBorder);
    b = std::clamp(b, a, d);
    c = std::clamp(c, b, d);
    return {a, b, c, d};
}
} // namespace

std::vector<SlicePart> NineSlice(PixelRect dst, int texW, int texH, std::array<float, 4> borders, float borderScale)
{
    float left = std::round(borders[0]), bottom = std::round(borders[1]);
    float right = std::round(borders[2]), top = std::round(borders[3]);
    // A picture scaled down can round its borders into each other; keep a
    // centre pixel to stretch, or the middle and the edges would vanish.
    auto keepCentre = [](float& low, float& high, int size) {
        // Borders 6 and 6 on a size of 10 become 4 and 5, which leaves one pixel between them.
        if (size >= 3 && low + high >= static_cast<float>(size)) {
            low = std::min(low, std::floor((static_cast<float>(size) - 1) / 2));
            high = static_cast<float>(size) - 1 - low;
        }
    };
    keepCentre(left, right, texW);
    keepCentre(top, bottom, texH);
    std::array<float, 4> sx{0, left, static_cast<float>(texW) - right, static_cast<float>(texW)};
    std::array<float, 4> sy{0, top, static_cast<float>(texH) - bottom, static_cast<float>(texH)};
    auto dx = Cuts(dst.x, dst.width, left * borderScale, right * borderScale);
    auto dy = Cuts(dst.y, dst.height, top * borderScale, bottom * borderScale);

    std::vector<SlicePart> parts;
    parts.reserve(9);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            PixelRect d{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            PixelRect s{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            // A border of zero or a squeezed middle gives an empty part, so the result can hold
            // fewer than nine.
            if (d.Empty() || s.Empty()) continue;
            parts.push_back({d, s});
        }
    }
    return parts;
}

} // namespace Tamarind::Engine
