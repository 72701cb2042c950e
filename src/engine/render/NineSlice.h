#pragma once
// Nine-slice geometry: a picture with fixed corners and stretched edges.
//
// Each edge between slices is rounded to a whole pixel, on screen and in the
// texture, so neighbouring slices meet without a seam or an overlap that
// would show as a light or dark line when linear filtering is on.

#include "engine/render/DrawList.h"

#include <array>
#include <vector>

namespace Tamarind::Engine {

struct SlicePart {
    PixelRect destination; // window pixels
    PixelRect source;      // texture pixels
};

// Borders are in texture pixels (left, bottom, right, top); the destination
// borders are the texture borders times borderScale. When the destination is
// smaller than both borders, the borders shrink in proportion.
std::vector<SlicePart> NineSlice(PixelRect destination, int textureWidth, int textureHeight,
                                 std::array<float, 4> borders, float borderScale);

} // namespace Tamarind::Engine
