/*
 * Drives the navigation through whole open, cover, close and swap sequences on a small scene of
 * two screens and four popups. SetUp builds the node tree first and then hands both roots to the
 * navigation; each test calls it and runs frames to sample the state during and after an
 * animation. The views report their callbacks to one static event list, since they are built by
 * the scene and hold no link to the fixture. Times in the tests are seconds of the virtual clock,
 * so the checks do not depend on the speed of the machine.
 */
#include "core/background/BackgroundView.h"
#include "core/navigation/GamePopupView.h"
#include "core/navigation/GameScreen.h"
#include "core/navigation/UINavigation.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/Blur.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/Button.h"

#include "SceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Tamarind;
using namespace Tamarind::Engine;
using namespace Tamarind::UI;

namespace {

// Shared by every view and every test in the process, so SetUp clears it before anything is
// opened.
struct NavTrace {
    static inline std::vector<std::string> events;
};

class HomeView : public GameView<HomeView> {
public:
    void OnViewOpen() override { NavTrace::events.push_back("home:open"); }
    void OnViewClose() override { NavTrace::events.push_back("home:close"); }
};
class PlayView : public GameView<PlayView> {};

template <class T>
class TestPopup : public GamePopupView<T> {
public:
    // Drawn at the size built, so the motion reads in the content's own units.
    TestPopup() { this->settings.popupSize = PopupSize::None; }
    // Recorded when the opening motion has ended, not when the popup is asked to open; the tests
    // use this to find the end of an animation.
    void OnOpenEnd() override { NavTrace::events.push_back(this->ViewId() + ":opened"); }
    void OnCloseEnd() override { NavTrace::events.push_back(this->ViewId() + ":closed"); }
};
class PopupA : public TestPopup<PopupA> {};
// A plain popup: no motion of its own, no shade (as the level-end popup).
class PlainPopup : public PopupView<PlainPopup> {};
class PopupB : public TestPopup<PopupB> {};
class PopupC : public TestPopup<PopupC> {
public:
    bool throwOnClose = false;
    void OnViewClose() override
    {
        // The base handler runs first, so the exception comes only after the normal close work.
        TestPopup<PopupC>::OnViewClose();
        if (throwOnClose) throw std::runtime_error("close handler failed");
    }
};

class NavigationTest : public Testing::SceneFixture {
protected:
    Node& game = scene.Root().AddChild("Game");
    UINavigation* nav = nullptr;
    Node* closeButton = nullptr;

    void SetUp() override
    {
        NavTrace::events.clear();
        game.Rect().Stretch();
        // The component is added before the views exist, but Initialize is called only at the end,
        // when both roots hold all their views and the close button is set.
        nav = &game.AddComponent<UINavigation>();
        auto& screens = game.AddChild("Screens");
        screens.Rect().Stretch();
        AddScreen<HomeView>(screens, "HomeView");
        AddScreen<PlayView>(screens, "PlayView");
        auto& popups = game.AddChild("Popups");
        popups.Rect().Stretch();
        AddPopup<PopupA>(popups, "PopupA");
        AddPopup<PopupB>(popups, "PopupB");
        AddPopup<PopupC>(popups, "PopupC");
        AddPopup<PlainPopup>(popups, "PlainPopup");
        closeButton = &game.AddChild("close");
        closeButton->AddComponent<Button>();
        closeButton->SetActive(false);
        nav->SetGeneralCloseButtonNode(closeButton);
        nav->Initialize({&screens, &popups});
    }

    template <class T>
    void AddScreen(Node& root, const std::string& name)
    {
        auto& node = root.AddChild(name);
        node.Rect().Stretch();
        node.AddComponent<CanvasGroup>();
        auto& screen = node.AddComponent<GameScreen>();
        // The swipe takes 0.3 s; the screen swap test samples it at 0.15 s and again at 0.35 s.
        screen.hideTransition.animate = true;
        screen.hideTransition.animationType = TransitionInfo::AnimationType::Swipe;
        screen.hideTransition.animationDuration = 0.3f;
        node.AddComponent<T>();
    }

    template <class T>
    T& AddPopup(Node& root, const std::string& name)
    {
        auto& node = root.AddChild(name);
        // Popups start inactive, so ActiveSelf tells the tests whether the navigation has shown
        // one.
        node.SetActive(false);
        node.Rect().Stretch();
        // Opacity and scale are read from this child, not from the popup's own node, and Alpha and
        // ScaleX look it up by this exact name.
        auto& content = node.AddChild("Content");
        content.Rect().Place({0.5f, 0.5f}, {600, 600});
        content.AddComponent<CanvasGroup>();
        return node.AddComponent<T>();
    }

    static float Alpha(Node& popup) { return popup.Find("Content")->GetComponent<CanvasGroup>()->Alpha(); }
    static float ScaleX(Node& popup) { return popup.Find("Content")->Rect().LocalScale().x; }
    // The result of Find is dereferenced, so the name must be one that SetUp added.
    Node& PopupNode(const char* name) { return *game.Find(std::string("Popups/") + name); }
};

} // namespace

TEST_F(NavigationTest, CoveredPopupFadesAndComesBackBeforeTheTopCloses)
{
    nav->OpenPopup<PopupA>();
    // Opening takes half a second, so 0.6 s leaves the popup at rest before the next one covers
    // it.
    Run(0.6f);
    EXPECT_EQ(Alpha(PopupNode("PopupA")), 1.0f);
    nav->OpenPopup<PopupB>();
    EXPECT_TRUE(nav->IsGeneralCloseShown());
    Run(0.25f);
    EXPECT_FLOAT_EQ(Alpha(PopupNode("PopupA")), 0.0f);
    EXPECT_FLOAT_EQ(ScaleX(PopupNode("PopupA")), 0.0f);
    // A covered popup is faded out and scaled to zero, but its node stays active because it is
    // still in the list.
    EXPECT_TRUE(PopupNode("PopupA").ActiveSelf());

    // Back closes PopupB, the top one. PopupA gets its scale back within this call, before any
    // frame runs, while its opacity follows later: still 0 after 0.1 s, and 1 after 0.6 s.
    nav->OnBackClick();
    EXPECT_FLOAT_EQ(ScaleX(PopupNode("PopupA")), 1.0f); // back at once
    Run(0.1f);
    EXPECT_FLOAT_EQ(Alpha(PopupNode("PopupA")), 0.0f);   // fade waits 0.2 s
    Run(0.5f);
    EXPECT_FLOAT_EQ(Alpha(PopupNode("PopupA")), 1.0f);
    EXPECT_EQ(nav->PopupIds(), (std::vector<std::string>{"PopupA"}));
    EXPECT_TRUE(nav->IsGeneralCloseShown());
    EXPECT_FALSE(PopupNode("PopupB").ActiveSelf());
}

TEST_F(NavigationTest, BackWithOnePopupHidesCloseAtOnceAndRemovesAfterItsAnimation)
{
    nav->OpenPopup<PopupA>();
    Run(0.6f);
    nav->OnBackClick();
    EXPECT_FALSE(nav->IsGeneralCloseShown());
    // The button goes at once, but the popup still counts as open until its closing motion ends,
    // somewhere between 0.45 s and 0.55 s.
    EXPECT_EQ(nav->CurrentPopupCount(), 1);
    Run(0.45f);
    EXPECT_EQ(nav->CurrentPopupCount(), 1);
    Run(0.1f);
    EXPECT_EQ(nav->CurrentPopupCount(), 0);
    EXPECT_FALSE(PopupNode("PopupA").ActiveSelf());
    EXPECT_EQ(NavTrace::events.back(), "PopupA:closed");
}

TEST_F(NavigationTest, OpeningDefaultsMoveFromAboveAndEndAtHalfASecond)
{
    nav->OpenPopup<PopupA>();
    auto& content = *PopupNode("PopupA").Find("Content");
    // No frame has run yet, so the start position is set by the open call itself; otherwise the
    // popup would flash at its final place for one frame.
    EXPECT_GT(content.Rect().Position().y, scene.CanvasSize().y); // above the screen
    Run(0.25f);
    EXPECT_TRUE(std::find(NavTrace::events.begin(), NavTrace::events.end(), "PopupA:opened") == NavTrace::events.end());
    Run(0.3f);
    // The content is anchored to the middle of the canvas, so its resting height is half the
    // canvas height.
    EXPECT_NEAR(content.Rect().Position().y, scene.CanvasSize().y / 2, 0.5f);
    EXPECT_EQ(NavTrace::events.back(), "PopupA:opened");
}

TEST_F(NavigationTest, ClosingByIdKeepsTheOthersInOrderEvenWhenAHandlerThrows)
{
    std::vector<std::string> errors;
    int id = Log::AddListener([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
    nav->OpenPopup<PopupA>();
    nav->OpenPopup<PopupC>();
    nav->OpenPopup<PopupB>();
    nav->GetPopup<PopupC>()->throwOnClose = true;
    // PopupC sits between A and B. Its handler throws, yet the error ends in the log instead of
    // reaching this caller, and the popup has left the list without a single frame being run.
    nav->ClosePopup("PopupC");
    Log::RemoveListener(id);
    EXPECT_EQ(nav->PopupIds(), (std::vector<std::string>{"PopupA", "PopupB"}));
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("close handler failed"), std::string::npos);
    // An id that is not open is ignored and the list stays as it is.
    nav->ClosePopup("PopupX");
    EXPECT_EQ(nav->CurrentPopupCount(), 2);
}

TEST_F(NavigationTest, CloseAllRunsEveryCallbackTopFirstAndHidesTheButton)
{
    std::vector<std::string> order;
    nav->OpenPopup<PopupA>([&] { order.push_back("A"); });
    nav->OpenPopup<PopupB>([&] { order.push_back("B"); });
    nav->OpenPopup<PopupC>([&] { order.push_back("C"); });
    // Opened A, B, C and closed C, B, A; the callbacks have all run when the call returns, with no
    // frame in between.
    nav->CloseAllPopups();
    EXPECT_EQ(order, (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_FALSE(nav->IsGeneralCloseShown());
    EXPECT_FALSE(nav->IsAnyPopupOpen());
}

TEST_F(NavigationTest, BodyCloseCanBeHeldBackFromOutside)
{
    nav->DisableBodyClose();
    nav->OpenPopup<PopupA>();
    EXPECT_FALSE(nav->IsGeneralCloseShown());
    // With false the hold is lifted but the button stays hidden until the next popup opens; with
    // true, as below, it comes back at once for the popups already open.
    nav->EnableBodyClose(false);
    EXPECT_FALSE(nav->IsGeneralCloseShown());
    nav->OpenPopup<PopupB>();
    EXPECT_TRUE(nav->IsGeneralCloseShown());
    nav->DisableBodyClose();
    nav->EnableBodyClose(true);
    EXPECT_TRUE(nav->IsGeneralCloseShown());
}

TEST_F(NavigationTest, ScreenSwapLeavesTheOldOneSwipedOutAndInvisible)
{
    nav->ToScreen<HomeView>();
    Run(0.1f);
    nav->ToScreen<PlayView>();
    auto* home = game.Find("Screens/HomeView")->GetComponent<GameScreen>();
    auto* play = game.Find("Screens/PlayView")->GetComponent<GameScreen>();
    EXPECT_TRUE(play->IsVisible());
    Run(0.15f);
    // Halfway through the swipe the old screen is already left of its resting place at x = 0.
    EXPECT_LT(game.Find("Screens/HomeView")->Rect().AnchoredPosition().x, 0);
    Run(0.2f);
    EXPECT_FALSE(home->IsVisible());
    // The old screen must also stop taking input, not just leave the view.
    EXPECT_FALSE(game.Find("Screens/HomeView")->GetComponent<CanvasGroup>()->Interactable());
    // PlayView records nothing, so the list holds just the two events of the home screen.
    EXPECT_EQ(NavTrace::events, (std::vector<std::string>{"home:open", "home:close"}));
    EXPECT_EQ(nav->CurrentScreen()->ViewId(), "PlayView");
}

TEST_F(NavigationTest, UnknownViewIsAnErrorAfterTheLogLine)
{
    std::vector<std::string> lines;
    int id = Log::AddListener([&](LogLevel, std::string_view text) { lines.emplace_back(text); });
    // The request is logged before the lookup fails, so the log names the view that was asked for.
    EXPECT_THROW(nav->OpenPopupByName("NoSuchView", nullptr, false), std::out_of_range);
    Log::RemoveListener(id);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "To screen NoSuchView");
}

TEST_F(NavigationTest, PopupScaleFollowsSizeClassAndCap)
{
    nav->OpenPopup<PopupA>();
    auto* a = nav->GetPopup<PopupA>();
    // By default a popup is a medium card, never drawn larger than built.
    a->settings = {};
    scene.SetCanvasSize({1125, 2436});
    a->UpdateScale();
    // A medium card gets 0.9 at a width of 1125 and grows with it: 0.9 * 1500 / 1125 = 1.2. The
    // default cap cuts that to 1.0 in the next check.
    EXPECT_FLOAT_EQ(a->TargetScale(), 0.9f);
    scene.SetCanvasSize({1500, 2436});
    a->UpdateScale();
    EXPECT_FLOAT_EQ(a->TargetScale(), 1.0f);
    // A cap of zero means no cap, so the full 1.2 comes through.
    a->settings.maxScale = 0;
    a->UpdateScale();
    EXPECT_FLOAT_EQ(a->TargetScale(), 1.2f);
    a->settings.popupSize = PopupSize::Large;
    a->UpdateScale();
    EXPECT_FLOAT_EQ(a->TargetScale(), 1500 / 1125.0f);
    // This size class ignores the canvas, so the scale stays 1 at any width; the fixture's popups
    // use it to keep their motion easy to read.
    a->settings.popupSize = PopupSize::None;
    a->UpdateScale();
    EXPECT_FLOAT_EQ(a->TargetScale(), 1.0f);
}

TEST_F(NavigationTest, NoShadeStaysOnceTheLastPopupIsGone)
{
    auto& backgroundNode = game.AddChild("Background");
    auto& background = backgroundNode.AddComponent<BackgroundView>();
    background.blurSource = backgroundNode.AddChild("blur").AddComponent<Blur>().Weak<Blur>();
    Run(0.1f);

    // An animated popup over a plain one closes without lifting the shade
    // (another popup is still open); the plain one then leaves by its id.
    nav->OpenPopup<PlainPopup>();
    nav->OpenPopup<PopupA>();
    Run(1);
    // Makes sure the shade was really up, or the zero at the end would prove nothing.
    ASSERT_GT(background.CurrentBlurStrength(), 0);
    nav->OnBackClick();
    Run(1);
    EXPECT_EQ(nav->PopupIds(), std::vector<std::string>{"PlainPopup"});
    nav->ClosePopup("PlainPopup");
    Run(1);
    EXPECT_TRUE(nav->PopupIds().empty());
    EXPECT_FLOAT_EQ(background.CurrentBlurStrength(), 0);
}
