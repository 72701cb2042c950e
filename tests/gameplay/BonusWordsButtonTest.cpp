// The jar button and the count badge of the boards' action buttons, in a
// small scene of their own.

#include "gameplay/buttons/BonusWordsButton.h"
#include "../core/storage/StorageFixture.h"
#include "core/economy/BonusCacheService.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/Clock.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/buttons/AmountIndicatorView.h"

#include <chrono>

namespace {

using namespace Tamarind;
using namespace Tamarind::Engine;
using Gameplay::AmountIndicatorView;
using Gameplay::BonusWordsButton;

// The scene is built by hand with the parts the button is wired to: a badge with its label and
// canvas group, a fill image, and the bonus cache service on the root. The constructor fills in
// the button's fields itself; the tests then change state through the button or the badge and let
// time pass with Run.
class BonusWordsButtonTest : public Testing::StorageFixture {
protected:
    BonusWordsButtonTest()
    {
        scene.Root().AddComponent<BonusCacheService>();
        auto& node = scene.Root().AddChild("bonusWordsButton");
        node.AddComponent<Button>();
        node.AddComponent<CanvasGroup>();
        auto& badgeNode = node.AddChild("badge");
        badge = &badgeNode.AddComponent<AmountIndicatorView>();
        badge->canvasGroup = badgeNode.AddComponent<CanvasGroup>().Weak<CanvasGroup>();
        badge->text = badgeNode.AddChild("text").AddComponent<Label>().Weak<Label>();
        auto& fill = node.AddChild("fill").AddComponent<Image>();
        fill.SetType(ImageType::Filled);
        button = &node.AddComponent<BonusWordsButton>();
        // Both badge fields get the same view, so the tests see the result in one place whichever
        // field the button goes through.
        button->amountIndicatior = badge->Weak<AmountIndicatorView>();
        button->amounIndicatorView = badge->Weak<AmountIndicatorView>();
        button->progressImage = fill.Weak<Image>();
        Run(0.1f);
    }
    // The instance pointer is static and outlasts the fixture. It is cleared here, while the scene
    // still exists, so that no later test finds a button whose scene is gone.
    ~BonusWordsButtonTest() override { BonusWordsButton::SetInstance(nullptr); }

    // Turns seconds into whole frames, rounded to the nearest: 1.1 s gives 66. The clock moves
    // before the scene in each frame, so code that reads the clock and code that adds up frame
    // times see nearly the same time pass.
    void Run(float seconds)
    {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) {
            clock.Advance(std::chrono::microseconds(16667));
            scene.Step(1.0f / 60);
        }
    }
    float Alpha() const { return badge->canvasGroup->Alpha(); }
    float Fill() const { return button->progressImage->FillAmount(); }

    // Must stay above the scene, which is built from it; members are destroyed in reverse, so the
    // clock also outlives the scene.
    VirtualClock clock{WallTime{}};
    Scene scene{clock};
    AmountIndicatorView* badge = nullptr;
    BonusWordsButton* button = nullptr;
};

TEST_F(BonusWordsButtonTest, TheCountSwitchesTheButtonOnAndAZeroCountHidesOnlyTheBadge)
{
    // Zero is tried with the button off and then on, since a count that forced either state would
    // still pass one half.
    button->SetEnabled(false);
    button->SetNumberOfBonusWords(0);
    EXPECT_FALSE(button->IsEnabled()); // 0 leaves the state as it was
    EXPECT_EQ(Alpha(), 0);
    button->SetEnabled(true);
    button->SetNumberOfBonusWords(0);
    EXPECT_TRUE(button->IsEnabled());
    EXPECT_EQ(Alpha(), 0);

    button->SetEnabled(false);
    LS::Set(SKe::PiggBankGoldAmount, 4.0f);
    BonusCacheService::Instance()->OnStarted();
    button->SetNumberOfBonusWords(3);
    EXPECT_TRUE(button->IsEnabled());
    EXPECT_TRUE(button->GetNode().ActiveSelf());
    EXPECT_EQ(badge->text->Text(), "3");
    EXPECT_EQ(Alpha(), 1);
    EXPECT_FLOAT_EQ(Fill(), 0.4f); // 4 of the first cap of 10
}

TEST_F(BonusWordsButtonTest, ANewBonusWordPaysTheJarAndFillsTheButtonAfterItsDelay)
{
    // The check after the call means something only if the milestone starts out unset.
    ASSERT_FALSE(LS::HasMilestoneReached(Milestone::FirstBonusWordFound));
    button->SetNumberOfBonusWords(0); // the level's set-up draws the empty jar
    EXPECT_FLOAT_EQ(Fill(), 0);
    button->BonusWordFound(false);
    EXPECT_TRUE(button->IsEnabled());
    EXPECT_TRUE(LS::HasMilestoneReached(Milestone::FirstBonusWordFound));
    EXPECT_FLOAT_EQ(LS::Get(SKe::PiggBankGoldAmount), 1.0f);
    Run(1.1f);
    EXPECT_FLOAT_EQ(Fill(), 0); // still waiting out the delay
    Run(1.0f);
    // The 1 just paid in, over the first cap of 10; by 2.1 s the delay and the filling are both
    // over.
    EXPECT_FLOAT_EQ(Fill(), 0.1f);

    button->UpdateCacheSize(); // after a collection the jar drains
    Run(0.4f);
    EXPECT_GT(Fill(), 0);
    Run(0.5f);
    EXPECT_FLOAT_EQ(Fill(), 0);
}

TEST_F(BonusWordsButtonTest, TheSelectedWordFliesIntoTheButtonAndTheCountFollowsOnArrival)
{
    // With the milestone already reached, this runs as a later bonus word and not as the first.
    LS::Milestone(Milestone::FirstBonusWordFound);
    auto& wordNode = scene.Root().AddChild("selectedWord");
    wordNode.Rect().Place({0.5f, 0.5f}, {400, 100}, {0, -500});
    auto& word = wordNode.AddComponent<Label>();
    word.SetText("MEAT");
    BonusWordsButton::SelectedWordLabel = word.Weak<Label>();
    Gameplay::GameplayHooks::Current().SolvedBonusWords = [] { return 5; };

    button->BonusWordFound(false);
    auto* flying = button->GetNode().Find("flyingWord");
    ASSERT_NE(flying, nullptr);
    EXPECT_EQ(flying->GetComponent<Label>()->Text(), "MEAT");
    // The hook already answers 5, so a badge that updated at take-off would show it here.
    EXPECT_NE(badge->text->Text(), "5");
    Run(0.6f);
    EXPECT_EQ(button->GetNode().Find("flyingWord"), nullptr);
    EXPECT_EQ(badge->text->Text(), "5");

    // An empty label sends nothing.
    word.SetText("");
    button->BonusWordFound(false);
    EXPECT_EQ(button->GetNode().Find("flyingWord"), nullptr);
    // This pointer is static, so it would otherwise carry over into the next test.
    BonusWordsButton::SelectedWordLabel.Reset();
}

TEST_F(BonusWordsButtonTest, AClickRunsTheActionOnlyWhileTheButtonIsOn)
{
    button->SetEnabled(false);
    EXPECT_FALSE(button->GetNode().ActiveSelf());
    button->Execute(); // nothing: no navigation is even asked
    EXPECT_TRUE(errors.empty());
}

TEST_F(BonusWordsButtonTest, ABadgeKeepsAFallingCountUntilUsedAndThenFliesOff)
{
    // A power-up badge only redraws on a rise; Used shows the fall.
    badge->powerUpType = PowerUpTypeBlocks::Hint;
    badge->SetAmount(2);
    EXPECT_EQ(badge->text->Text(), "2");
    badge->SetAmount(1);
    EXPECT_EQ(badge->text->Text(), "2");
    badge->Used();
    EXPECT_EQ(badge->text->Text(), "1");
    // Taken before the flight, so that the rise can be measured and the return compared exactly.
    Vec2 home = badge->GetNode().Rect().AnchoredPosition();

    badge->SetAmount(0);
    badge->Used();
    Run(0.6f + 1.0f);
    EXPECT_LT(Alpha(), 0.05f);
    EXPECT_GT(badge->GetNode().Rect().AnchoredPosition().y, home.y);
    badge->Used(); // hidden already: nothing moves
    // No frame runs before the checks below: a rise from 0 has to restore place, alpha and text at
    // once.
    badge->SetAmount(3);
    EXPECT_EQ(badge->GetNode().Rect().AnchoredPosition().y, home.y);
    EXPECT_EQ(Alpha(), 1);
    EXPECT_EQ(badge->text->Text(), "3");
}

} // namespace
