#include "RenderFixture.h"

#include "engine/render/Bleed.h"
#include "engine/render/NineSlice.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Tamarind::Engine;
using namespace Tamarind::Engine::Testing;

namespace {

bool Whole(float v) { return std::fabs(v - std::round(v)) < 1e-4f; }

TEST(NineSlice, EdgesAreWholePixelsAndSlicesMeet)
{
    // A fractional rect and a fractional border scale: every edge still lands on a pixel.
    auto parts = NineSlice({10.3f, 20.6f, 101.7f, 55.2f}, 64, 64, {16, 16, 16, 16}, 0.77f);
    ASSERT_EQ(parts.size(), 9u);
    for (auto& p : parts) {
        EXPECT_TRUE(Whole(p.destination.x) && Whole(p.destination.y)) << p.destination.x << "," << p.destination.y;
        EXPECT_TRUE(Whole(p.destination.width) && Whole(p.destination.height));
    }
    // Row by row the slices tile the rect without gaps or overlaps.
    for (int row = 0; row < 3; ++row) {
        auto& a = parts[static_cast<std::size_t>(row * 3)];
        auto& b = parts[static_cast<std::size_t>(row * 3 + 1)];
        auto& c = parts[static_cast<std::size_t>(row * 3 + 2)];
        EXPECT_EQ(a.destination.x + a.destination.width, b.destination.x);
        EXPECT_EQ(b.destination.x + b.destination.width, c.destination.x);
    }
    EXPECT_EQ(parts[0].destination.x, 10);
    EXPECT_EQ(parts[8].destination.x + parts[8].destination.width, 112); // round(10.3 + 101.7)
    // The corner's inner edge is where it falls, rounded: 10.3 + 16 * 0.77 = 22.62 -> 23.
    EXPECT_EQ(parts[0].destination.width, 13);
    EXPECT_EQ(parts[0].source.width, 16);
}

TEST(NineSlice, SmallerThanItsBordersShrinksThem)
{
    auto parts = NineSlice({0, 0, 20, 100}, 64, 64, {16, 0, 16, 0}, 1);
    // No middle column remains; the two sides split the width in proportion.
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].destination.width, 10);
    EXPECT_EQ(parts[1].destination.width, 10);
    EXPECT_EQ(parts[1].source.x, 48);
}

TEST(NineSlice, APictureScaledDownKeepsItsMiddleAndEdges)
{
    // A 130-pixel card with 64-pixel borders drawn at 0.48: the picture is
    // 62 pixels and its borders, 30.7 each, round to 31 and meet.
    auto parts = NineSlice({0, 0, 400, 800}, 62, 62, {30.7f, 30.7f, 30.7f, 30.7f}, 1);
    ASSERT_EQ(parts.size(), 9u) << "every slice, the middle included, is drawn";
    EXPECT_EQ(parts[4].source.width, 1);
    EXPECT_EQ(parts[4].destination.width, 400 - 31 - 30);
}

using NineSliceDrawing = RenderFixture;

// A pill whose borders take the whole picture but for two pixels: at 540 x
// 960 its middle row rounds to one or two pixels, and wherever it lands the
// drawn pill has no row missing.
TEST_F(NineSliceDrawing, SlicesMeetOnScreenWhenTheMiddleRoundsToNearlyNothing)
{
    WritePicture(root / "UI/pill.png", 130, 130, 0xffffffff);
    auto& r = Headless(540, 960);
    auto& pill = scene->Root().AddChild("pill");
    auto& image = pill.AddComponent<Image>();
    image.SetSprite(Sprite{"UI/pill", 64, 64, 64, 64, 1});
    image.SetType(ImageType::Sliced);
    const float scale = r.Metrics().scale; // pixels a canvas unit
    const int left = static_cast<int>(270 - 300 * scale), right = static_cast<int>(270 + 300 * scale);
    for (int step = 0; step < 10; ++step) {
        SCOPED_TRACE(step);
        const float y = 100 + static_cast<float>(step) / 10 / scale;
        pill.Rect().Place({0.5f, 0.5f}, {600, 130}, {0, y});
        r.Draw(*scene);
        auto file = root / "pill.png";
        ASSERT_TRUE(r.SaveScreenshot(file.string()));
        SDL_Surface* png = IMG_Load(file.string().c_str());
        ASSERT_NE(png, nullptr);
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
        // Down the left cap, the right cap and the middle: white from the
        // first row of the pill to its last.
        for (int x : {left + 10, 270, right - 10}) {
            int top = -1, bottom = -1, gaps = 0;
            for (int row = 0; row < rgb->h; ++row) {
                auto* px = static_cast<std::uint8_t*>(rgb->pixels) + row * rgb->pitch + x * 4;
                const bool white = px[0] > 200;
                if (white && top < 0) top = row;
                if (white) {
                    if (bottom >= 0 && row > bottom + 1) gaps += row - bottom - 1;
                    bottom = row;
                }
            }
            EXPECT_GT(bottom - top, 120 * scale) << "x " << x;
            EXPECT_EQ(gaps, 0) << "x " << x << ": a seam between rows " << top << " and " << bottom;
        }
        SDL_FreeSurface(rgb);
        SDL_FreeSurface(png);
    }
}

TEST(Bleed, TransparentPixelsTakeTheirNeighboursColour)
{
    // 4 x 1: red, transparent, transparent, blue; a second pass reaches no further.
    std::uint8_t px[16] = {255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 255};
    BleedTransparent(px, 4, 1, 16, 1);
    EXPECT_EQ(px[4], 255);  // red bled right
    EXPECT_EQ(px[7], 0);    // alpha untouched
    EXPECT_EQ(px[10], 255); // blue bled left
    EXPECT_EQ(px[15], 255);

    // A pixel two steps away gets colour only with two passes.
    std::uint8_t far[12] = {0, 255, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0};
    BleedTransparent(far, 3, 1, 12, 1);
    EXPECT_EQ(far[9], 0);
    BleedTransparent(far, 3, 1, 12, 2);
    EXPECT_EQ(far[9], 255);
}

} // namespace
