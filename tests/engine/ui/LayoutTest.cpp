/*
 * Checks where layout groups, the grid, the size fitter and the safe area put their nodes, against
 * positions worked out by hand. The usual path is to build a panel under the scene root, add items
 * with a preferred size, step a frame so that the layout runs, then compare rectangles. Expected
 * rectangles count y downwards from the panel's top-left corner, while the nodes themselves are
 * placed with y upwards. The row, column and grid tests run tables of cases, with a new panel for
 * each case.
 */
#include "UiScene.h"

#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/SafeArea.h"

#include <functional>

using namespace UiTest;

namespace {

class LayoutTest : public UiScene {
protected:
    // A child of the given preferred size whose own rect starts at 100 x 100.
    Node& AddItem(Node& parent, Vec2 preferred)
    {
        // The preferred size differs from the 100 x 100 rect on purpose: results show whether a
        // group used the one or the other. The rect sits at the parent's lower-left corner, which
        // matters for a child that the layout ignores.
        Node& n = AddBox(parent, "item" + std::to_string(parent.ChildCount()), {0, 0, 100, 100});
        n.GetComponent<Box>()->preferred = preferred;
        return n;
    }
    Node& AddPanel(Vec2 size)
    {
        Node& n = scene.Root().AddChild("panel");
        n.Rect().Place({0, 1}, size, {0, 0}, {0, 1}); // hangs from the top-left
        return n;
    }
    static void ExpectRects(const Node& parent, const std::vector<Rect>& expected, const std::string& what)
    {
        // A failed ASSERT leaves only this helper, so the loop never asks for a child that isn't
        // there, and the calling test goes on to its next case.
        ASSERT_EQ(parent.ChildCount(), static_cast<int>(expected.size())) << what;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            auto r = InParent(*parent.Child(static_cast<int>(i)));
            auto e = expected[i];
            EXPECT_NEAR(r.x, e.x, 0.05) << what << " child " << i;
            EXPECT_NEAR(r.y, e.y, 0.05) << what << " child " << i;
            EXPECT_NEAR(r.width, e.width, 0.05) << what << " child " << i;
            EXPECT_NEAR(r.height, e.height, 0.05) << what << " child " << i;
        }
    }
};

TEST_F(LayoutTest, RowAndColumnPlacementsForATableOfSettings)
{
    struct Case {
        const char* what;
        bool vertical = false;
        float width = 1000;
        std::function<void(HorizontalOrVerticalLayoutGroup&, Node&)> set;
        std::vector<Rect> expected; // from the top-left: x, y down, width, height
    };
    // The returned lambda copies the flags and the alignment, since it runs after this call has
    // returned.
    auto plain = [](bool controlW, bool controlH, bool expandW, bool expandH, Alignment a) {
        return [=](HorizontalOrVerticalLayoutGroup& g, Node&) {
            g.SetChildControlSize(controlW, controlH);
            g.SetChildForceExpand(expandW, expandH);
            g.SetChildAlignment(a);
        };
    };
    // A row 1000 wide loses 20 to padding and 20 to spacing, leaving 960. The items prefer 100 +
    // 200 + 100 = 400, so 560 is left over and an expanding row gives each child a third of it.
    float third = 560.0f / 3;
    // Centred: the items and gaps take 420 of the inner 980, so the row starts at 10 + 560 / 2 =
    // 290, and at 10 + (380 - 50) / 2 = 175 from the top. Uncontrolled children keep their 100 x
    // 100 rects: at the lower right they start at 990 - 320 = 670. In expanded slots each slot is
    // 960 / 3 = 320 wide and the child is centred in it, 110 from the slot's left edge.
    std::vector<Case> cases = {
        {"control and expand",
         false,
         1000,
         plain(true, true, true, true, Alignment::UpperLeft),
         {{10, 10, 100 + third, 380}, {120 + third, 10, 200 + third, 380}, {330 + 2 * third, 10, 100 + third, 380}}},
        {"control, centred",
         false,
         1000,
         plain(true, true, false, false, Alignment::MiddleCenter),
         {{290, 175, 100, 50}, {400, 175, 200, 50}, {610, 175, 100, 50}}},
        {"own sizes, lower right",
         false,
         1000,
         plain(false, false, false, false, Alignment::LowerRight),
         {{670, 290, 100, 100}, {780, 290, 100, 100}, {890, 290, 100, 100}}},
        {"own sizes in expanded slots",
         false,
         1000,
         plain(false, false, true, false, Alignment::UpperCenter),
         {{10 + (320 - 100) / 2.0f, 10, 100, 100}, {340 + 110, 10, 100, 100}, {670 + 110, 10, 100, 100}}},
        {"reversed",
         false,
         1000,
         [&](HorizontalOrVerticalLayoutGroup& g, Node& n) {
             // Same places as the centred case, but handed out from the last child to the first.
             plain(true, true, false, false, Alignment::MiddleCenter)(g, n);
             g.SetReverseArrangement(true);
         },
         {{610, 175, 100, 50}, {400, 175, 200, 50}, {290, 175, 100, 50}}},
        {"squeezed between min and preferred",
         false,
         300,
         [&](HorizontalOrVerticalLayoutGroup& g, Node& n) {
             plain(true, true, false, false, Alignment::UpperLeft)(g, n);
             // Of 300, 260 is left for items that need at least 150 and prefer 400. Each child
             // gets the same share of the way from minimum to preferred, (260 - 150) / (400 - 150)
             // = 0.44, hence 50 + 0.44 * 50 = 72 and 50 + 0.44 * 150 = 116.
             for (auto& c : n.Children()) c->AddComponent<LayoutElement>().SetMinWidth(50);
         },
         {{10, 10, 72, 50}, {92, 10, 116, 50}, {218, 10, 72, 50}}},
        {"flexible takes the rest",
         false,
         1000,
         [&](HorizontalOrVerticalLayoutGroup& g, Node& n) {
             plain(true, true, false, false, Alignment::UpperLeft)(g, n);
             // The only flexible child takes all that its neighbours leave: 960 - 100 - 100 = 760.
             n.Child(1)->AddComponent<LayoutElement>().SetFlexibleWidth(2);
         },
         {{10, 10, 100, 50}, {120, 10, 760, 50}, {890, 10, 100, 50}}},
        {"ignored child keeps its place",
         false,
         1000,
         [&](HorizontalOrVerticalLayoutGroup& g, Node& n) {
             plain(true, true, false, false, Alignment::UpperLeft)(g, n);
             // The ignored child stays at the panel's lower-left corner, 300 down in a height of
             // 400, and uses up neither room nor spacing: the next child starts at 10.
             n.Child(0)->AddComponent<LayoutElement>().SetIgnoreLayout(true);
         },
         {{0, 300, 100, 100}, {10, 10, 200, 50}, {220, 10, 100, 50}}},
        {"column",
         true,
         1000,
         plain(true, true, false, false, Alignment::UpperRight),
         {{890, 10, 100, 50}, {790, 70, 200, 50}, {890, 130, 100, 50}}},
        {"column, expanded, one twice as flexible",
         true,
         1000,
         [&](HorizontalOrVerticalLayoutGroup& g, Node& n) {
             plain(true, true, true, true, Alignment::UpperLeft)(g, n);
             // Expanding gives the other children a weight of 1, so the weights are 1, 2 and 1.
             // The spare height is 380 - 20 - 150 = 210, or 52.5 a share: 50 + 52.5 = 102.5 and 50
             // + 105 = 155.
             n.Child(1)->AddComponent<LayoutElement>().SetFlexibleHeight(2);
         },
         {{10, 10, 980, 102.5f}, {10, 122.5f, 980, 155}, {10, 287.5f, 980, 102.5f}}},
    };
    for (auto& c : cases) {
        Node& panel = AddPanel({c.width, 400});
        HorizontalOrVerticalLayoutGroup* group = nullptr;
        if (c.vertical) group = &panel.AddComponent<VerticalLayoutGroup>();
        else group = &panel.AddComponent<HorizontalLayoutGroup>();
        group->SetPadding({10, 10, 10, 10});
        group->SetSpacing(10);
        AddItem(panel, {100, 50});
        AddItem(panel, {200, 50});
        AddItem(panel, {100, 50});
        // Runs after the items are added, because some cases reach for children by index.
        c.set(*group, panel);
        Frame();
        ExpectRects(panel, c.expected, c.what);
        panel.Destroy();
        Frame();
    }
}

TEST_F(LayoutTest, GridPlacementsForATableOfSettings)
{
    using G = GridLayoutGroup;
    struct Case {
        const char* what;
        std::function<void(G&)> set;
        std::vector<Vec2> expected; // cell corners from the top-left
    };
    // Four columns take 4 * 200 + 3 * 10 = 830 of 1000 and a fifth would need 1040, so the fifth
    // item wraps. Centring moves the block as a whole, by (1000 - 830) / 2 = 85 and (1000 - 210) /
    // 2 = 395; the short second row still starts at its left edge.
    std::vector<Case> cases = {
        {"as many columns as fit", [](G&) {}, {{0, 0}, {210, 0}, {420, 0}, {630, 0}, {0, 110}}},
        {"two columns",
         [](G& g) { g.SetConstraint(G::Constraint::FixedColumnCount, 2); },
         {{0, 0}, {210, 0}, {0, 110}, {210, 110}, {0, 220}}},
        {"two columns from the right",
         [](G& g) {
             g.SetConstraint(G::Constraint::FixedColumnCount, 2);
             // The start corner changes only the order of filling: the block stays at the panel's
             // left, and the first item takes the right column at 210.
             g.SetStartCorner(G::Corner::UpperRight);
         },
         {{210, 0}, {0, 0}, {210, 110}, {0, 110}, {210, 220}}},
        {"two rows, column by column",
         [](G& g) {
             g.SetConstraint(G::Constraint::FixedRowCount, 2);
             g.SetStartAxis(G::Axis::Vertical);
         },
         {{0, 0}, {0, 110}, {210, 0}, {210, 110}, {420, 0}}},
        {"centred",
         [](G& g) { g.SetChildAlignment(Alignment::MiddleCenter); },
         {{85, 395}, {295, 395}, {505, 395}, {715, 395}, {85, 505}}},
    };
    for (auto& c : cases) {
        Node& panel = AddPanel({1000, 1000});
        auto& grid = panel.AddComponent<G>();
        grid.SetCellSize({200, 100});
        grid.SetSpacing({10, 10});
        for (int i = 0; i < 5; ++i) AddItem(panel, {});
        c.set(grid);
        Frame();
        std::vector<Rect> expected;
        for (auto p : c.expected) expected.push_back({p.x, p.y, 200, 100});
        ExpectRects(panel, expected, c.what);
        panel.Destroy();
        Frame();
    }
}

TEST_F(LayoutTest, ContentSizeFitterGrowsWithNestedContent)
{
    // A column of rows; each row holds two items side by side.
    Node& list = AddPanel({600, 10});
    auto& column = list.AddComponent<VerticalLayoutGroup>();
    column.SetPadding({10, 10, 10, 10});
    column.SetSpacing(5);
    column.SetChildForceExpand(true, false);
    list.AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto addRow = [&] {
        Node& row = list.AddChild("row");
        row.AddComponent<HorizontalLayoutGroup>().SetChildForceExpand(false, false);
        AddItem(row, {100, 40});
        AddItem(row, {100, 60});
    };
    addRow();
    addRow();
    Frame();
    // Padding of 20, two rows as high as their taller item (60) and one gap of 5 make 145. The
    // second row starts at 10 + 60 + 5 = 75 and is 600 - 20 = 580 wide.
    EXPECT_FLOAT_EQ(list.Rect().Size().y, 20 + 60 + 5 + 60);
    EXPECT_FLOAT_EQ(InParent(*list.Child(1)).y, 75);
    EXPECT_FLOAT_EQ(list.Child(1)->Rect().Size().x, 580);
    addRow();
    Frame();
    EXPECT_FLOAT_EQ(list.Rect().Size().y, 20 + 3 * 60 + 10);

    // Min size along the other axis, from a LayoutElement.
    list.AddComponent<LayoutElement>().SetMinWidth(321);
    list.GetComponent<ContentSizeFitter>()->SetHorizontalFit(ContentSizeFitter::FitMode::MinSize);
    Frame();
    EXPECT_FLOAT_EQ(list.Rect().Size().x, 321);
}

TEST_F(LayoutTest, FittedGridTakesTheRowsItsWidthNeeds)
{
    Node& panel = AddPanel({650, 10});
    auto& grid = panel.AddComponent<GridLayoutGroup>();
    grid.SetCellSize({200, 100});
    panel.AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 7; ++i) AddItem(panel, {});
    Frame();
    EXPECT_FLOAT_EQ(panel.Rect().Size().y, 300); // three columns fit, so three rows
}

TEST_F(LayoutTest, ForceRebuildLaysOutAtOnceAndAQuietFrameChangesNothing)
{
    Node& panel = AddPanel({1000, 400});
    panel.AddComponent<HorizontalLayoutGroup>().SetChildForceExpand(false, false);
    AddItem(panel, {100, 50});
    Node& second = AddItem(panel, {100, 50});
    LayoutRebuilder::ForceRebuildImmediate(panel);
    EXPECT_FLOAT_EQ(InParent(second).x, 100);
    Frame();
    // Clears what building the panel marked dirty, so that the next call answers for the quiet
    // frame alone.
    scene.ConsumeDirty();
    Frame();
    EXPECT_FALSE(scene.ConsumeDirty()); // nothing moved, nothing to redraw
    // A plain field write that notifies nobody; the next frame's layout has to notice the new size
    // by itself.
    second.GetComponent<Box>()->preferred = {300, 50};
    panel.Child(0)->GetComponent<Box>()->preferred = {200, 50};
    Frame();
    EXPECT_TRUE(scene.ConsumeDirty());
    EXPECT_FLOAT_EQ(InParent(second).x, 200);
}

TEST_F(LayoutTest, SafeAreaFollowsTheScreen)
{
    Node& panel = scene.Root().AddChild("panel");
    panel.AddComponent<SafeArea>();
    EXPECT_EQ(panel.Rect().WorldBounds(), (Rect{0, 0, 1125, 2436}));
    // A notch of 100 pixels at the top, a bar of 50 at the bottom.
    metrics = ScreenMetrics::ForWindow(ScreenMetrics::Reference, {0, 100, 1125, 2436 - 150});
    events.SetScreenMetrics(metrics);
    Frame();
    auto b = panel.Rect().WorldBounds();
    EXPECT_NEAR(b.y, 50, 1e-3);
    EXPECT_NEAR(b.height, 2436 - 150, 1e-3);
}

} // namespace
