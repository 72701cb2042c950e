/*
 * Drives a button, a toggle group and a slider with simulated pointer input and checks their
 * state, their signals and the layout of the nodes they control. The tests build boxes, given as
 * x, y, width and height, and add a control to them. Tap, Down, Move and Up then feed in pointer
 * positions, and Frame lets held input and animations advance. Signal handlers record into locals
 * of the test, so both the order and the number of notifications can be compared.
 */
#include "UiScene.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"

using namespace UiTest;

namespace {

class ControlsTest : public UiScene {};

TEST_F(ControlsTest, ButtonClicksOnlyWhileItAndItsGroupsAreInteractable)
{
    Node& panel = scene.Root().AddChild("panel");
    panel.Rect().Stretch();
    auto& group = panel.AddComponent<CanvasGroup>();
    Node& node = AddBox(panel, "button", {100, 100, 300, 120});
    auto& button = node.AddComponent<Button>();
    int clicks = 0;
    button.OnClick.Connect([&] { ++clicks; });

    Tap({200, 150});
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(false);
    Tap({200, 150});
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(true);
    group.SetInteractable(false); // the group still takes the press, the button does not act
    Tap({200, 150});
    EXPECT_EQ(clicks, 1);
    group.SetInteractable(true);
    Tap({200, 150});
    // Exactly 2: the two taps refused earlier were dropped, not kept until the button could act
    // again.
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, ButtonShrinksWhileHeldAndComesBack)
{
    Node& node = AddBox("button", {100, 100, 300, 120});
    // A resting scale other than 1 shows that the pressed scale multiplies the node's own scale
    // and that release restores that scale.
    node.Rect().SetLocalScale(2);
    auto& button = node.AddComponent<Button>();
    Down({200, 150});
    // The shrink is animated, so ten frames give it time to settle before it is measured.
    Frame(10);
    EXPECT_TRUE(button.IsPressed());
    EXPECT_NEAR(node.Rect().LocalScale().x, 2 * button.PressedScale(), 1e-4);
    Up({200, 150});
    Frame(10);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_FLOAT_EQ(node.Rect().LocalScale().x, 2);

    // Hidden while held: at rest when shown again.
    Down({200, 150});
    Frame(2);
    // Two frames in, the node is hidden in mid-press. The scale is checked with no frame after
    // showing it, so the reset cannot depend on an animation.
    node.SetActive(false);
    node.SetActive(true);
    EXPECT_FLOAT_EQ(node.Rect().LocalScale().x, 2);
}

TEST_F(ControlsTest, TogglesInAGroupAreExclusive)
{
    auto& group = scene.Root().AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<Node*> checks;
    for (int i = 0; i < 3; ++i) {
        // The boxes start at x = 0, 200 and 400 and are 150 wide, so a tap at x = 75 hits the
        // first and one at 475 the third.
        Node& n = AddBox("toggle" + std::to_string(i), {200.0f * static_cast<float>(i), 0, 150, 150});
        Node& check = AddBox(n, "check", {0, 0, 50, 50});
        auto& t = n.AddComponent<Toggle>();
        t.SetGraphic(&check);
        t.SetGroup(&group);
        toggles.push_back(&t);
        checks.push_back(&check);
    }
    std::vector<std::pair<int, bool>> changes;
    // The index is captured by value because the loop variable changes and is gone by the time a
    // tap fires the handler.
    for (int i = 0; i < 3; ++i) toggles[i]->OnValueChanged.Connect([&, i](bool on) { changes.push_back({i, on}); });

    Tap({75, 75});
    EXPECT_TRUE(toggles[0]->IsOn());
    EXPECT_TRUE(checks[0]->ActiveSelf());
    Tap({475, 75});
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_FALSE(checks[0]->ActiveSelf());
    EXPECT_EQ(group.ActiveToggle(), toggles[2]);
    Tap({475, 75}); // the one that is on stays on
    EXPECT_TRUE(toggles[2]->IsOn());
    // On a switch the old toggle reports off before the new one reports on. Tapping the one
    // already on adds no entry.
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, true}, {0, false}, {2, true}}));

    group.SetAllowSwitchOff(true);
    Tap({475, 75});
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(ControlsTest, SliderFollowsThePointerAndPlacesFillAndHandle)
{
    Node& node = AddBox("slider", {100, 100, 800, 60});
    Node& fill = node.AddChild("fill");
    fill.Rect().Stretch();
    Node& handle = node.AddChild("handle");
    auto& slider = node.AddComponent<Slider>();
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    std::vector<float> values;
    slider.OnValueChanged.Connect([&](float v) { values.push_back(v); });

    Down({300, 130}); // a quarter along
    // The bar starts at x = 100 and is 800 wide: (300 - 100) / 800 = 0.25. The fill is then 200
    // wide and the handle sits at 100 + 200 = 300.
    Frame();
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
    EXPECT_FLOAT_EQ(fill.Rect().Size().x, 200);
    EXPECT_FLOAT_EQ(handle.Rect().Position().x, 300);
    Move({700, 130});
    Frame();
    Move({2000, 130}); // past the end: clamped
    Frame();
    Up({2000, 130});
    Frame();
    EXPECT_FLOAT_EQ(slider.Value(), 1);
    // The release at the clamped position adds no fourth entry, since the value was already 1.
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.75f, 1}));

    slider.SetDirection(Slider::Direction::BottomToTop);
    // Passing false changes the value without raising the signal, so the list stays at three. The
    // fill follows at once: half of the height 60 is 30, while its width goes back to the full
    // 800.
    slider.SetValue(0.5f, false);
    EXPECT_FLOAT_EQ(fill.Rect().Size().y, 30);
    EXPECT_FLOAT_EQ(fill.Rect().Size().x, 800);
    EXPECT_EQ(values.size(), 3u);
}

} // namespace
