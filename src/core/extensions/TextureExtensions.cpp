/*
 * Cuts and scales pictures held in memory. The crop without a screen argument asks the current
 * scene for its size, the crop with one turns the screen's shape into a target size, and
 * ResampleAndCrop() then picks a centred window of the source and blends four of its pixels for
 * each target pixel. The source is only read; the result is a new texture.
 */
#include "core/extensions/TextureExtensions.h"

#include "core/ui/SafeArea.h"
#include "engine/Scene.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Tamarind::Extensions {

Texture TextureExtensions::ResampleAndCrop(const Texture& source, int tw, int th)
{
    // At() checks no bounds, so the pixel count must match the size before the loops read through
    // it.
    if (!source.Valid())
        throw std::invalid_argument("ResampleAndCrop: the source texture has no pixels or the wrong number of them");
    if (tw <= 0 || th <= 0)
        throw std::invalid_argument("ResampleAndCrop: target size " + std::to_string(tw) + " x " + std::to_string(th) +
                                    " has no area");
    const int w = source.width, h = source.height;
    const float aspect = static_cast<float>(tw) / static_cast<float>(th);
    float scale = 0;
    int ox = 0, oy = 0;
    // A 400 x 200 source for a 100 x 100 target has ratio 2 against 1: scale is 100 / 200 = 0.5
    // and ox is (400 - 200) / 2 = 100, so 100 columns go on each side.
    if (static_cast<float>(w) / static_cast<float>(h) > aspect) { // wider: cut the sides
        scale = static_cast<float>(th) / static_cast<float>(h);
        ox = static_cast<int>((static_cast<float>(w) - aspect * static_cast<float>(h)) / 2);
    } else { // taller: cut top and bottom
        scale = static_cast<float>(tw) / static_cast<float>(w);
        // Equal shapes come here too and lose nothing: 400 x 200 to 200 x 100 gives (200 - 400 /
        // 2) / 2 = 0.
        oy = static_cast<int>((static_cast<float>(h) - static_cast<float>(w) / aspect) / 2);
    }

    Texture out;
    out.width = tw;
    out.height = th;
    out.pixels.resize(static_cast<std::size_t>(tw) * static_cast<std::size_t>(th));
    for (int i = 0; i < th; ++i) {
        // Maps the target row back to the source: dividing undoes the scaling, and oy skips the
        // rows cut off.
        float y = static_cast<float>(i) / scale + static_cast<float>(oy);
        int y0 = std::min(static_cast<int>(std::floor(y)), h - 1);
        int y1 = std::min(y0 + 1, h - 1);
        // y is capped like y0, so the weight stays below 1 at the edge: with h 200, y 199.5 gives
        // y0 199 and fy 0.
        float fy = std::min(y, static_cast<float>(h - 1)) - static_cast<float>(y0);
        for (int j = 0; j < tw; ++j) {
            float x = static_cast<float>(j) / scale + static_cast<float>(ox);
            int x0 = std::min(static_cast<int>(std::floor(x)), w - 1);
            int x1 = std::min(x0 + 1, w - 1);
            float fx = std::min(x, static_cast<float>(w - 1)) - static_cast<float>(x0);
            Color32 p00 = source.At(x0, y0), p01 = source.At(x0, y1), p10 = source.At(x1, y0), p11 = source.At(x1, y1);
            // The four weights add up to 1: fx 0.25 and fy 0.5 give 0.375 for p00 and p01, 0.125
            // for p10 and p11.
            auto mix = [&](std::uint8_t Color32::* channel) {
                float v = (1 - fx) * (1 - fy) * static_cast<float>(p00.*channel) +
                          (1 - fx) * fy * static_cast<float>(p01.*channel) +
                          fx * (1 - fy) * static_cast<float>(p10.*channel) + fx * fy * static_cast<float>(p11.*channel);
                return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f));
            };
            out.pixels[static_cast<std::size_t>(i) * static_cast<std::size_t>(tw) + static_cast<std::size_t>(j)] = {
                mix(&Color32::r), mix(&Color32::g), mix(&Color32::b), mix(&Color32::a)};
        }
    }
    return out;
}

Texture TextureExtensions::CropToFitScreenAspectRatio(const Texture& texture, Engine::Vec2 screen)
{
    if (screen.x <= 0 || screen.y <= 0)
        throw std::invalid_argument("CropToFitScreenAspectRatio: the screen has no size");
    // A texture 800 high on a 1080 x 1920 screen keeps height 800 and gets width 0.5625 * 800 =
    // 450.
    int height = std::min(texture.height, static_cast<int>(screen.y));
    int width = static_cast<int>(screen.x / screen.y * static_cast<float>(height));
    return ResampleAndCrop(texture, width, height);
}

Texture TextureExtensions::CropToFitScreenAspectRatio(const Texture& texture)
{
    auto* scene = Engine::Scene::Current();
    if (!scene) throw std::invalid_argument("CropToFitScreenAspectRatio: no scene, so no screen");
    return CropToFitScreenAspectRatio(texture, UI::ScreenPixels(*scene));
}

std::vector<Color32> TextureExtensions::GetPixels32(const Texture& texture) { return texture.pixels; }

Texture TextureExtensions::DuplicateAsReadable(const Texture& texture) { return texture; }

} // namespace Tamarind::Extensions
