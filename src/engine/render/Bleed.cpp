/*
 * Gives transparent pixels the average colour of their known neighbours, one ring per pass, and
 * writes only the three colour bytes. A map of known pixels decides what may be read, and it grows
 * between passes, not during them.
 */
#include "engine/render/Bleed.h"

#include <vector>

namespace Tamarind::Engine {

void BleedTransparent(std::uint8_t* rgba, int width, int height, int pitch, int passes)
{
    if (!rgba || width <= 0 || height <= 0) return;
    // Which pixels carry a colour that may be copied: the visible ones at first,
    // then the ones filled by earlier passes.
    std::vector<std::uint8_t> known(static_cast<std::size_t>(width) * height);
    // known is packed by width while rgba rows are pitch bytes apart, so the two need different
    // index sums.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) known[y * width + x] = rgba[y * pitch + x * 4 + 3] != 0;

    std::vector<int> filled;
    for (int pass = 0; pass < passes; ++pass) {
        filled.clear();
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (known[y * width + x]) continue;
                int r = 0, g = 0, b = 0, n = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                        if (!known[ny * width + nx]) continue;
                        const std::uint8_t* p = rgba + ny * pitch + nx * 4;
                        r += p[0];
                        g += p[1];
                        b += p[2];
                        ++n;
                    }
                }
                if (n == 0) continue;
                std::uint8_t* p = rgba + y * pitch + x * 4;
                // Integer division rounds down: two neighbours with red 10 and 15 give 12.
                p[0] = static_cast<std::uint8_t>(r / n);
                p[1] = static_cast<std::uint8_t>(g / n);
                p[2] = static_cast<std::uint8_t>(b / n);
                filled.push_back(y * width + x);
            }
        }
        // A pass that fills nothing leaves known unchanged, so further passes would find nothing
        // either.
        if (filled.empty()) break;
        // Marking waits for the end of the pass; done at once, a colour would run along the scan
        // direction across the whole gap in one pass.
        for (int i : filled) known[i] = 1;
    }
}

} // namespace Tamarind::Engine
