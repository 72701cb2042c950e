// The popup that greets a level's start: which one is due, in what order,
// when it opens and whether the board stays locked behind it.

#include "meta/tutorials/GameplayViewsManager.h"
#include "../core/storage/StorageFixture.h"
#include "core/economy/FreeGoldConfig.h"
#include "core/navigation/GamePopupView.h"
#include "core/navigation/GameScreen.h"
#include "core/navigation/UINavigation.h"
#include "core/state/Bootstrap.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "core/time/DateTime.h"
#include "engine/Clock.h"
#include "engine/Scene.h"
#include "engine/ui/Graphic.h"
#include "platform/Services.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace Tamarind;
using Gameplay::GameplayViews;
using Gameplay::GameplayViewsManager;

// Stand-ins registered under the real views' ids.
class WordBlocksGameView : public UI::GameView<WordBlocksGameView> {};
class GameplayTutorialView2 : public UI::GamePopupView<GameplayTutorialView2> {};
class ShuffleTutorialView2 : public UI::GamePopupView<ShuffleTutorialView2> {};
class HintTutorialView2 : public UI::GamePopupView<HintTutorialView2> {};
class Hint2TutorialView2 : public UI::GamePopupView<Hint2TutorialView2> {};
class AskRatingView : public UI::GamePopupView<AskRatingView> {};
class LuckyWheelPopupView : public UI::GamePopupView<LuckyWheelPopupView> {};
class HundoRewardedPopupView : public UI::GamePopupView<HundoRewardedPopupView> {};

class GameplayViewsManagerTest : public Testing::StorageFixture {
protected:
    GameplayViewsManagerTest()
    {
        services.Clock = &clock;
        Platform::Services::Install(&services);
        // Marks a new run, which gives the wheel its first reading back; otherwise a test that ran
        // earlier could have spent it.
        FreeGoldConfig::MarkRunStart();
        // The board starts locked, so a test that finds it unlocked knows the manager did it.
        Bootstrap::IsGameplayLocked = true;

        auto& game = scene.Root().AddChild("Game");
        game.Rect().Stretch();
        // The tree is put together switched off and switched on once it is complete, with the
        // close button already handed to the navigation.
        game.SetActive(false);
        game.AddComponent<Bootstrap>();
        nav = &game.AddComponent<UI::UINavigation>();
        manager = &game.AddComponent<GameplayViewsManager>();
        auto& screens = game.AddChild("Screens");
        auto& screen = screens.AddChild("WordBlocksGameView");
        screen.AddComponent<Engine::CanvasGroup>();
        screen.AddComponent<UI::GameScreen>();
        screen.AddComponent<WordBlocksGameView>();
        auto& popups = game.AddChild("Popups");
        AddPopup<GameplayTutorialView2>(popups, "GameplayTutorialView2");
        AddPopup<ShuffleTutorialView2>(popups, "ShuffleTutorialView2");
        AddPopup<HintTutorialView2>(popups, "HintTutorialView2");
        AddPopup<Hint2TutorialView2>(popups, "Hint2TutorialView2");
        AddPopup<AskRatingView>(popups, "AskRatingView");
        AddPopup<LuckyWheelPopupView>(popups, "LuckyWheelPopupView");
        AddPopup<HundoRewardedPopupView>(popups, "HundoRewardedPopupView");
        auto& close = game.AddChild("generalCloseButton");
        close.SetActive(false);
        nav->SetGeneralCloseButtonNode(&close);
        game.SetActive(true);
        // The navigation takes its screens and popups from these two roots, so both must be filled
        // by now. The screen comes next, because the popups open over it.
        nav->Initialize({&screens, &popups});
        nav->ToScreen<WordBlocksGameView>();
        Run(0.1f);
    }
    // The installed pointer leads to a member of this fixture, so it is cleared before that member
    // is destroyed.
    ~GameplayViewsManagerTest() override { Platform::Services::Install(nullptr); }

    template <class T>
    void AddPopup(Engine::Node& root, const std::string& name)
    {
        auto& node = root.AddChild(name);
        // A popup starts switched off, as in the real scene, and has a Content child whose canvas
        // group can be faded.
        node.SetActive(false);
        node.AddChild("Content").AddComponent<Engine::CanvasGroup>();
        node.AddComponent<T>();
    }
    void Run(float seconds)
    {
        // Seconds are rounded to whole frames: 0.03 s becomes 2 frames (1.8 + 0.5, cut) and 0.05 s
        // becomes 3.
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) {
            clock.Advance(std::chrono::microseconds(16667));
            scene.Step(1.0f / 60);
        }
    }
    // The level's start as the game screen makes it; the popup that opened
    // once its wait is over ("" for none).
    std::string Start(int level, float seconds = 1)
    {
        // What the previous start left open is closed and given half a second to go, so its popup
        // cannot be taken for this start's answer.
        nav->CloseAllPopups();
        Run(0.5f);
        // The previous start may have unlocked the board; locking it again makes the check after
        // this start mean something.
        Bootstrap::IsGameplayLocked = true;
        LS::Set(SKe::Level, level);
        manager->ShowGameStartView();
        // The default of one second is longer than the wheel's wait of 0.6 s, so an empty answer
        // means that nothing was due and not that it was still to come.
        Run(seconds);
        return nav->CurrentPopup() ? nav->PopupIds().back() : "";
    }
    // What the wheel records as it shows: its buffer starts now.
    void WheelShown() { LS::Set(SKe::LuckyWheelShowTime, DateTime::LocalNow(clock)); }
    // Takes the four tutorials out of the running, so that the rating prompt, the wheel or the
    // video offer can decide a level's popup.
    void MarkTutorials()
    {
        for (auto m : {Milestone::GameplayTutorialCompleted, Milestone::ShuffleTutorialCompleted,
                       Milestone::HintTutorialCompleted, Milestone::Hint2TutorialCompleted})
            LS::Milestone(m);
    }

    Engine::VirtualClock clock{Engine::WallTime{}};
    Platform::Services services;
    Engine::Scene scene{clock};
    UI::UINavigation* nav = nullptr;
    GameplayViewsManager* manager = nullptr;
};

TEST_F(GameplayViewsManagerTest, TheFirstWordTutorialOpensAtOnceOnALiveBoardAndOnlyUntilItIsMarked)
{
    LS::Set(SKe::Level, 1);
    EXPECT_TRUE(manager->ShowGameStartView());
    // Two frames are too few for the popup to open, although the manager has already said that one
    // is due; the 18 frames that follow are enough.
    Run(0.03f);
    EXPECT_FALSE(nav->IsAnyPopupOpen());
    Run(0.3f);
    EXPECT_EQ(nav->PopupIds(), (std::vector<std::string>{"GameplayTutorialView2"}));
    EXPECT_FALSE(Bootstrap::IsGameplayLocked);

    LS::Milestone(Milestone::GameplayTutorialCompleted); // the tutorial marks it as it shows
    EXPECT_EQ(Start(1), "");
    EXPECT_FALSE(Bootstrap::IsGameplayLocked) << "nothing due: the board unlocks";
}

TEST_F(GameplayViewsManagerTest, ADueButtonTutorialOrRatingPromptKeepsTheBoardLocked)
{
    // With the first tutorial marked and the other three left open, levels 2, 3 and 4 each reach
    // their own button tutorial.
    LS::Milestone(Milestone::GameplayTutorialCompleted);
    struct Case {
        int level;
        const char* popup;
    };
    // The wheel's first reading of the run is not spent on any of these.
    const Case cases[] = {{2, "ShuffleTutorialView2"}, {3, "HintTutorialView2"}, {4, "Hint2TutorialView2"},
                          {12, "AskRatingView"},       {50, "AskRatingView"},    {62, "LuckyWheelPopupView"}};
    // The order counts: level 62 comes last because it uses the wheel's first reading, and the
    // starts after the loop depend on that being gone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(Start(c.level), c.popup);
        EXPECT_TRUE(Bootstrap::IsGameplayLocked);
    }
    // Records a showing at the present moment, so the wheel's buffer is running during the starts
    // below.
    WheelShown();
    // A tutorial never closed is offered again; once marked, the wheel's
    // buffer decides, and it was spent at level 62.
    EXPECT_EQ(Start(2), "ShuffleTutorialView2");
    MarkTutorials();
    EXPECT_EQ(Start(2), "");
    // Level 7 is high enough for the wheel, as a later test shows, so the running buffer alone
    // keeps it away here.
    EXPECT_EQ(Start(7), "");
}

TEST_F(GameplayViewsManagerTest, ALockingPopupHidesTheGeneralCloseUntilItHasOpened)
{
    MarkTutorials();
    LS::Set(SKe::Level, 12);
    manager->ShowGameStartView();
    // Three frames in, the popup is due but not yet open, and a request for the close button is
    // turned down. Six frames later the popup is open, and half a second after that the button
    // shows without being asked for again.
    Run(0.05f);
    nav->SetGeneralCloseButton(true); // a popup asks for it: still refused
    EXPECT_FALSE(nav->IsGeneralCloseShown());
    Run(0.1f);
    EXPECT_EQ(nav->PopupIds(), (std::vector<std::string>{"AskRatingView"}));
    Run(0.5f);
    EXPECT_TRUE(nav->IsGeneralCloseShown());
}

TEST_F(GameplayViewsManagerTest, TheWheelComesAfterItsWaitOrTheVideoOfferWhenNoSpinIsLeft)
{
    MarkTutorials();
    // 30 frames stop short of the 0.6 s wait; the 12 below bring the total to 0.7 s, and the wheel
    // is open.
    EXPECT_EQ(Start(7, 0.5f), "") << "the wheel waits 0.6 s";
    Run(0.2f);
    EXPECT_EQ(nav->PopupIds(), (std::vector<std::string>{"LuckyWheelPopupView"}));
    EXPECT_TRUE(Bootstrap::IsGameplayLocked);
    WheelShown();

    // The wheel was recorded as shown a moment ago, so its buffer would hold back the offer too. A
    // new run restores the first reading, and with the spins used up that reading brings the video
    // offer.
    FreeGoldConfig::MarkRunStart();
    while (FreeGoldConfig::HasSpin()) FreeGoldConfig::IncreaseSpinCount();
    EXPECT_EQ(Start(7), "HundoRewardedPopupView");

    // Below the wheel's level its first reading is spent all the same.
    FreeGoldConfig::MarkRunStart();
    EXPECT_EQ(Start(4), "");
    // The showing recorded above is still recent, and the start at level 4 has used the first
    // reading, so nothing is left to open the wheel at level 7.
    EXPECT_EQ(Start(7), "");
}

TEST_F(GameplayViewsManagerTest, NothingOpensAfterNoPopupsOrOutsideTheCampaign)
{
    // The mode is a static value, so it goes back to the campaign before the starts below;
    // otherwise they would stay empty for the wrong reason.
    Bootstrap::GameMode = GameMode::MultiPlayer;
    EXPECT_EQ(manager->GetToBeShowed(), GameplayViews::None);
    Bootstrap::GameMode = GameMode::SinglePlayer;

    manager->NoPopups();
    // Each of these levels has something to offer in the tests above: the first tutorial, the
    // shuffle tutorial, the rating prompt and the wheel. After NoPopups none opens, and the board
    // must unlock instead of waiting for one.
    for (int level : {1, 2, 12, 7}) {
        EXPECT_EQ(Start(level), "") << level;
        EXPECT_FALSE(Bootstrap::IsGameplayLocked) << level;
    }
}

TEST_F(GameplayViewsManagerTest, APopupMissingFromTheSceneLeavesTheBoardPlayable)
{
    LS::Milestone(Milestone::GameplayTutorialCompleted);
    nav->GetPopup<ShuffleTutorialView2>()->GetNode().Destroy();
    // The destroyed node gets a few frames to leave the tree; the navigation is then initialised
    // again, so its list of popups is read without the shuffle tutorial.
    Run(0.1f);
    auto& popups = *scene.Root().Find("Game")->Find("Popups");
    nav->Initialize({scene.Root().Find("Game")->Find("Screens"), &popups});
    nav->ToScreen<WordBlocksGameView>();
    // The tutorial is still due at level 2, as its milestone is unmarked. If the manager locked
    // the board for it without finding a popup, nothing would ever unlock it.
    EXPECT_EQ(Start(2), "");
    EXPECT_FALSE(Bootstrap::IsGameplayLocked);
}

} // namespace
