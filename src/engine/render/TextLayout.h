#pragma once
// Text layout: styled code points placed in a box, in pixels.
//
// Greedy wrapping at spaces (a word longer than the line breaks between its
// letters), forced breaks at '\n', alignment, line spacing, and overflow:
// lines that do not fit the height are dropped and, with an ellipsis, the
// last kept line ends in "…". Auto-size looks for the largest whole pixel
// size between a minimum and a maximum at which everything fits.
// Measuring goes through FontMetrics, so layout rules can be checked with a
// made-up font and no font file.

#include "engine/ui/RichText.h"

#include <vector>

namespace Tamarind::Engine {

enum class TextAlign;
enum class TextOverflow;
enum class FontWeight;

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual float Advance(char32_t code, int pixelSize, bool bold) = 0;
    virtual float Ascent(int pixelSize, bool bold) = 0;
    virtual float LineHeight(int pixelSize, bool bold) = 0;
    virtual bool HasGlyph(char32_t code, bool bold) = 0;
};

struct LaidGlyph {
    char32_t code = 0;
    int style = 0;
    int source = 0;      // index into RichText::chars; -1 for an added ellipsis
    int line = 0;
    int pixelSize = 0;
    float x = 0, top = 0; // pixels from the box's top left, y down
    float advance = 0, height = 0, baseline = 0;
};

struct LaidLine {
    float top = 0, height = 0, width = 0, baseline = 0;
};

struct TextLayoutOptions {
    float width = 0, height = 0; // the box in pixels
    int pixelSize = 24;          // the label's size (autosize: the maximum)
    int minPixelSize = 8;
    bool autoSize = false;
    bool wrap = true;
    TextOverflow overflow{};
    TextAlign align{};
    float lineSpacing = 1;
    float pixelsPerUnit = 1;     // for <size=N> in canvas units
};

struct TextLayoutResult {
    std::vector<LaidGlyph> glyphs;
    std::vector<LaidLine> lines;
    float width = 0, height = 0; // of the text itself
    int pixelSize = 0;           // the size used
    bool clipped = false;        // something was cut, or it does not fit the box
};

TextLayoutResult LayoutText(const RichText& text, FontMetrics& font, const TextLayoutOptions& options);
// Size of the text unwrapped (or wrapped at maxWidth when > 0), in pixels.
Vec2 MeasureText(const RichText& text, FontMetrics& font, int pixelSize, float lineSpacing, float pixelsPerUnit,
                 float maxWidth = 0);

constexpr char32_t Ellipsis = U'\u2026';

} // namespace Tamarind::Engine
