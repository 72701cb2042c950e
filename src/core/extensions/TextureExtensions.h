#pragma once
// Pictures in memory, and the cuts the game makes of them: a downloaded
// picture cut and scaled to a size (its centre kept), or to the screen's
// shape. Rows are kept in the picture's own order.
//
// Our textures always keep their pixels in memory, so every texture can be
// read: DuplicateAsReadable is a plain copy here.

#include "engine/Math.h"

#include <cstdint>
#include <vector>

namespace Tamarind::Extensions {

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color32&) const = default;
};

struct Texture {
    int width = 0, height = 0;
    std::vector<Color32> pixels; // width * height, row by row

    Color32 At(int x, int y) const
    {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
    bool Valid() const
    {
        return width > 0 && height > 0 &&
               pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    }
};

struct TextureExtensions {
    // Scales the source to cover targetWidth x targetHeight and cuts off
    // the sides (or top and bottom) that stick out; bilinear. Throws
    // std::invalid_argument for a broken source or a target of no size.
    static Texture ResampleAndCrop(const Texture& source, int targetWidth, int targetHeight);
    // The screen's shape at the texture's height, or the screen's when that
    // is lower: never scaled up beyond its own height.
    static Texture CropToFitScreenAspectRatio(const Texture& texture, Engine::Vec2 screenPixels);
    // The same for the screen of the running scene.
    static Texture CropToFitScreenAspectRatio(const Texture& texture);
    static std::vector<Color32> GetPixels32(const Texture& texture);
    static Texture DuplicateAsReadable(const Texture& texture);
};

} // namespace Tamarind::Extensions
