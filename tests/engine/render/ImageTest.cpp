/*
 * Checks the geometry that images, lines and particles hand to the renderer, without creating one.
 * Each test builds nodes in the fixture's scene, has Walk turn them into a fresh DrawList and
 * measures the commands in it. Walking again after a property change shows the effect of that
 * change alone.
 */
#include "RenderFixture.h"

#include "engine/render/TreeWalk.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/Polyline.h"

using namespace Tamarind::Engine;
using namespace Tamarind::Engine::Testing;

namespace {

class ImageTest : public RenderFixture {
protected:
    // At this window size a canvas unit is one pixel, so expected sizes can be written in canvas
    // units: a quarter of 200 is 50.
    ScreenMetrics metrics = ScreenMetrics::ForWindow({1125, 2436});
    DrawList Walk()
    {
        // Replaces the 1125 x 2000 set by the fixture, so that layout and draw list work with the
        // same canvas.
        scene->SetCanvasSize(metrics.canvas);
        DrawList list(metrics);
        BuildDrawList(*scene, list);
        return list;
    }
    Image& Make(Vec2 size = {200, 100})
    {
        auto& n = scene->Root().AddChild("image");
        n.Rect().Place({0.5f, 0.5f}, size);
        return n.AddComponent<Image>();
    }
};

TEST_F(ImageTest, HorizontalAndVerticalFillsCutTheQuadAndItsUv)
{
    auto& image = Make();
    image.SetType(ImageType::Filled);
    image.SetFillAmount(0.25f);
    auto list = Walk();
    ASSERT_EQ(list.Commands().size(), 1u);
    // A copy, because c is assigned again below from lists that are gone at the end of the
    // statement.
    auto c = list.Commands()[0];
    EXPECT_FLOAT_EQ(c.destination.width, 50);
    EXPECT_FLOAT_EQ(c.source.width, 0.25f);
    float left = c.destination.x;

    image.SetFillOrigin(1); // from the right
    c = Walk().Commands()[0];
    // The quad now starts 200 - 50 = 150 further right, and its uv at 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(c.destination.x, left + 150);
    EXPECT_FLOAT_EQ(c.source.x, 0.75f);

    image.SetFillMethod(FillMethod::Vertical);
    image.SetFillOrigin(0); // from the bottom: the lower quarter, the texture's last rows
    c = Walk().Commands()[0];
    EXPECT_FLOAT_EQ(c.destination.height, 25);
    EXPECT_FLOAT_EQ(c.source.y, 0.75f);

    // An empty fill gives no command at all, not a quad of zero size.
    image.SetFillAmount(0);
    EXPECT_TRUE(Walk().Commands().empty());
}

TEST_F(ImageTest, RadialFillCoversItsShareOfTheRect)
{
    auto& image = Make({100, 100});
    image.SetType(ImageType::Filled);
    image.SetFillMethod(FillMethod::Radial360);
    // Swept area of a 100 x 100 square from the top, clockwise: 0.3 of a turn
    // is two eighths (1250 each) and 18 degrees past the right edge's middle.
    const std::pair<float, float> cases[] = {
        {0.125f, 1250}, {0.3f, 2500 + 50 * 50 * std::tan(18 * Pi / 180) / 2}, {0.5f, 5000}, {1.0f, 10000}};
    for (auto [amount, expected] : cases) {
        image.SetFillAmount(amount);
        auto list = Walk();
        ASSERT_EQ(list.Commands().size(), 1u);
        auto& v = list.Commands()[0].vertices;
        float area = 0;
        // The vertices are a plain triangle list. Half the cross product of two sides is a
        // triangle's area, and fabs makes the winding irrelevant. For 0.3 the sum should be 2500 +
        // 1250 * tan(18 degrees), about 2906.
        for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
            Vec2 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
            area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        EXPECT_NEAR(area, expected, 0.5f) << amount;
    }
    // Counter-clockwise covers the left side instead.
    image.SetFillAmount(0.25f);
    image.SetFillClockwise(false);
    auto list = Walk();
    float maxX = -1e9f;
    for (auto& p : list.Commands()[0].vertices) maxX = std::max(maxX, p.position.x);
    // A quarter turn to the left from the top stays in the upper left quarter, so no vertex passes
    // the centre line at 562.5.
    EXPECT_NEAR(maxX, 1125 / 2.0f, 1e-3);
}

TEST_F(ImageTest, PreserveAspectFitsThePicture)
{
    WritePicture(root / "UI/wide.png", 200, 50, 0xffffffff);
    auto& image = Make({100, 100});
    image.SetSprite("UI/wide");
    image.SetPreserveAspect(true);
    auto list = Walk();
    ASSERT_EQ(list.Commands().size(), 1u);
    // The width is the tighter limit: 100 / 200 halves the picture, which makes it 50 / 2 = 25
    // high.
    EXPECT_FLOAT_EQ(list.Commands()[0].destination.width, 100);
    EXPECT_FLOAT_EQ(list.Commands()[0].destination.height, 25);
    // The preferred size is the picture's own and ignores the 100 x 100 box.
    EXPECT_EQ(image.PreferredSize(), (Vec2{200, 50}));
}

TEST_F(ImageTest, PolylineAndParticles)
{
    auto& n = scene->Root().AddChild("line");
    auto& line = n.AddComponent<Polyline>();
    line.SetThickness(10);
    line.SetPoints({{0, 0}, {100, 0}, {100, 100}});
    auto list = Walk();
    ASSERT_EQ(list.Commands().size(), 1u);
    EXPECT_EQ(list.Commands()[0].vertices.size(), 12u); // two segments, two triangles each

    auto& e = scene->Root().AddChild("sparks").AddComponent<ParticleEmitter>();
    e.Settings().lifetime = 1;
    // Without spread all particles live exactly one second: five are left after 0.5 s, none after
    // 1.5 s. Each run therefore starts with an empty emitter.
    e.Settings().lifetimeSpread = 0;
    auto runOnce = [&](std::uint32_t seed) {
        e.Seed(seed);
        e.Burst(5);
        e.Simulate(0.5f);
        std::vector<float> xs;
        for (auto& p : e.Particles()) xs.push_back(p.position.x);
        e.Simulate(1.0f); // all expire
        return xs;
    };
    auto first = runOnce(7);
    EXPECT_EQ(first.size(), 5u);
    EXPECT_TRUE(e.Particles().empty());
    // The seed is set again before the burst, so the same seed must repeat the positions exactly,
    // whatever ran before.
    EXPECT_EQ(runOnce(7), first);
    EXPECT_NE(runOnce(8), first);
}

} // namespace

namespace {

TEST_F(ImageTest, RawImageUvRectPicksThePartShown)
{
    auto& n = scene->Root().AddChild("raw");
    n.Rect().Place({0.5f, 0.5f}, {100, 100});
    auto& raw = n.AddComponent<RawImage>();
    // The upper right quarter of the picture (uv has y up, like the canvas).
    raw.SetUvRect({0.5f, 0.5f, 0.5f, 0.5f});
    auto list = Walk();
    ASSERT_EQ(list.Commands().size(), 1u);
    auto& c = list.Commands()[0];
    EXPECT_EQ(c.source, (PixelRect{0.5f, 0, 0.5f, 0.5f})); // texture rows run down: the first half of them
    EXPECT_FLOAT_EQ(c.destination.width, 100);
}

TEST_F(ImageTest, EmitterRateSpawnsOverTime)
{
    auto& e = scene->Root().AddChild("sparks").AddComponent<ParticleEmitter>();
    e.Settings().rate = 30;
    // Longer than the three seconds simulated, so that the count is set by spawning and the cap,
    // not by particles dying.
    e.Settings().lifetime = 10;
    e.Settings().maxParticles = 40;
    e.SetEmitting(true);
    for (int i = 0; i < 30; ++i) e.Simulate(1.0f / 30); // one second
    // Thirty float steps of 1/30 need not add up to exactly one second, so one particle more or
    // less is allowed.
    EXPECT_NEAR(static_cast<int>(e.Particles().size()), 30, 1);
    for (int i = 0; i < 60; ++i) e.Simulate(1.0f / 30);
    // Three seconds at 30 a second would make 90.
    EXPECT_EQ(e.Particles().size(), 40u); // capped
    // Gravity pulls them down from where they started.
    e.SetEmitting(false);
    e.Settings().gravity = {0, -1000};
    float before = e.Particles().front().velocity.y;
    e.Simulate(0.1f);
    // -1000 over 0.1 s takes 100 off the speed, whatever it was at the start.
    EXPECT_NEAR(e.Particles().front().velocity.y, before - 100, 1e-3);
    auto list = Walk();
    // Each particle is a command of its own.
    EXPECT_EQ(list.Commands().size(), 40u);
}

} // namespace
