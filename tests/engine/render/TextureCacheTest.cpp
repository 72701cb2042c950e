/*
 * Exercises the texture cache against real picture files written under the test's root and drawn
 * by a headless renderer. Requests are keyed by asset and pixel size, and EndFrame marks the frame
 * boundaries on which eviction, the limit on new sizes and the dropping of unused textures depend.
 * Two tests draw a cached texture and read the pixels back, since colour bleeding and layer order
 * show only there. Errors logged during a test are collected, so that repeated reports can be
 * counted.
 */
#include "RenderFixture.h"

#include "engine/Log.h"
#include "engine/render/TextureCache.h"

#include <fstream>

using namespace Tamarind::Engine;
using namespace Tamarind::Engine::Testing;

namespace {

class TextureCacheTest : public RenderFixture {
protected:
    std::vector<std::string> errors;
    int listener = 0;
    void SetUp() override
    {
        RenderFixture::SetUp();
        // The callback captures this and writes to errors, so it must not outlive the fixture; the
        // returned id is what TearDown needs to remove it.
        listener = Log::AddListener([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) errors.emplace_back(text);
        });
    }
    void TearDown() override
    {
        Log::RemoveListener(listener);
        RenderFixture::TearDown();
    }
};

TEST_F(TextureCacheTest, KeyedByAssetAndPixelSize)
{
    WritePicture(root / "UI/tile.png", 128, 128, 0xff8000ff);
    auto& cache = Headless().Textures();
    auto a = cache.Picture("UI/tile", 40, 40);
    ASSERT_TRUE(a);
    EXPECT_EQ(a.width, 40);
    EXPECT_EQ(cache.Picture("UI/tile", 40, 40), a);
    auto b = cache.Picture("UI/tile", 20, 20);
    EXPECT_NE(b, a);
    EXPECT_EQ(b.width, 20);
    auto native = cache.Picture("UI/tile");
    EXPECT_EQ(native.width, 128);
    // Large sizes round up to the step, so a scale tween makes few textures.
    auto big = cache.Picture("UI/tile", 301, 297);
    // 301 goes up to 304 and 297 to 300, the next multiples of 4. A request for 302 x 300 rounds
    // to the same pair and so finds the same texture.
    EXPECT_EQ(big.width, 304);
    EXPECT_EQ(big.height, 300);
    EXPECT_EQ(cache.Picture("UI/tile", 302, 300), big);
    // Four entries: 40, 20, the native 128 and 304 x 300. The repeated requests added none.
    EXPECT_EQ(cache.Count(), 4);
    EXPECT_EQ(TextureCache::Key("UI/tile", 40, 40), "UI/tile@40x40");
}

TEST_F(TextureCacheTest, ScaledPicturesBleedIntoTheirTransparentBorder)
{
    // White with a transparent border: a filtered edge must not turn grey.
    WritePicture(root / "UI/dot.png", 64, 64, 0xffffffff, 8);
    auto& renderer = Headless(64, 64);
    auto& cache = renderer.Textures();
    // At half size the 8 px border becomes 4 px, so columns 0 to 3 are transparent and white
    // begins at column 4.
    auto t = cache.Picture("UI/dot", 32, 32);
    ASSERT_TRUE(t);
    // Read the texture back by drawing it opaque-free onto a known target.
    auto* sdl = static_cast<SDL_Renderer*>(renderer.NativeRenderer());
    auto* texture = static_cast<SDL_Texture*>(cache.Native(t));
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    // Without blending the copy writes the texture's own colour and alpha to the target. With
    // blending, a transparent pixel would leave the black background and its hidden colour could
    // not be read.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_Rect dst{0, 0, 32, 32};
    SDL_RenderCopy(sdl, texture, nullptr, &dst);
    std::vector<std::uint32_t> px(64 * 64);
    ASSERT_EQ(SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), 64 * 4), 0);
    // Pixel (3, 16) is transparent, right next to the white area: its colour is white.
    std::uint32_t p = px[16 * 64 + 3];
    EXPECT_EQ(p & 0x00ffffffu, 0x00ffffffu) << std::hex << p;
    EXPECT_EQ(p >> 24, 0u);
}

TEST_F(TextureCacheTest, MissingAndDamagedPicturesAreLoggedOnce)
{
    std::ofstream(root / "UI/broken.png") << "not a picture";
    auto& cache = Headless().Textures();
    EXPECT_FALSE(cache.Picture("UI/nothing", 10, 10));
    // Another size of the same missing asset fails again but adds no second error: reports are
    // held back per asset, not per size.
    EXPECT_FALSE(cache.Picture("UI/nothing", 20, 20));
    EXPECT_FALSE(cache.Picture("UI/broken", 10, 10));
    EXPECT_FALSE(cache.Picture("UI/broken", 10, 10));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("UI/nothing"), std::string::npos);
    EXPECT_NE(errors[1].find("UI/broken"), std::string::npos);
    EXPECT_FALSE(ReadPictureSize("UI/broken"));
}

TEST_F(TextureCacheTest, LeastRecentlyUsedGoFirstAboveTheBudget)
{
    WritePicture(root / "UI/a.png", 64, 64, 0xff0000ff);
    auto& cache = Headless().Textures();
    // The budget is 32768 bytes. The 64, 60 and 56 px textures take 16384 + 14400 + 12544 = 43328,
    // which is over; without the 64 px one, 26944 remain, so a single eviction is enough.
    cache.SetBudgetBytes(64 * 64 * 4 * 2); // two 64 x 64 textures
    auto keep = cache.Picture("UI/a", 64, 64);
    cache.EndFrame();
    cache.Picture("UI/a", 60, 60);
    cache.Picture("UI/a", 56, 56);
    cache.EndFrame();
    cache.Picture("UI/a", 60, 60);
    cache.Picture("UI/a", 56, 56);
    cache.EndFrame();
    // The 64 px one, unused for two frames, went; those in use stay.
    EXPECT_FALSE(cache.Find(TextureCache::Key("UI/a", 64, 64)));
    EXPECT_TRUE(cache.Find(TextureCache::Key("UI/a", 60, 60)));
    // Holding a handle does not keep its texture alive. After eviction the lookup gives null, so
    // callers have to check it.
    EXPECT_EQ(cache.Native(keep), nullptr);
}

TEST_F(TextureCacheTest, PastAFramesNewSizesAHeldSizeStandsInUntilTheNextFrame)
{
    WritePicture(root / "UI/tile.png", 128, 128, 0xff8000ff);
    WritePicture(root / "UI/dot.png", 64, 64, 0xffffffff);
    auto& cache = Headless().Textures();
    cache.SetNewSizesPerFrame(1);
    auto rest = cache.Picture("UI/tile", 40, 40);
    ASSERT_TRUE(rest);
    EXPECT_FALSE(cache.StoodIn());
    // One new size this frame is used up: the held size stands in.
    EXPECT_EQ(cache.Picture("UI/tile", 52, 52), rest);
    EXPECT_TRUE(cache.StoodIn());
    // A picture held at no size is made all the same.
    EXPECT_EQ(cache.Picture("UI/dot", 20, 20).width, 20);
    cache.EndFrame();
    EXPECT_FALSE(cache.StoodIn());
    auto grown = cache.Picture("UI/tile", 52, 52);
    EXPECT_EQ(grown.width, 52);
    // The nearest held width stands in.
    EXPECT_EQ(cache.Picture("UI/tile", 50, 50), grown);
    cache.EndFrame();
    // Zero lifts the limit, so three new sizes in one frame all come out at the width asked for.
    cache.SetNewSizesPerFrame(0);
    for (int size : {60, 70, 80}) EXPECT_EQ(cache.Picture("UI/tile", size, size).width, size) << "no limit";
}

TEST_F(TextureCacheTest, ShortOfMemoryEveryTextureTheLastFrameDidNotDrawGoesWithinTheBudget)
{
    WritePicture(root / "UI/a.png", 64, 64, 0xff0000ff);
    auto& cache = Headless().Textures();
    cache.Picture("UI/a", 64, 64);
    cache.EndFrame();
    cache.Picture("UI/a", 32, 32);
    cache.EndFrame();
    // The return value is the number of bytes freed, here 16384 for the 64 px texture. The default
    // budget plays no part: being absent from the last frame is enough to go.
    EXPECT_EQ(cache.DropUnused(), 64u * 64 * 4);
    EXPECT_FALSE(cache.Find(TextureCache::Key("UI/a", 64, 64)));
    EXPECT_TRUE(cache.Find(TextureCache::Key("UI/a", 32, 32))) << "on screen: kept";
    EXPECT_EQ(cache.DropUnused(), 0u);
}

TEST_F(TextureCacheTest, ComposedTileAndShadowIsOneTexture)
{
    WritePicture(root / "UI/tile.png", 32, 32, 0xffffffff);
    WritePicture(root / "UI/shadow.png", 32, 32, 0x000000ff);
    auto& renderer = Headless(64, 64);
    auto& cache = renderer.Textures();
    // Layers are drawn in array order, so the shadow comes first to lie under the tile. Its offset
    // of 4 plus its size of 32 gives the composed size of 36.
    ComposeLayer layers[] = {{"UI/shadow", {4, 4, 32, 32}}, {"UI/tile", {0, 0, 32, 32}}};
    auto t = cache.Composed("tile+shadow", 36, 36, layers);
    ASSERT_TRUE(t);
    EXPECT_EQ(t.width, 36);
    EXPECT_EQ(cache.Composed("tile+shadow", 36, 36, layers), t);

    auto* sdl = static_cast<SDL_Renderer*>(renderer.NativeRenderer());
    SDL_SetRenderDrawColor(sdl, 255, 0, 0, 255);
    SDL_RenderClear(sdl);
    // The null target rectangle stretches 36 px over 64, so a screen pixel maps back by 36/64.
    // Pixel (62, 62) lands near 35, past the tile's 32 but inside the shadow; (62, 2) lands near
    // (35, 1), above the shadow's top at 4.
    SDL_RenderCopy(sdl, static_cast<SDL_Texture*>(cache.Native(t)), nullptr, nullptr);
    std::vector<std::uint32_t> px(64 * 64);
    SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), 64 * 4);
    auto at = [&](int x, int y) { return px[static_cast<std::size_t>(y * 64 + x)] & 0xffffffu; };
    EXPECT_EQ(at(10, 10), 0xffffffu); // tile
    EXPECT_EQ(at(62, 62), 0x000000u); // shadow corner, beyond the tile
    EXPECT_EQ(at(62, 2), 0xff0000u);  // neither: the background shows
}

} // namespace
