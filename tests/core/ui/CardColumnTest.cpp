/*
 * Checks how a column from Ui::ColumnGroup stacks items of different heights: in order, a fixed
 * gap apart, centred as a block, and held at the top padding when they do not fit. Each test adds
 * items through Item, calls Step and compares tops with ExpectTops. Step has to follow a change
 * before anything is measured, because the tops come from the rectangles the layout has written.
 */
#include "../CoreTestSupport.h"

#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/LayoutRebuilder.h"

#include <functional>

using namespace CoreTest;
namespace Ui = Tamarind::Ui;

namespace {

class CardColumnTest : public SceneFixture {
protected:
    CardColumnTest() { LayoutSystem::Install(scene); }

    static Node& Item(Node& column, const std::string& name, Vec2 size)
    {
        auto& item = column.AddChild(name);
        item.Rect().Place({0.5f, 0.5f}, size, {123, 456}); // a position the column must not keep
        return item;
    }
    // The item's rectangle from its column's top-left corner: x right, y down.
    static Rect InColumn(const Node& item)
    {
        // World y grows upwards, so a top edge is y + height. In a 490 column standing at 0, an
        // item 100 high with its bottom at 360 gives 490 - 460 = 30.
        auto c = item.Rect().WorldBounds();
        auto p = item.Parent()->Rect().WorldBounds();
        return {c.x - p.x, (p.y + p.height) - (c.y + c.height), c.width, c.height};
    }
    static void ExpectTops(const Node& column, const std::vector<std::pair<std::string, float>>& tops,
                           const std::string& what)
    {
        for (const auto& [name, top] : tops) {
            auto r = InColumn(*column.Find(name));
            EXPECT_NEAR(r.y, top, 0.05) << what << ": " << name;
            EXPECT_NEAR(r.x + r.width / 2, column.Rect().Size().x / 2, 0.05) << what << ": " << name << " centred";
        }
    }
};

TEST_F(CardColumnTest, ItemsStackWithTheGapInsideThePadding)
{
    struct Case {
        const char* what;
        float height;
        std::function<void(Node&)> change;
        // The first top is (height - total) / 2 + 30: at 1000 that is 255 + 30 = 285, then 285 +
        // 100 + 40 = 425. Without b the total is 250, so a starts at 120 + 30 = 150.
        std::vector<std::pair<std::string, float>> tops;
    };
    // Items of 100, 200 and 50 units, 40 apart, 30 above and below: 490 in all.
    std::vector<Case> cases = {
        {"exactly filled", 490, [](Node&) {}, {{"a", 30}, {"b", 170}, {"c", 410}}},
        {"a short stack sits in the middle", 1000, [](Node&) {}, {{"a", 285}, {"b", 425}, {"c", 665}}},
        {"a hidden item takes no room",
         490,
         [](Node& column) { column.Find("b")->SetActive(false); },
         {{"a", 150}, {"c", 290}}},
        {"an item left out keeps its place and takes no room",
         490,
         [](Node& column) {
             auto& glow = Item(column, "glow", {300, 300});
             Ui::OutsideLayout(glow);
             // First among the siblings and 300 high, it would push a, b and c down if the layout
             // counted it.
             glow.SetSiblingIndex(0);
         },
         {{"a", 30}, {"b", 170}, {"c", 410}}},
        {"a stack too tall keeps its gaps from the top padding", 300, [](Node&) {}, {{"a", 30}, {"b", 170}}},
    };
    for (const auto& c : cases) {
        auto& column = Ui::ColumnGroup(node, "column", {600, c.height}, {.gap = 40, .top = 30, .bottom = 30});
        Item(column, "a", {200, 100});
        Item(column, "b", {400, 200});
        Item(column, "c", {100, 50});
        c.change(column);
        Step();
        ExpectTops(column, c.tops, c.what);
        if (auto* glow = column.Find("glow")) EXPECT_EQ(glow->Rect().AnchoredPosition(), (Vec2{123, 456})) << c.what;
        column.Destroy();
        Step();
    }
}

TEST_F(CardColumnTest, AnItemThatGrowsMovesTheOnesBelow)
{
    auto& column = Ui::ColumnGroup(node, "column", {600, 1000}, {.gap = 20});
    auto& first = Item(column, "a", {200, 100});
    Item(column, "b", {200, 100});
    Step();
    ExpectTops(column, {{"a", 390}, {"b", 510}}, "before");
    first.Rect().SetSizeDelta({200, 300});
    Step();
    // The stack grew from 220 to 420 units, so it starts at (1000 - 420) / 2 = 290 and b follows
    // at 290 + 300 + 20 = 610.
    ExpectTops(column, {{"a", 290}, {"b", 610}}, "after the first grew");
    EXPECT_NEAR(InColumn(first).height, 300, 0.05); // the column keeps each item's own height
    column.Find("b")->SetActive(false);
    Step();
    ExpectTops(column, {{"a", 350}}, "alone");
}

TEST_F(CardColumnTest, ATitleInAColumnIsOneItemAsWideAsTheCardInsideItsPadding)
{
    auto& column = Ui::ColumnGroup(node, "column", {900, 600}, {.gap = 50, .top = 40, .bottom = 40});
    auto& title = Ui::Title(column, "titleText");
    Item(column, "picture", {300, 300});
    Step();
    auto r = InColumn(title.GetNode());
    EXPECT_NEAR(r.width, 900 - 2 * Tamarind::Theme::CardPadding, 0.05);
    // The title counts as 110 high. The equal paddings cancel out in the centring, and the picture
    // follows at 70 + 110 + 50 = 230.
    EXPECT_NEAR(r.y, 70, 0.05); // (600 - 110 - 50 - 300) / 2
    ExpectTops(column, {{"picture", 230}}, "below the title");
}

} // namespace
