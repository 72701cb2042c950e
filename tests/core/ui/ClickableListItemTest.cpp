/*
 * Checks that a list row passes its button's click on as its index and data, and that a missing
 * callback or button is logged rather than fatal.
 */
#include "../CoreTestSupport.h"

#include "core/ui/ClickableListItem.h"
#include "engine/Signal.h"

using namespace CoreTest;
using Tamarind::UI::ClickableListItem;

namespace {

struct TestButton : Component {
    // SetButton takes the component and its signal separately, so a bare component with a signal
    // can stand in for a real button.
    Signal<> OnClick;
};

using ClickableListItemTest = SceneFixture;

} // namespace

TEST_F(ClickableListItemTest, AClickReportsTheIndexAndData)
{
    auto& button = node.AddComponent<TestButton>();
    auto& row = node.AddComponent<ClickableListItem>();
    row.SetButton(button, button.OnClick);
    row.Index = 4;
    // The data has to be stored as std::string: a plain literal would be held as const char* and
    // the any_cast below would throw.
    row.Data = std::string("Tokyo");
    int index = -1;
    std::string data;
    row.OnListItemClicked = [&](int i, const std::any& d) {
        index = i;
        data = std::any_cast<std::string>(d);
    };
    Step();
    EXPECT_EQ(row.UIButton(), &button);
    button.OnClick();
    EXPECT_EQ(index, 4);
    EXPECT_EQ(data, "Tokyo");
}

TEST_F(ClickableListItemTest, WithoutACallbackAClickWarns)
{
    auto& button = node.AddComponent<TestButton>();
    auto& row = node.AddComponent<ClickableListItem>();
    row.SetButton(button, button.OnClick);
    Step();
    button.OnClick();
    EXPECT_TRUE(Logged("[ClickableListItem] OnListItemClicked has not been set on object node"));
}

TEST_F(ClickableListItemTest, WithoutAButtonStartingIsAnError)
{
    node.AddComponent<ClickableListItem>();
    Step();
    EXPECT_TRUE(Logged("[ClickableListItem] The object node has no button"));
}
