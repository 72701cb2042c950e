#include "engine/render/TextLayout.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

using namespace Tamarind::Engine;

namespace {

// Every letter is half the size wide; a line is the size high, the baseline
// at 0.8 of it. Bold letters are wider, so bold runs show in the layout.
struct MonoFont final : FontMetrics {
    bool hasEllipsis = true;
    float Advance(char32_t c, int px, bool bold) override
    {
        if (c == Ellipsis) return px * 0.5f;
        return px * (bold ? 0.75f : 0.5f);
    }
    float Ascent(int px, bool) override { return px * 0.8f; }
    float LineHeight(int px, bool) override { return static_cast<float>(px); }
    bool HasGlyph(char32_t c, bool) override { return c != Ellipsis || hasEllipsis; }
};

std::vector<std::string> Lines(const TextLayoutResult& r)
{
    std::vector<std::string> out;
    for (auto& g : r.glyphs) {
        if (static_cast<std::size_t>(g.line) >= out.size()) out.resize(static_cast<std::size_t>(g.line) + 1);
        out[static_cast<std::size_t>(g.line)] += EncodeUtf8(std::u32string(1, g.code));
    }
    return out;
}

TextLayoutOptions Box(float w, float h, TextOverflow overflow = TextOverflow::Ellipsis)
{
    TextLayoutOptions o;
    o.width = w;
    o.height = h;
    o.pixelSize = 10; // 5 px a letter, 10 px a line
    o.overflow = overflow;
    o.align = TextAlign::TopLeft;
    return o;
}

using Strings = std::vector<std::string>;

TEST(TextLayout, Wrapping)
{
    MonoFont font;
    struct Case {
        const char* text;
        float width;
        Strings lines;
        bool clipped;
    };
    const Case cases[] = {
        {"one two three", 1000, {"one two three"}, false},
        {"one two three", 40, {"one two", "three"}, false},      // 7 letters = 35 px fit in 40
        {"one two three", 20, {"one", "two", "thre", "e"}, true}, // a word wider than the line breaks inside
        {"a\nb", 1000, {"a", "b"}, false},
        {"", 100, {}, false},
    };
    for (auto& c : cases) {
        auto r = LayoutText(ParseRichText(c.text, true), font, Box(c.width, 1000));
        EXPECT_EQ(Lines(r), c.lines) << c.text << " at " << c.width;
        EXPECT_EQ(r.clipped, c.clipped) << c.text << " at " << c.width;
    }
}

TEST(TextLayout, EllipsisTruncateAndOverflow)
{
    MonoFont font;
    auto text = ParseRichText("one two three four", true);
    // Two lines fit in 25 px; the second gets the ellipsis within the width.
    auto ellipsis = LayoutText(text, font, Box(40, 25));
    EXPECT_EQ(Lines(ellipsis), (Strings{"one two", "three…"}));
    EXPECT_TRUE(ellipsis.clipped);
    EXPECT_EQ(ellipsis.glyphs.back().source, -1);

    auto truncate = LayoutText(text, font, Box(40, 25, TextOverflow::Truncate));
    EXPECT_EQ(Lines(truncate), (Strings{"one two", "three"}));
    EXPECT_TRUE(truncate.clipped);

    // Overflow keeps everything but still reports that it does not fit.
    auto overflow = LayoutText(text, font, Box(40, 25, TextOverflow::Overflow));
    EXPECT_EQ(Lines(overflow).size(), 3u);
    EXPECT_TRUE(overflow.clipped);

    // Unwrapped, a long line is cut to the width, ellipsis included.
    auto o = Box(30, 100);
    o.wrap = false;
    auto single = LayoutText(ParseRichText("abcdefghij", true), font, o);
    EXPECT_EQ(Lines(single), (Strings{"abcde…"}));
    // Empty lines before the cut, and an absurd size tag: still a sane layout.
    auto empty = LayoutText(ParseRichText("\n\n\nx", true), font, Box(40, 15));
    EXPECT_TRUE(empty.clipped);
    ASSERT_EQ(empty.glyphs.size(), 1u);
    EXPECT_EQ(empty.glyphs[0].code, Ellipsis);
    EXPECT_EQ(empty.glyphs[0].pixelSize, 10);
    auto huge = LayoutText(ParseRichText("<size=1e30>x", true), font, Box(40, 15, TextOverflow::Overflow));
    EXPECT_LE(huge.glyphs[0].pixelSize, 512);

    // A font without the ellipsis character gets three dots.
    font.hasEllipsis = false;
    auto dots = LayoutText(ParseRichText("abcdefghij", true), font, o);
    EXPECT_EQ(Lines(dots), (Strings{"abc..."}));
}

TEST(TextLayout, AutoSizeFindsTheLargestSizeThatFits)
{
    MonoFont font;
    auto o = Box(100, 20);
    o.autoSize = true;
    o.pixelSize = 40;
    o.minPixelSize = 8;
    o.wrap = false;
    // 10 letters: 0.5 * px * 10 <= 100 and px <= 20 -> 20 px.
    auto r = LayoutText(ParseRichText("abcdefghij", true), font, o);
    EXPECT_EQ(r.pixelSize, 20);
    EXPECT_FALSE(r.clipped);
    // Nothing fits even at the minimum: laid out at the minimum and clipped.
    auto tooLong = LayoutText(ParseRichText(std::string(100, 'x'), true), font, o);
    EXPECT_EQ(tooLong.pixelSize, 8);
    EXPECT_TRUE(tooLong.clipped);
}

TEST(TextLayout, AlignmentAndRichSizes)
{
    MonoFont font;
    auto o = Box(100, 50);
    o.align = TextAlign::Center;
    auto r = LayoutText(ParseRichText("abcd", true), font, o);
    ASSERT_EQ(r.glyphs.size(), 4u);
    EXPECT_FLOAT_EQ(r.glyphs[0].x, 40);  // 20 px of text centred in 100
    EXPECT_FLOAT_EQ(r.glyphs[0].top, 20); // one 10 px line centred in 50
    o.align = TextAlign::BottomRight;
    r = LayoutText(ParseRichText("abcd", true), font, o);
    EXPECT_FLOAT_EQ(r.glyphs[3].x + r.glyphs[3].advance, 100);
    EXPECT_FLOAT_EQ(r.glyphs[0].top, 40);

    // A bigger run sets the line's height; smaller letters share its baseline.
    o.align = TextAlign::TopLeft;
    o.pixelsPerUnit = 0.5f;
    r = LayoutText(ParseRichText("a<size=40>B</size><b>c</b>", true), font, o);
    ASSERT_EQ(r.glyphs.size(), 3u);
    EXPECT_EQ(r.glyphs[1].pixelSize, 20); // 40 canvas units at half a pixel each
    EXPECT_FLOAT_EQ(r.lines[0].height, 20);
    EXPECT_FLOAT_EQ(r.glyphs[0].top + r.glyphs[0].baseline, r.glyphs[1].top + r.glyphs[1].baseline);
    EXPECT_FLOAT_EQ(r.glyphs[2].advance, 7.5f); // bold is wider in this font
}

} // namespace
