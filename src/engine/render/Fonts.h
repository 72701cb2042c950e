#pragma once
// Fonts: the game's typeface by weight, measured and drawn with SDL2_ttf.
//
// Fonts are resources ("Fonts/MPLUSRounded1c_700Bold"); a missing font is
// an AssetError, never a quiet fall back to whatever the system has, so a
// broken build shows at once. One TTF_Font per weight (and one more per
// outline width) serves every size; advances and glyph textures are cached
// by weight and pixel size, so the font is only resized on a miss.

#include "engine/render/DrawList.h"
#include "engine/render/TextLayout.h"

#include <string>

namespace Tamarind::Engine {

enum class FontWeight;
class TextureCache;

namespace Fonts {

// Resource path of a weight's font file.
std::string ResourcePath(FontWeight weight);
// One weight heavier, for <b>.
FontWeight Heavier(FontWeight weight);

// Canvas units to layout pixels; the renderer sets it from ScreenMetrics::scale.
void SetPixelsPerUnit(float scale);
float PixelsPerUnit();

// Measuring with a weight (the bold flag of a glyph makes it one heavier).
// Throws AssetError when the font is missing or damaged.
FontMetrics& Metrics(FontWeight weight);

// A glyph as a texture in the given colour (alpha 1) and its offset from
// the pen position at the line's top, in pixels; outline > 0 gives the
// outline ring alone, that many pixels wide. The colour is part of the
// glyph, not a tint at draw time: in software an untinted copy is several
// times faster, and a label has few colours.
struct GlyphImage {
    TextureHandle texture;
    float offsetX = 0, offsetY = 0;
};
GlyphImage Glyph(TextureCache& cache, FontWeight weight, int pixelSize, char32_t code, Color color, int outline = 0);

// Closes every font (tests, and before SDL quits).
void Reset();

} // namespace Fonts
} // namespace Tamarind::Engine
