/*
 * Builds small scene trees, walks them into a draw list and checks which nodes are listed, in what
 * order, and with what colour, clip and angle. The fixture ties scene and screen together through
 * one set of metrics, so canvas units equal pixels unless a test passes other metrics. Several
 * tests also ask the Visibility helpers about the same nodes, because their answers for alpha,
 * clip and visibility have to agree with what the walk produced.
 */
#include "engine/render/TreeWalk.h"
#include "engine/Clock.h"
#include "engine/Scene.h"
#include "engine/render/Visibility.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/SortingScope.h"

#include <gtest/gtest.h>

using namespace Tamarind::Engine;

namespace {

// The walk runs without textures here: it lists plain quads, which is all
// these rules need.
class TreeWalkTest : public ::testing::Test {
protected:
    VirtualClock clock{WallTime{}};
    Scene scene{clock};
    ScreenMetrics metrics = ScreenMetrics::ForWindow({1125, 2436}); // one pixel a unit

    // Anchors resolve against the canvas size, so it has to match the metrics used for drawing.
    // With 1125 units across, a centred node sits at x 562.5.
    TreeWalkTest() { scene.SetCanvasSize(metrics.canvas); }

    Node& Box(Node& parent, const std::string& name, Vec2 position = {}, Vec2 size = {100, 100})
    {
        auto& n = parent.AddChild(name);
        // The arguments are anchor, size and position, while this helper takes position before
        // size.
        n.Rect().Place({0.5f, 0.5f}, size, position);
        n.AddComponent<Image>();
        return n;
    }

    DrawList Walk()
    {
        DrawList list(metrics);
        BuildDrawList(scene, list);
        return list;
    }

    static std::vector<std::string> Order(const DrawList& list)
    {
        std::vector<std::string> out;
        // Commands point at their nodes, so the scene must still hold them when the list is read.
        for (auto& c : list.Commands()) out.push_back(c.node->Name());
        return out;
    }
};

using Names = std::vector<std::string>;

TEST_F(TreeWalkTest, TreeOrderSkipsWhatIsNotShown)
{
    auto& a = Box(scene.Root(), "a");
    Box(a, "a1");
    Box(scene.Root(), "hidden").SetActive(false);
    // Zero on one axis is enough to leave nothing to draw, even with the other axes at 1.
    Box(scene.Root(), "gone").Rect().SetLocalScale(Vec3{0, 1, 1});
    Box(scene.Root(), "disabled").GetComponent<Image>()->SetEnabled(false);
    auto& invisible = Box(scene.Root(), "invisible");
    invisible.AddComponent<CanvasGroup>().SetAlpha(0);
    // This child has no group of its own; it is skipped because the alpha of 0 above it multiplies
    // into its own.
    Box(invisible, "underInvisible");
    Box(scene.Root(), "b");
    EXPECT_EQ(Order(Walk()), (Names{"a", "a1", "b"}));
    EXPECT_TRUE(Visibility::IsFullyTransparent(*invisible.Find("underInvisible")));
    EXPECT_TRUE(Visibility::IsScaledToNothing(*scene.Root().Find("gone")));
}

TEST_F(TreeWalkTest, CanvasGroupAlphasMultiply)
{
    auto& outer = scene.Root().AddChild("outer");
    outer.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    auto& inner = Box(outer, "inner");
    inner.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    inner.GetComponent<Image>()->SetColor(Color::White().WithAlpha(0.8f));
    auto& own = Box(outer, "own");
    own.AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);

    auto list = Walk();
    ASSERT_EQ(list.Commands().size(), 2u);
    // 0.5 * 0.5 * 0.8 = 0.2: both groups and the image's own colour. The outer node has no image,
    // so it adds no command and inner is at index 0.
    EXPECT_FLOAT_EQ(list.Commands()[0].color.a, 0.5f * 0.5f * 0.8f);
    EXPECT_FLOAT_EQ(list.Commands()[1].color.a, 1.0f);
    // The helper counts groups only, hence 0.25 without the image's 0.8.
    EXPECT_FLOAT_EQ(Visibility::AccumulatedAlpha(inner), 0.25f);
    EXPECT_FLOAT_EQ(Visibility::AccumulatedAlpha(own), 1.0f);
}

TEST_F(TreeWalkTest, OverrideSortingDrawsByOrder)
{
    auto& popup = Box(scene.Root(), "popup");
    popup.AddComponent<Canvas>().SetSorting(true, 10);
    Box(popup, "popupChild");
    auto& below = Box(scene.Root(), "below");
    below.AddComponent<Canvas>().SetSorting(true, -1);
    Box(scene.Root(), "plain");
    auto& alsoTen = Box(scene.Root(), "alsoTen");
    alsoTen.AddComponent<Canvas>().SetSorting(true, 10);
    Box(scene.Root(), "notOverriding").AddComponent<Canvas>().SetSorting(false, 99);
    // Order -1 comes before the unsorted nodes and 10 after them. Equal orders keep tree order, so
    // popup precedes alsoTen, and popupChild travels with its parent. The 99 counts for nothing
    // because its override flag is false.
    EXPECT_EQ(Order(Walk()), (Names{"below", "plain", "notOverriding", "popup", "popupChild", "alsoTen"}));
}

TEST_F(TreeWalkTest, SortedLayersInsideAScopeSortAmongThemselvesAtTheScopesPlace)
{
    auto& board = Box(scene.Root(), "board");
    board.AddComponent<SortingScope>();
    Box(board, "upper").AddComponent<Canvas>().SetSorting(true, 82);
    Box(board, "lower").AddComponent<Canvas>().SetSorting(true, 81);
    Box(board, "flying").AddComponent<Canvas>().SetSorting(true, 50);
    Box(board, "plainCell");
    Box(scene.Root(), "popupAbove");
    Box(scene.Root(), "sortedElsewhere").AddComponent<Canvas>().SetSorting(true, 1);
    // 50, 81 and 82 are compared only with each other, after the board's unsorted child. Outside
    // the scope they have no weight: popupAbove is unsorted and still draws over the layer at 82.
    EXPECT_EQ(Order(Walk()),
              (Names{"board", "plainCell", "flying", "lower", "upper", "popupAbove", "sortedElsewhere"}));
}

TEST_F(TreeWalkTest, MasksClipToTheirIntersection)
{
    // Canvas 1125 x 2436 at one pixel a unit: a node at the centre with
    // size 200 spans pixels 462.5 .. 662.5 across.
    auto& outer = scene.Root().AddChild("outer");
    outer.Rect().Place({0.5f, 0.5f}, {200, 200});
    outer.AddComponent<RectMask>();
    auto& inner = outer.AddChild("inner");
    inner.Rect().Place({0.5f, 0.5f}, {200, 200}, {100, 0});
    inner.AddComponent<RectMask>();
    Box(inner, "leaf", {}, {500, 500});
    Box(outer, "sibling");

    auto list = Walk();
    ASSERT_EQ(list.Commands().size(), 2u);
    auto& leaf = list.Commands()[0];
    ASSERT_TRUE(leaf.clip.has_value());
    // The inner mask is shifted by 100 and spans 562.5 to 762.5; cut with the outer 462.5 to
    // 662.5, that leaves 562.5 to 662.5, a width of 100. The leaf's own 500 units do not widen it.
    EXPECT_FLOAT_EQ(leaf.clip->x, 562.5f);
    EXPECT_FLOAT_EQ(leaf.clip->width, 100);
    EXPECT_FLOAT_EQ(leaf.clip->height, 200);
    EXPECT_FLOAT_EQ(list.Commands()[1].clip->width, 200);
    auto maskClip = Visibility::MaskClip(*inner.Find("leaf"), metrics);
    ASSERT_TRUE(maskClip.has_value());
    EXPECT_EQ(*maskClip, *leaf.clip);
}

TEST_F(TreeWalkTest, DrawnRectFollowsScaleRotationAndScreen)
{
    auto metricsHalf = ScreenMetrics::ForWindow({562.5f, 1218});
    auto& n = scene.Root().AddChild("n");
    // The canvas y axis points up, so half the size right and down, (100, -50), puts the node's
    // corner exactly on the canvas corner.
    n.Rect().Place({0, 1}, {200, 100}, {100, -50}); // top-left corner of the canvas
    auto r = Visibility::DrawnRect(n, metricsHalf);
    EXPECT_FLOAT_EQ(r.x, 0);
    EXPECT_FLOAT_EQ(r.y, 0);
    EXPECT_FLOAT_EQ(r.width, 100);
    EXPECT_FLOAT_EQ(r.height, 50);

    n.Rect().SetLocalRotationZ(90);
    n.AddComponent<Image>();
    // A quarter turn swaps the sides of the bounding box: 100 x 50 pixels become 50 x 100.
    r = Visibility::DrawnRect(n, metricsHalf);
    EXPECT_NEAR(r.width, 50, 1e-3);
    EXPECT_NEAR(r.height, 100, 1e-3);
    // The quad keeps its own size and carries the turn: counter-clockwise
    // on the canvas is a negative angle for SDL.
    auto list = Walk();
    ASSERT_EQ(list.Commands().size(), 1u);
    EXPECT_NEAR(list.Commands()[0].destination.width, 200, 1e-3);
    EXPECT_NEAR(list.Commands()[0].angle, -90, 1e-3);
}

} // namespace
