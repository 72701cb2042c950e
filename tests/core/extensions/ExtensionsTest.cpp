/*
 * Checks the helpers for textures, text boxes, scene nodes and logging, which are independent of
 * one another. The texture tests need no scene and use a picture whose colours encode positions,
 * so a pixel in the result tells where it came from. The node tests share a fixture with one sized
 * parent node and step the scene where a change takes effect later.
 */
#include "core/extensions/DebugExtensions.h"
#include "core/extensions/TextExtension.h"
#include "core/extensions/TextureExtensions.h"
#include "core/extensions/TransformExtensions.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Tamarind::Extensions;
using namespace Tamarind::Engine;

namespace {

// Red holds the column and green the row, stored row by row. Both wrap after 255, so positions are
// unique only up to 256 pixels a side.
Texture Gradient(int w, int h)
{
    Texture t{w, h, {}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t.pixels.push_back({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7, 255});
    return t;
}

// The height already fits, so 200 columns are cut to 100 by dropping 50 on each side, and output
// column 0 is source column 50.
TEST(TextureExtensionsTest, ResampleAndCropKeepsTheCentre)
{
    auto source = Gradient(200, 100);
    auto out = TextureExtensions::ResampleAndCrop(source, 100, 100);
    ASSERT_EQ(out.width, 100);
    ASSERT_EQ(out.height, 100);
    for (int y = 0; y < 100; y += 7)
        for (int x = 0; x < 100; x += 3) ASSERT_EQ(out.At(x, y), source.At(x + 50, y)) << x << "," << y;

    // Taller than wide: top and bottom go.
    auto tall = TextureExtensions::ResampleAndCrop(Gradient(50, 150), 50, 50);
    // From 150 rows 50 are kept, so (150 - 50) / 2 = 50 go at the top and the first kept row has
    // green 50.
    EXPECT_EQ(tall.At(0, 0), (Color32{0, 50, 7, 255}));
}

// Four columns from two means half a source pixel per step. Column 1 lies midway between 0 and
// 255, and 127.5 is cut to 127. Alpha is mixed like the colours.
TEST(TextureExtensionsTest, ResampleMixesNeighboursAndCutsToWholeValues)
{
    Texture source{2, 1, {{0, 0, 0, 0}, {255, 255, 255, 255}}};
    auto out = TextureExtensions::ResampleAndCrop(source, 4, 2);
    std::vector<std::uint8_t> row;
    for (int x = 0; x < 4; ++x) row.push_back(out.At(x, 0).r);
    EXPECT_EQ(row, (std::vector<std::uint8_t>{0, 127, 255, 255})); // the last column holds at the edge
    // The source has a single row, so the second output row repeats the first.
    EXPECT_EQ(out.At(1, 1), (Color32{127, 127, 127, 127}));
}

TEST(TextureExtensionsTest, BadInputIsRefused)
{
    EXPECT_THROW(TextureExtensions::ResampleAndCrop(Gradient(4, 4), 0, 4), std::invalid_argument);
    // The size claims 16 pixels but the list is empty, which must be caught before any pixel is
    // read.
    EXPECT_THROW(TextureExtensions::ResampleAndCrop(Texture{4, 4, {}}, 2, 2), std::invalid_argument);
    EXPECT_THROW(TextureExtensions::CropToFitScreenAspectRatio(Gradient(4, 4), {0, 0}), std::invalid_argument);
}

// The result takes the screen's shape, with its height limited to the picture's own. A height of
// 195 fits as it is; 3000 is held at 384, and the width becomes 384 x 1000 / 3000 = 128.
TEST(TextureExtensionsTest, CropToTheScreenNeverGrowsPastItsOwnHeight)
{
    auto picture = Gradient(216, 384); // 9:16
    auto onSmall = TextureExtensions::CropToFitScreenAspectRatio(picture, {90, 195});
    EXPECT_EQ(onSmall.height, 195);
    EXPECT_EQ(onSmall.width, 90);
    auto onBig = TextureExtensions::CropToFitScreenAspectRatio(picture, {1000, 3000});
    EXPECT_EQ(onBig.height, 384);
    EXPECT_EQ(onBig.width, 128);
    EXPECT_EQ(TextureExtensions::GetPixels32(picture), picture.pixels);
    EXPECT_EQ(TextureExtensions::DuplicateAsReadable(picture).pixels, picture.pixels);
}

class SceneExtensionsTest : public ::testing::Test {
protected:
    VirtualClock clock{WallTime{}};
    Scene scene{clock};
    Node& parent = scene.Root().AddChild("parent");
    SceneExtensionsTest() { parent.Rect().Place({0, 0}, {400, 300}, {500, 600}); }
};

// A text whose height at a width is its letters' area over that width.
struct AreaText : Component {
    float area = 0;
    // A width of zero gives 0 instead of a division by zero.
    float PreferredHeight(float width) const { return width > 0 ? area / width : 0; }
};

// At width 200 the text needs 20000 / 200 = 100, exactly the box height; no free space is not yet
// an overflow. At width 100 it needs 200, so the free height is 100 - 200 = -100.
TEST_F(SceneExtensionsTest, TextFreeAreaMeasuresAtTheBoxWidth)
{
    Node& box = parent.AddChild("box");
    box.Rect().Place({0, 0}, {200, 100});
    auto& text = box.AddComponent<AreaText>();
    text.area = 200 * 100;
    EXPECT_FLOAT_EQ(TextExtension::TextFreeArea(text), 0);
    EXPECT_FALSE(TextExtension::IsOverflowingVerticle(text));
    TransformExtensions::SetSize(box, 100, 100); // narrower: two lines' worth
    EXPECT_FLOAT_EQ(TextExtension::TextFreeArea(text), -100);
    EXPECT_TRUE(TextExtension::IsOverflowingVerticle(text));
}

// The anchors span half the parent's width and its full height, so a size must be reached without
// moving them.
TEST_F(SceneExtensionsTest, SizingKeepsTheAnchors)
{
    Node& node = parent.AddChild("node");
    node.Rect().SetAnchors({0, 0}, {0.5f, 1});
    TransformExtensions::SetSize(node, 100, 50);
    EXPECT_EQ(node.Rect().Size(), (Vec2{100, 50}));
    EXPECT_EQ(node.Rect().AnchorMax(), (Vec2{0.5f, 1}));
    SceneObjectExtensions::SetSizeWithCurrentAnchors(node.Rect(), 30, 40);
    EXPECT_EQ(node.Rect().Size(), (Vec2{30, 40}));
}

TEST_F(SceneExtensionsTest, ChildrenGoAtTheEndOfTheFrameAndComponentsSwitchTogether)
{
    struct Plain : Component {};
    for (int i = 0; i < 3; ++i) parent.AddChild("child");
    TransformExtensions::DestroyChildren(parent);
    // Destruction is delayed: the children still count until the scene has stepped, so code
    // running in the same frame can still meet them.
    EXPECT_EQ(parent.ChildCount(), 3);
    scene.Step(1.0f / 60);
    EXPECT_EQ(parent.ChildCount(), 0);

    Node& a = parent.AddChild("a");
    Node& b = parent.AddChild("b");
    auto& a1 = a.AddComponent<Plain>();
    auto& a2 = a.AddComponent<Plain>();
    auto& b1 = b.AddComponent<Plain>();
    // Takes a single node and switches off both of its components, though they are of the same
    // type, and leaves the other node alone.
    SceneObjectExtensions::DisableAllBehaviors(a);
    EXPECT_FALSE(a1.IsEnabled());
    EXPECT_FALSE(a2.IsEnabled());
    EXPECT_TRUE(b1.IsEnabled());
    Node* both[] = {&a, &b};
    // The same call also accepts a list of nodes.
    SceneObjectExtensions::DisableAllBehaviors(both);
    EXPECT_FALSE(b1.IsEnabled());
    SceneObjectExtensions::EnableAllBehaviors(both);
    EXPECT_TRUE(a1.IsEnabled() && a2.IsEnabled() && b1.IsEnabled());
}

// The node starts under the root with a corner anchor and an offset, so matching world bounds show
// that both were replaced.
TEST_F(SceneExtensionsTest, StretchToParentLaysTheNodeOverIt)
{
    Node& node = scene.Root().AddChild("node");
    node.Rect().Place({1, 1}, {10, 10}, {-50, -50});
    SceneObjectExtensions::SetAndStretchToParentSize(node, parent);
    EXPECT_EQ(node.Parent(), &parent);
    EXPECT_EQ(node.Rect().WorldBounds(), parent.Rect().WorldBounds());
    // The parent would become a child of its own child; the call changes nothing.
    SceneObjectExtensions::SetAndStretchToParentSize(parent, node); // a loop: refused
    EXPECT_EQ(node.Parent(), &parent);
}

TEST(DebugExtensionsTest, TrackExecutionTimeLogsTheTagAndTheGameTime)
{
    VirtualClock clock{WallTime{}};
    Scene scene{clock};
    scene.Step(0.25f);
    scene.Step(0.25f);
    std::vector<std::string> lines;
    // The listener writes to a local list and is removed before that list goes out of scope.
    int id = Log::AddListener([&](LogLevel, std::string_view text) { lines.emplace_back(text); });
    DebugExtensions::TrackExecutionTime("levels loaded");
    Log::RemoveListener(id);
    // Two steps of 0.25 s add up to exactly 0.5, with no rounding to blur the text.
    EXPECT_EQ(lines, std::vector<std::string>{"levels loaded - 0.5"});
}

} // namespace
