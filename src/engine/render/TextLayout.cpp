/*
 * Places the glyphs of a rich text inside a box. LayoutAt does the work for one pixel size:
 * BreakLines measures and wraps, the lines are stacked and cut to the box, and alignment then
 * moves each glyph to its final place. LayoutText calls it once, or several times to find the
 * largest size that fits. MeasureText runs it without a height limit to learn the size of the
 * block.
 */
#include "engine/render/TextLayout.h"

#include "engine/ui/Label.h"

#include <cmath>
#include <optional>

namespace Tamarind::Engine {

namespace {
// A bad <size=...> must not make a glyph of a million pixels.
constexpr float MaxPixelSize = 512;

int StylePixels(const TextStyle& s, int base, float pixelsPerUnit)
{
    // A style's own size is in canvas units, while base is already in pixels: size 20 at 1.5
    // pixels per unit with factor 0.5 gives 15. The result lies between 1 and MaxPixelSize.
    float px = s.size > 0 ? s.size * pixelsPerUnit : static_cast<float>(base);
    return std::max(1, static_cast<int>(std::lround(std::min(px * s.sizeFactor, MaxPixelSize))));
}

struct Measured {
    std::vector<LaidGlyph> glyphs; // x relative to the line start
};

// Splits into lines; fills glyph advance, size, line. Returns whether a word
// or line had to be cut because it did not fit the width.
bool BreakLines(const RichText& text, FontMetrics& font, int base, const TextLayoutOptions& o,
                std::vector<std::vector<LaidGlyph>>& lines)
{
    bool cut = false;
    // There is one line from the start, even for empty text; LayoutAt counts on it when it reads
    // metrics[keep - 1].
    lines.assign(1, {});
    float x = 0;
    int lastSpace = -1; // index in the current line after which a break may go
    for (std::size_t i = 0; i < text.chars.size(); ++i) {
        auto& rc = text.chars[i];
        auto& style = text.styles[static_cast<std::size_t>(rc.style)];
        if (rc.code == U'\n') {
            lines.emplace_back();
            x = 0;
            lastSpace = -1;
            continue;
        }
        LaidGlyph g;
        g.code = rc.code;
        g.style = rc.style;
        g.source = static_cast<int>(i);
        g.pixelSize = StylePixels(style, base, o.pixelsPerUnit);
        g.advance = font.Advance(rc.code, g.pixelSize, style.bold);
        g.height = font.LineHeight(g.pixelSize, style.bold);
        g.baseline = font.Ascent(g.pixelSize, style.bold);
        auto& line = lines.back();
        // A space may hang over the edge without a break, and the first glyph of a line stays
        // however wide it is, so a narrow box cannot produce endless empty lines.
        if (o.wrap && o.width > 0 && x + g.advance > o.width + 0.01f && rc.code != U' ' && !line.empty()) {
            std::vector<LaidGlyph> carry;
            if (lastSpace >= 0) {
                // When the d of "ab cd" no longer fits, lastSpace is 2: c is carried to the new
                // line, the old one shrinks to "ab", and c restarts at x 0 with d after it.
                carry.assign(line.begin() + lastSpace + 1, line.end());
                line.resize(static_cast<std::size_t>(lastSpace)); // the space itself goes
            } else {
                cut = true; // one word wider than the line
            }
            lines.emplace_back(std::move(carry));
            x = 0;
            for (auto& c : lines.back()) {
                c.x = x;
                x += c.advance;
            }
            lastSpace = -1;
        }
        g.x = x;
        x += g.advance;
        // Taken before the push, so it is the index of the space itself.
        if (rc.code == U' ') lastSpace = static_cast<int>(lines.back().size());
        lines.back().push_back(g);
    }
    return cut;
}

float LineWidth(const std::vector<LaidGlyph>& line)
{
    float w = 0;
    // Overwritten, not summed: the right edge of the last glyph is what remains.
    for (auto& g : line) w = g.x + g.advance;
    // Trailing spaces do not count for alignment.
    for (auto it = line.rbegin(); it != line.rend() && it->code == U' '; ++it) w = it->x;
    return w;
}

// Cuts the line to fit width, ending it with an ellipsis when asked.
void CutLine(std::vector<LaidGlyph>& line, FontMetrics& font, float width, bool ellipsis, const RichText& text,
             int basePx)
{
    if (!ellipsis) {
        while (!line.empty() && line.back().x + line.back().advance > width + 0.01f) line.pop_back();
        return;
    }
    // The mark takes style and size from the last glyph before the cut. An empty line uses style
    // 0, so text.styles needs at least one entry.
    int style = line.empty() ? 0 : line.back().style;
    bool bold = text.styles[static_cast<std::size_t>(style)].bold;
    int px = line.empty() ? basePx : line.back().pixelSize;
    char32_t mark = font.HasGlyph(Ellipsis, bold) ? Ellipsis : U'.';
    int count = mark == Ellipsis ? 1 : 3;
    float markWidth = font.Advance(mark, px, bold) * count;
    // With width 100, a mark of 10 and glyphs of 12, the line is cut back to seven glyphs: 84 + 10
    // fits, 96 + 10 does not. Spaces go too, so the mark follows a word.
    while (!line.empty() &&
           (line.back().x + line.back().advance + markWidth > width + 0.01f || line.back().code == U' '))
        line.pop_back();
    float x = line.empty() ? 0 : line.back().x + line.back().advance;
    LaidGlyph g;
    g.code = mark;
    g.style = style;
    // The mark stands for no character of the text.
    g.source = -1;
    g.pixelSize = px;
    g.advance = font.Advance(mark, px, bold);
    g.height = font.LineHeight(px, bold);
    g.baseline = font.Ascent(px, bold);
    for (int i = 0; i < count; ++i, x += g.advance) {
        g.x = x;
        line.push_back(g);
    }
}

TextLayoutResult LayoutAt(const RichText& text, FontMetrics& font, const TextLayoutOptions& o, int px)
{
    TextLayoutResult r;
    r.pixelSize = px;
    std::vector<std::vector<LaidGlyph>> lines;
    bool cut = BreakLines(text, font, px, o, lines);
    bool ellipsis = o.overflow == TextOverflow::Ellipsis;
    bool limit = o.overflow != TextOverflow::Overflow;

    // Line heights and the lines that fit the box.
    float baseHeight = font.LineHeight(px, false), baseAscent = font.Ascent(px, false);
    std::vector<LaidLine> metrics;
    float y = 0;
    for (auto& line : lines) {
        LaidLine m;
        m.height = baseHeight;
        m.baseline = baseAscent;
        for (auto& g : line) {
            m.height = std::max(m.height, g.height);
            m.baseline = std::max(m.baseline, g.baseline);
        }
        m.top = y;
        // Spacing moves the next line and is not part of this line's height, so the block has no
        // extra gap below its last line.
        y += m.height * o.lineSpacing;
        metrics.push_back(m);
    }
    std::size_t keep = lines.size();
    // A height of 0 means no limit. The first line is kept even when it is too tall, and the text
    // is then reported as cut.
    if (o.height > 0) {
        while (keep > 1 && metrics[keep - 1].top + metrics[keep - 1].height > o.height + 0.5f) --keep;
        if (metrics[keep - 1].top + metrics[keep - 1].height > o.height + 0.5f) cut = true;
    }
    if (keep < lines.size()) cut = true;
    bool wide = false;
    for (std::size_t i = 0; i < keep; ++i)
        if (o.width > 0 && LineWidth(lines[i]) > o.width + 0.01f) wide = true;
    cut = cut || wide;
    if (limit) {
        if (keep < lines.size()) {
            lines.resize(keep);
            metrics.resize(keep);
            // Text was dropped below this line, so it gets the ellipsis even if it fits the width
            // itself.
            if (ellipsis) CutLine(lines.back(), font, o.width > 0 ? o.width : 1e9f, true, text, px);
        }
        for (auto& line : lines)
            if (o.width > 0 && LineWidth(line) > o.width + 0.01f) CutLine(line, font, o.width, ellipsis, text, px);
    }
    // Set under Overflow too, where no glyph is removed, so automatic sizing can still tell that
    // the text was too big.
    r.clipped = cut;

    // Place: alignment per line and for the block.
    auto align = o.align;
    // The alignment is read as a grid of three columns: value 5 is column 2 and row 1, right and
    // middle.
    int column = static_cast<int>(align) % 3, row = static_cast<int>(align) / 3;
    float blockHeight = metrics.empty() ? 0 : metrics.back().top + metrics.back().height;
    float top = row == 0 ? 0 : row == 1 ? (o.height - blockHeight) / 2 : o.height - blockHeight;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto& m = metrics[i];
        // Measured while x still counts from the line start; after the shift below the offset
        // would be part of the width.
        m.width = LineWidth(lines[i]);
        float left = column == 0 ? 0 : column == 1 ? (o.width - m.width) / 2 : o.width - m.width;
        m.top += top;
        for (auto& g : lines[i]) {
            g.line = static_cast<int>(i);
            g.x += left;
            // Glyphs of different sizes share one baseline: with 20 for the line and 12 for a
            // glyph, the glyph starts 8 pixels below the line's top.
            g.top = m.top + m.baseline - g.baseline;
            r.glyphs.push_back(g);
        }
        r.width = std::max(r.width, m.width);
    }
    r.height = blockHeight;
    r.lines = std::move(metrics);
    return r;
}
} // namespace

TextLayoutResult LayoutText(const RichText& text, FontMetrics& font, const TextLayoutOptions& o)
{
    int maxPx = std::clamp(o.pixelSize, 1, static_cast<int>(MaxPixelSize));
    if (!o.autoSize) return LayoutAt(text, font, o, maxPx);
    int minPx = std::clamp(o.minPixelSize, 1, maxPx);
    // Fitting is monotone in the size, so a bisection finds the largest.
    auto best = LayoutAt(text, font, o, maxPx);
    if (!best.clipped) return best;
    // For sizes 10 to 40 with 40 too big, 24 is tried first; a fit leaves 25 to 39, a cut leaves
    // 10 to 23. The lower end rises only after a fit, so the last one found is the largest.
    int lo = minPx, hi = maxPx - 1;
    std::optional<TextLayoutResult> found;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        auto r = LayoutAt(text, font, o, mid);
        if (!r.clipped) {
            found = std::move(r);
            lo = mid + 1;
        } else hi = mid - 1;
    }
    if (found) return std::move(*found);
    return LayoutAt(text, font, o, minPx); // still too big at the minimum: clipped
}

Vec2 MeasureText(const RichText& text, FontMetrics& font, int pixelSize, float lineSpacing, float pixelsPerUnit,
                 float maxWidth)
{
    TextLayoutOptions o;
    o.width = maxWidth;
    o.height = 0;
    o.pixelSize = pixelSize;
    // A maximum width of 0 turns wrapping off, so the result is the natural width of the longest
    // line.
    o.wrap = maxWidth > 0;
    o.overflow = TextOverflow::Overflow;
    o.align = TextAlign::TopLeft;
    o.lineSpacing = lineSpacing;
    o.pixelsPerUnit = pixelsPerUnit;
    auto r = LayoutAt(text, font, o, pixelSize);
    return {r.width, r.height};
}

} // namespace Tamarind::Engine
