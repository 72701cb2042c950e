#include "UiScene.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollSnap.h"
#include "engine/ui/controls/ScrollView.h"

#include <cmath>

using namespace UiTest;

namespace {

// A vertical list: a 600 x 1000 viewport, content 3000 high hanging from its top.
class ScrollViewTest : public UiScene {
protected:
    Node& viewNode = AddBox("list", {100, 500, 600, 1000});
    ScrollView& view = viewNode.AddComponent<ScrollView>();
    Node& content = viewNode.AddChild("content");

    ScrollViewTest()
    {
        content.Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 3000});
        view.SetContent(&content);
        view.SetHorizontal(false);
        Frame();
    }
    float Y() const { return content.Rect().AnchoredPosition().y; }
};

TEST_F(ScrollViewTest, DragMovesTheContentAndInertiaCarriesItOnSlowingDown)
{
    Drag({400, 600}, {400, 1000}, 4); // 100 units a frame, upwards
    float released = Y();
    EXPECT_GE(released, 400); // under the finger, plus the glide of the release frame
    EXPECT_LT(released, 500); // at most one frame at the finger's speed
    EXPECT_GT(view.Velocity().y, 1000);
    Frame();
    float step1 = Y() - released;
    Frame(10);
    float before = Y();
    Frame();
    float step2 = Y() - before;
    EXPECT_GT(step1, 0);
    EXPECT_GT(step2, 0);
    EXPECT_LT(step2, step1); // slowing down
    Frame(600);
    EXPECT_EQ(view.Velocity().y, 0);
    EXPECT_LE(Y(), 2000.01f); // never past the end for good
    EXPECT_NEAR(view.VerticalNormalizedPosition(), 1 - Y() / 2000, 1e-3);

    // A press stops a gliding list.
    view.SetVerticalNormalizedPosition(0.5f);
    view.SetVelocity({0, 1500});
    Frame(2);
    Down({400, 800});
    Frame();
    EXPECT_EQ(view.Velocity().y, 0);
    Up({400, 800});
    Frame();
}

TEST_F(ScrollViewTest, PulledPastTheEdgeItGivesLessAndSpringsBack)
{
    // Pull down at the top: 400 of finger gives less than 400 of content.
    Down({400, 1000});
    Frame();
    Move({400, 800});
    Frame();
    Move({400, 600});
    Frame();
    EXPECT_LT(Y(), 0);
    EXPECT_GT(Y(), -400);
    EXPECT_GT(view.OverstretchOffset().y, 0); // it would have to move up
    Up({400, 600});
    Frame();
    float stretched = Y();
    Frame(3);
    EXPECT_GT(Y(), stretched);
    Frame(60);
    EXPECT_NEAR(Y(), 0, 0.01);
    EXPECT_EQ(view.Velocity().y, 0);

    // Clamped never leaves the bounds.
    view.SetMovementType(ScrollView::Movement::Clamped);
    Drag({400, 1000}, {400, 600}, 4);
    EXPECT_NEAR(Y(), 0, 0.01);
}

TEST_F(ScrollViewTest, NormalizedPositionRunsFromBottomToTop)
{
    std::vector<Vec2> changes;
    view.OnValueChanged.Connect([&](Vec2 p) { changes.push_back(p); });
    EXPECT_FLOAT_EQ(view.VerticalNormalizedPosition(), 1);
    view.SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(Y(), 2000);
    view.SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(Y(), 1500);
    Frame();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_FLOAT_EQ(changes[0].y, 0.25f);
}

TEST_F(ScrollViewTest, ClipsItsContentAndAButtonInsideStillClicksOnATap)
{
    Node& row = AddBox(content, "row", {0, 0, 600, 200});
    row.Rect().SetAnchors({0, 1}, {0, 1}).SetPivot({0, 1}).SetAnchoredPosition({});
    auto& button = row.AddComponent<Button>();
    int clicks = 0;
    button.OnClick.Connect([&] { ++clicks; });
    Tap({300, 1400});
    EXPECT_EQ(clicks, 1);
    Drag({300, 1400}, {300, 1200}, 4); // a drag scrolls instead
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.IsPressed());

    // Scrolled up out of the viewport, the row takes no input.
    view.SetVerticalNormalizedPosition(0.5f);
    EXPECT_FALSE(events.IsTappable(row));
}

class ScrollSnapTest : public UiScene {
protected:
    static constexpr float PageWidth = 800;
    Node& viewNode = AddBox("pages", {100, 500, PageWidth, 1000});
    ScrollView& view = viewNode.AddComponent<ScrollView>();
    ScrollSnap& snap = viewNode.AddComponent<ScrollSnap>();
    Node& content = viewNode.AddChild("content");
    std::vector<int> pages;

    ScrollSnapTest()
    {
        content.Rect().SetAnchors({0, 0}, {0, 1}).SetPivot({0, 0.5f}).SetSizeDelta({PageWidth * 3, 0});
        for (int i = 0; i < 3; ++i)
            AddBox(content, "page" + std::to_string(i), {PageWidth * static_cast<float>(i), 0, PageWidth, 1000});
        view.SetContent(&content);
        snap.OnPageChanged.Connect([this](int p) { pages.push_back(p); });
        Frame();
    }
    float X() const { return content.Rect().AnchoredPosition().x; }
    // A slow drag: the fraction of a page, left, over many frames.
    void SlowDrag(float fraction) { Drag({600, 1000}, {600 - PageWidth * fraction, 1000}, 40); }
};

TEST_F(ScrollSnapTest, SettlesOnTheNextPageOrBackOnTheSameOne)
{
    SlowDrag(0.3f);
    Frame(30);
    EXPECT_EQ(snap.CurrentPage(), 1);
    EXPECT_NEAR(X(), -PageWidth, 0.01);
    EXPECT_EQ(pages, std::vector<int>{1});

    SlowDrag(0.05f); // too little: back to the page it was on
    Frame(30);
    EXPECT_EQ(snap.CurrentPage(), 1);
    EXPECT_NEAR(X(), -PageWidth, 0.01);

    SlowDrag(-0.3f);
    Frame(30);
    EXPECT_EQ(snap.CurrentPage(), 0);
    EXPECT_NEAR(X(), 0, 0.01);
    EXPECT_EQ(pages, (std::vector<int>{1, 0}));
}

TEST_F(ScrollSnapTest, AFlickTurnsThePageAndGoToPageClamps)
{
    Drag({600, 1000}, {600 - PageWidth * 0.1f, 1000}, 2); // short but fast
    Frame(30);
    EXPECT_EQ(snap.CurrentPage(), 1);

    snap.GoToPage(9, false);
    EXPECT_EQ(snap.CurrentPage(), 2);
    EXPECT_NEAR(X(), -2 * PageWidth, 0.01);
    snap.GoToPage(0);
    EXPECT_TRUE(snap.IsSnapping());
    Frame(30);
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 0}));
}

} // namespace
