#include "RenderFixture.h"

#include "engine/render/TextureCache.h"
#include "engine/ui/Blur.h"
#include "engine/ui/Image.h"

using namespace Tamarind::Engine;
using namespace Tamarind::Engine::Testing;

namespace {

using RendererTest = RenderFixture;

std::uint32_t PixelAt(SDL_Surface* s, int x, int y)
{
    auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return (static_cast<std::uint32_t>(p[0]) << 16) | (p[1] << 8) | p[2];
}

TEST_F(RendererTest, HeadlessScreenshotIsAPngOfTheFrame)
{
    auto& r = Headless(270, 480);
    // The canvas expands along the long axis; a full-screen red image and a
    // green one over the top half.
    auto& back = scene->Root().AddChild("back");
    back.Rect().Stretch();
    back.AddComponent<Image>().SetColor(Color::Rgb(0xff0000));
    auto& top = scene->Root().AddChild("top");
    top.Rect().SetAnchors({0, 0.5f}, {1, 1}).SetSizeDelta({0, 0});
    top.AddComponent<Image>().SetColor(Color::Rgb(0x00ff00));
    EXPECT_TRUE(r.DrawIfDirty(*scene));
    auto file = root / "shot.png";
    ASSERT_TRUE(r.SaveScreenshot(file.string()));

    SDL_Surface* png = IMG_Load(file.string().c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    EXPECT_EQ(rgb->w, 270);
    EXPECT_EQ(rgb->h, 480);
    EXPECT_EQ(PixelAt(rgb, 135, 100), 0x00ff00u);
    EXPECT_EQ(PixelAt(rgb, 135, 400), 0xff0000u);
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(png);
    EXPECT_FALSE(r.SaveScreenshot((root / "no/such/folder/shot.png").string()));
}

TEST_F(RendererTest, UnchangedFramesAreNotDrawnAgain)
{
    auto& r = Headless(100, 200);
    auto& n = scene->Root().AddChild("n");
    auto& image = n.AddComponent<Image>();
    EXPECT_TRUE(r.DrawIfDirty(*scene));
    scene->Step(1.0f / 60);
    EXPECT_FALSE(r.DrawIfDirty(*scene));
    image.SetColor(Color::Rgb(0x123456));
    EXPECT_TRUE(r.DrawIfDirty(*scene));
    EXPECT_FALSE(r.DrawIfDirty(*scene));
    // Moving, reordering or adding is a change too.
    n.Rect().SetAnchoredPosition({10, 0});
    EXPECT_TRUE(r.DrawIfDirty(*scene));
    scene->Root().AddChild("other");
    EXPECT_TRUE(r.DrawIfDirty(*scene));
    n.SetAsLastSibling();
    EXPECT_TRUE(r.DrawIfDirty(*scene));
    EXPECT_FALSE(r.DrawIfDirty(*scene));
    // A new size is a new frame, with new metrics for the scene.
    ScreenMetrics seen;
    r.OnResized.Connect([&](const ScreenMetrics& m) { seen = m; });
    r.Resize(200, 200);
    EXPECT_EQ(seen.pixels, (Vec2{200, 200}));
    EXPECT_TRUE(r.DrawIfDirty(*scene));
    EXPECT_EQ(scene->CanvasSize(), r.Metrics().canvas);
}

TEST_F(RendererTest, SlicedImageAndBlurDraw)
{
    WritePicture(root / "UI/panel.png", 48, 48, 0xffffffff, 4);
    auto& r = Headless(200, 400);
    auto& panel = scene->Root().AddChild("panel");
    panel.Rect().Place({0.5f, 0.5f}, {1000, 2000}); // 164 x 328 of the 200 x 400 pixels
    auto& image = panel.AddComponent<Image>();
    image.SetSprite(Sprite{"UI/panel", 12, 12, 12, 12, 1});
    image.SetType(ImageType::Sliced);
    auto& blur = scene->Root().AddChild("blur");
    blur.Rect().Stretch();
    auto& b = blur.AddComponent<Blur>();
    b.SetStrength(42);
    b.SetColor(Color::Black().WithAlpha(0.5f));
    r.Draw(*scene);
    auto& commands = r.LastFrame().Commands();
    ASSERT_EQ(commands.size(), 10u); // nine slices and the blur
    EXPECT_EQ(commands.back().kind, DrawKind::Blur);
    auto file = root / "blur.png";
    ASSERT_TRUE(r.SaveScreenshot(file.string()));
    SDL_Surface* png = IMG_Load(file.string().c_str());
    ASSERT_NE(png, nullptr);
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    // The panel's centre, white, is shaded to about half grey by the blur's shade.
    auto centre = PixelAt(rgb, 100, 200);
    EXPECT_NEAR(static_cast<int>(centre & 0xff), 128, 6);
    // Just outside the panel (its edge is at x = 18) the white has spread:
    // without the blur it would be black.
    auto outside = PixelAt(rgb, 12, 200);
    EXPECT_GT(static_cast<int>(outside & 0xff), 10);
    EXPECT_LT(static_cast<int>(outside & 0xff), 120);
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(png);
}

TEST_F(RendererTest, MissingPictureDrawsNothingInsteadOfAWhiteBox)
{
    auto& r = Headless(100, 200);
    auto& n = scene->Root().AddChild("n");
    n.AddComponent<Image>().SetSprite("UI/none");
    r.Draw(*scene);
    EXPECT_TRUE(r.LastFrame().Commands().empty());
}

} // namespace

namespace {

// A 90 degree turn must land where the unturned quad does not: checks the
// kept turned pictures of the software renderer against plain geometry.
TEST_F(RendererTest, TurnedPicturesLandWhereTheyShould)
{
    WritePicture(root / "UI/bar.png", 16, 16, 0xffffffff);
    WritePicture(root / "UI/panel.png", 48, 48, 0xffffffff);
    auto& r = Headless(1125 / 5, 2436 / 5); // a fifth of a pixel a unit
    for (auto type : {ImageType::Simple, ImageType::Sliced}) {
        scene = std::make_unique<Scene>(clock);
        auto& n = scene->Root().AddChild("bar");
        n.Rect().Place({0.5f, 0.5f}, {500, 100}); // 100 x 20 pixels, centred
        auto& image = n.AddComponent<Image>();
        if (type == ImageType::Sliced) {
            image.SetSprite(Sprite{"UI/panel", 8, 8, 8, 8, 1});
            image.SetType(ImageType::Sliced);
        } else {
            image.SetSprite("UI/bar");
        }
        n.Rect().SetLocalRotationZ(90);
        r.Draw(*scene);
        auto file = root / "turned.png";
        ASSERT_TRUE(r.SaveScreenshot(file.string()));
        SDL_Surface* png = IMG_Load(file.string().c_str());
        ASSERT_NE(png, nullptr);
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
        int cx = rgb->w / 2, cy = rgb->h / 2;
        // Upright now: 20 wide, 100 high about the centre.
        EXPECT_EQ(PixelAt(rgb, cx, cy - 40), 0xffffffu) << static_cast<int>(type);
        EXPECT_EQ(PixelAt(rgb, cx, cy + 40), 0xffffffu) << static_cast<int>(type);
        EXPECT_EQ(PixelAt(rgb, cx - 40, cy), 0x000000u) << static_cast<int>(type);
        EXPECT_EQ(PixelAt(rgb, cx + 40, cy), 0x000000u) << static_cast<int>(type);
        SDL_FreeSurface(rgb);
        SDL_FreeSurface(png);
    }
}

} // namespace

namespace {

// The blurred picture is kept while what lies under it stays the same; a
// change under it must show through on the next frame.
TEST_F(RendererTest, BlurFollowsWhatIsUnderIt)
{
    auto& r = Headless(120, 240);
    auto& back = scene->Root().AddChild("back");
    back.Rect().Stretch();
    auto& image = back.AddComponent<Image>();
    image.SetColor(Color::Rgb(0xff0000));
    auto& blurNode = scene->Root().AddChild("blur");
    blurNode.Rect().Stretch();
    auto& blur = blurNode.AddComponent<Blur>();
    blur.SetStrength(16);
    blur.SetColor(Color::Black().WithAlpha(0.25f));
    auto centre = [&] {
        auto file = root / "b.png";
        EXPECT_TRUE(r.SaveScreenshot(file.string()));
        SDL_Surface* png = IMG_Load(file.string().c_str());
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
        auto p = PixelAt(rgb, 60, 120);
        SDL_FreeSurface(rgb);
        SDL_FreeSurface(png);
        return p;
    };
    r.Draw(*scene);
    auto red = centre();
    EXPECT_NEAR(static_cast<int>(red >> 16), 191, 3); // three quarters of red
    r.Draw(*scene);
    EXPECT_EQ(centre(), red);
    image.SetColor(Color::Rgb(0x0000ff));
    r.Draw(*scene);
    auto blue = centre();
    EXPECT_EQ(blue >> 16, 0u);
    EXPECT_NEAR(static_cast<int>(blue & 0xff), 191, 3);
}

} // namespace
