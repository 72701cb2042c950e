/*
 * Checks lists that create views for just the rows in sight and reuse them while scrolling, and
 * lists whose rows expand and collapse. The handlers keep a placeholder for each data object, so
 * the content has its full length, and move a small pool of items between placeholders. The
 * fixture supplies the viewport, the templates that build items, and one Counts that the items
 * share to record their callbacks. Offsets are distances scrolled down from the content's top, and
 * the expected rows follow from a row height of 100 and a view height of 450.
 */
#include "core/ui/lists/ExpandableListHandler.h"
#include "core/ui/lists/RecyclableListHandler.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutGroup.h"

#include "../../engine/ui/UiScene.h"

#include <numeric>

using namespace Tamarind::UI;

using namespace Tamarind::Engine;

namespace {

struct Counts {
    int initialized = 0, setups = 0, removed = 0, collapsed = 0;
};

struct Row : RecyclableListItem<int> {
    Counts* counts = nullptr;
    int shown = -1;
    // Runs once for a newly built view, not on reuse, so this count tells how many views were
    // created. Setup runs again whenever the view gets another row.
    void Initialize(int) override { ++counts->initialized; }
    void Setup(int value) override
    {
        ++counts->setups;
        shown = value;
    }
    void Removed() override { ++counts->removed; }
};

struct Card : ExpandableListItem<int> {
    Counts* counts = nullptr;
    void Initialize(int) override { ++counts->initialized; }
    void Setup(int, bool) override { ++counts->setups; }
    void Collapsed() override { ++counts->collapsed; }
    void Removed() override { ++counts->removed; }
};

constexpr Vec2 RowSize{600, 100};
constexpr float ViewHeight = 450;
constexpr float AnimSeconds = 0.3f;

// A 450-unit viewport over a content that stacks its rows from its top.
class ListScene : public UiTest::UiScene {
protected:
    Node& viewNode = AddBox("list", {0, 500, 600, ViewHeight});
    ScrollView& scroll = viewNode.AddComponent<ScrollView>();
    Node& content = viewNode.AddChild("content");
    Counts counts;
    std::vector<int> data = Numbers(100);

    ListScene()
    {
        scroll.SetHorizontal(false);
        // Anchored and pivoted at the top edge, the content grows downwards and its anchored y
        // equals the scroll offset.
        content.Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 0});
        auto& column = content.AddComponent<VerticalLayoutGroup>();
        // Widths are controlled but heights are not, so a placeholder can change its own height
        // when its row expands.
        column.SetChildControlSize(true, false);
        column.SetChildForceExpand(true, false); // rows as wide as the list
        content.AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        scroll.SetContent(&content);
        Frame(); // the scroll view has seen the content's place
    }

    static std::vector<int> Numbers(int n)
    {
        std::vector<int> v(static_cast<std::size_t>(n));
        // Each value is ten times its index, so a test can tell a row's data from its index.
        for (int i = 0; i < n; ++i) v[static_cast<std::size_t>(i)] = i * 10;
        return v;
    }
    ListItemTemplate<RecyclableListItem<int>> RowTemplate()
    {
        return {[this](Node& parent) -> RecyclableListItem<int>& {
                    auto& node = parent.AddChild("row");
                    node.Rect().Stretch();
                    node.AddComponent<UiTest::Box>();
                    auto& button = node.AddComponent<Button>();
                    auto& row = node.AddComponent<Row>();
                    // Has to be set before the item is handed back, because Initialize and Setup
                    // use the pointer without a null check.
                    row.counts = &counts;
                    row.SetButton(button, button.OnClick);
                    return row;
                },
                RowSize};
    }
    ListItemTemplate<ExpandableListItem<int>> CardTemplate()
    {
        return {[this](Node& parent) -> ExpandableListItem<int>& {
                    auto& card = parent.AddChild("card").AddComponent<Card>();
                    card.counts = &counts;
                    return card;
                },
                RowSize};
    }
    void ScrollTo(float offset)
    {
        content.Rect().SetAnchoredPosition({0, offset});
        Frame(); // the scroll view reports the move
    }
    float Offset() const { return content.Rect().AnchoredPosition().y; }
    static std::vector<int> Carrying(const ListRecycler& list)
    {
        std::vector<int> rows;
        // A placeholder exists for rows out of sight too; a row counts as carried when an item is
        // attached to it.
        for (int i = 0; i < list.PlaceholderCount(); ++i)
            if (list.ItemOf(i)) rows.push_back(i);
        return rows;
    }
    static std::vector<int> Range(int from, int to)
    {
        // Both ends are included: Range(2, 6) holds five rows.
        std::vector<int> v(static_cast<std::size_t>(to - from + 1));
        std::iota(v.begin(), v.end(), from);
        return v;
    }
};

using RecyclableListTest = ListScene;

TEST_F(RecyclableListTest, OnlyTheRowsInViewCarryItemsAsTheListScrolls)
{
    RecyclableListHandler<int> list(data, RowTemplate(), content, scroll);
    list.Setup();
    EXPECT_FLOAT_EQ(content.Rect().Size().y, 10000); // full length without views
    EXPECT_EQ(Carrying(list), Range(0, 4));          // row 4 starts at 400 < 450, row 5 at 500
    EXPECT_EQ(counts.initialized, 5);

    ScrollTo(250);
    // The view now covers 250 to 700. Row 2 ends at 300 and is still partly in sight, while row 7
    // starts at 700, just outside.
    EXPECT_EQ(Carrying(list), Range(2, 6));
    EXPECT_EQ(counts.removed, 2);
    EXPECT_EQ(counts.initialized, 5); // rows 5 and 6 reuse the views of 0 and 1
    EXPECT_EQ(list.Pool().Size(), 5);
    EXPECT_EQ(list.ItemAt(6)->Index, 6);
    EXPECT_EQ(static_cast<Row*>(list.ItemAt(6))->shown, 60);

    // A jump to the end recycles every row and rebuilds around the view.
    ScrollTo(10000 - ViewHeight);
    EXPECT_EQ(Carrying(list), Range(95, 99));
    EXPECT_EQ(list.TopItemIndex(), 95);
    EXPECT_EQ(list.BottomItemIndex(), 99);
    ScrollTo(120); // and back to the top
    // The view covers 120 to 570, from row 1 (100 to 200) to row 5 (500 to 600).
    EXPECT_EQ(Carrying(list), Range(1, 5));
    EXPECT_EQ(list.Pool().Size(), 5);
}

TEST_F(RecyclableListTest, AClickReportsTheRowsDataObjectAndFewerObjectsHideTheSpareRows)
{
    RecyclableListHandler<int> list(data, RowTemplate(), content, scroll);
    std::vector<int> clicked;
    list.OnListItemClicked = [&](int value) { clicked.push_back(value); };
    list.Setup();
    Frame();
    ScrollTo(300);
    // Scrolled by 300, the tapped point lies 450 down the content, within row 4 (400 to 500),
    // whose value is 40.
    Tap({300, 500 + ViewHeight - 150}); // 150 below the view's top: row 4
    EXPECT_EQ(clicked, (std::vector<int>{40}));

    std::vector<int> fewer = {7, 8, 9};
    list.UpdateDataObjects(fewer);
    EXPECT_FLOAT_EQ(Offset(), 0);
    EXPECT_FLOAT_EQ(content.Rect().Size().y, 300);
    EXPECT_EQ(Carrying(list), Range(0, 2));
    // Placeholders are kept for reuse when the data shrinks; the spare ones are switched off so
    // they add no length.
    EXPECT_EQ(list.PlaceholderCount(), 100);
    EXPECT_FALSE(list.Placeholder(3)->ActiveSelf());
    Tap({300, 500 + ViewHeight - 250}); // row 2
    EXPECT_EQ(clicked, (std::vector<int>{40, 9}));

    // Rows shown while nobody listens do not report their old rows.
    list.OnListItemClicked = {};
    list.Reset();
    Tap({300, 500 + ViewHeight - 50});
    EXPECT_EQ(clicked.size(), 2u);
}

using ExpandableListTest = ListScene;

TEST_F(ExpandableListTest, ExpandingAnotherRowCollapsesTheFirstInOneMotionCentringTheNewOne)
{
    ExpandableListHandler<int> list(data, CardTemplate(), content, scroll, AnimSeconds);
    list.Setup();
    // Expand takes the height to add, not the final height: 100 + 200 = 300.
    list.ItemAt(1)->Expand(200); // 300 high, its middle 250 below the top
    // Scrolling by hand is switched off while the handler moves the content itself, and comes back
    // when the motion ends.
    EXPECT_FALSE(scroll.IsEnabled());
    Frame(20);
    EXPECT_FALSE(list.IsExpandingOrCollapsing());
    EXPECT_TRUE(scroll.IsEnabled());
    EXPECT_FLOAT_EQ(list.Placeholder(1)->Rect().Size().y, 300);
    EXPECT_FLOAT_EQ(Offset(), 250 - ViewHeight / 2);
    EXPECT_TRUE(list.ItemAt(1)->IsExpanded);

    // Row 3's middle once row 1 is back to 100: 300 + 200 / 2 below the top.
    EXPECT_FLOAT_EQ(list.ScrollTarget(3, 200), 400 - ViewHeight / 2);
    list.ExpandListItem(3, 100); // below the view
    EXPECT_FALSE(list.ItemAt(1)->IsExpanded);
    Frame(20);
    EXPECT_TRUE(list.ItemAt(3)->IsExpanded);
    EXPECT_FLOAT_EQ(list.Placeholder(1)->Rect().Size().y, 100);
    EXPECT_FLOAT_EQ(list.Placeholder(3)->Rect().Size().y, 200);
    EXPECT_FLOAT_EQ(Offset(), 400 - ViewHeight / 2);
    EXPECT_EQ(list.ExpandedItemIndex(), 3);
    EXPECT_EQ(counts.collapsed, 1);
    EXPECT_TRUE(scroll.IsEnabled());
    // The rows that came into view while it moved carry items.
    EXPECT_EQ(Carrying(list), Range(1, 5));
}

TEST_F(ExpandableListTest, ARequestDuringAnAnimationIsIgnored)
{
    ExpandableListHandler<int> list(data, CardTemplate(), content, scroll, AnimSeconds);
    list.Setup();
    list.ExpandListItem(2, 200);
    Frame(20);
    list.ItemAt(2)->Collapse();
    // Five frames leave the collapse under way, so both requests below arrive in the middle of it.
    Frame(5);
    ASSERT_TRUE(list.IsExpandingOrCollapsing());
    list.ExpandListItem(0, 100);
    list.CollapseListItem(4, false); // not the expanded row either
    Frame(20);
    EXPECT_EQ(list.ExpandedItemIndex(), -1);
    for (int row : {0, 2}) EXPECT_FLOAT_EQ(list.Placeholder(row)->Rect().Size().y, 100);
    EXPECT_FLOAT_EQ(Offset(), 250 - ViewHeight / 2); // row 2's middle at 100 high, centred
    EXPECT_EQ(counts.collapsed, 1);
}

TEST_F(ExpandableListTest, ARowTallerThanTheViewScrollsItsTopToTheTop)
{
    ExpandableListHandler<int> list(data, CardTemplate(), content, scroll, AnimSeconds);
    list.Setup();
    list.ExpandListItem(2, 500); // 600 high in a 450 view
    Frame(20);
    // Centring would hide the row's start, so its top at 200 goes to the top of the view. The row
    // reaches down to 800, past the view's end at 650, and is the only one in sight.
    EXPECT_FLOAT_EQ(Offset(), 200);
    EXPECT_EQ(Carrying(list), Range(2, 2));

    // Near the end the scroll stops where the content ends.
    list.Reset();
    EXPECT_EQ(list.ExpandedItemIndex(), -1);
    EXPECT_FLOAT_EQ(list.Placeholder(2)->Rect().Size().y, 100);
    ScrollTo(10000 - ViewHeight);
    list.ExpandListItem(98, 100);
    Frame(20);
    // Row 98 spans 9800 to 10000, so centring it would need 9900 - 225 = 9675. The content is now
    // 10100 long and allows no more than 9650.
    EXPECT_FLOAT_EQ(Offset(), 10100 - ViewHeight);
}

} // namespace
