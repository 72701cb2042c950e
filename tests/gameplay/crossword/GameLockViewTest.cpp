// The lock overlay's countdown: each number once, its sound only when it
// falls and half a second after the last, the start word once after a
// number, and a clean state whenever the overlay is switched off.

#include "ScreenFixture.h"

#include "core/localisation/TextLocalisation.h"
#include "core/state/Bootstrap.h"
#include "engine/ui/Label.h"
#include "gameplay/crossword/GameLockView.h"

#include <gtest/gtest.h>

namespace {

using namespace Tamarind;
using Gameplay::GameLockView;
using Strings = std::vector<std::string>;

// Feeds numbers to the lock overlay and checks the shown text, the list of numbers shown and the
// sounds played. The constructor hard-locks the overlay first, so each test starts locked, with
// the loading animation up and no number yet. Sounds gather between calls of TakeSounds(), so a
// test drops the ones it doesn't want to count before the step it checks.
class GameLockViewTest : public Testing::ScreenFixture {
protected:
    GameLockViewTest()
    {
        Run(0.1f);
        lock.HardLock(true);
        Run(0.1f);
    }
    // The instance is static and would otherwise still point at this overlay after the scene is
    // gone.
    ~GameLockViewTest() override { GameLockView::SetInstance(nullptr); }

    std::string Text() const { return lock.countDownText->PlainText(); }
    // The box is the label's parent. Asking for the state in the hierarchy also gives false when
    // the overlay above it is off.
    bool BoxShown() const { return lock.countDownText->GetNode().Parent()->ActiveInHierarchy(); }

    GameLockView& lock = GameLockView::Create(scene.Root());
};

TEST_F(GameLockViewTest, HardLockLocksInputAndShowsTheLoadingAnimationUntilTheFirstNumber)
{
    EXPECT_TRUE(lock.GetNode().ActiveSelf());
    EXPECT_TRUE(Bootstrap::IsGameplayLocked);
    EXPECT_TRUE(lock.loadingAnimation->ActiveSelf());
    EXPECT_FALSE(BoxShown());
    lock.Count(3);
    EXPECT_FALSE(lock.loadingAnimation->ActiveSelf());
    EXPECT_TRUE(BoxShown());
    EXPECT_EQ(Text(), "3");
}

TEST_F(GameLockViewTest, EachNumberShowsOnceAndSoundsWhenItFallsHalfASecondApart)
{
    // The second 3 is a repeat and the third comes after 2, so neither shows nor sounds. The 0.6 s
    // runs keep the half-second rule out of the way.
    for (int n : {3, 3, 2, 3, 1}) {
        lock.Count(n);
        Run(0.6f);
    }
    EXPECT_EQ(lock.Shown(), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(Text(), "1");
    EXPECT_EQ(TakeSounds(), (Strings{"NewCountdown", "NewCountdown", "NewCountdown"}));
    lock.Count(0);
    lock.Count(-2);
    EXPECT_EQ(lock.CountDown(), 1);
}

TEST_F(GameLockViewTest, NumbersCloserThanHalfASecondShowWithoutTheirSound)
{
    lock.Count(3);
    Run(0.2f);
    lock.Count(2);
    Run(0.4f);
    // The gap is measured from the last sound, not the last number: 2 comes 0.2 s after the sound
    // of 3 and is silent, 1 comes 0.6 s after it and sounds, though only 0.4 s after 2.
    lock.Count(1);
    EXPECT_EQ(Text(), "1");
    EXPECT_EQ(TakeSounds(), (Strings{"NewCountdown", "NewCountdown"}));
}

TEST_F(GameLockViewTest, ACountdownJoinedLateStartsAtItsNumberWithSound)
{
    lock.Count(2);
    Run(0.6f);
    lock.Count(1);
    EXPECT_EQ(lock.Shown(), (std::vector<int>{2, 1}));
    EXPECT_EQ(TakeSounds(), (Strings{"NewCountdown", "NewCountdown"}));
}

TEST_F(GameLockViewTest, TheStartWordShowsOnceAndOnlyAfterANumber)
{
    if (!HasResources()) GTEST_SKIP() << "no texts under " << resources;
    lock.Go();
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_FALSE(BoxShown());
    lock.Count(1);
    // Drops the sound of the number 1, so that the start word's sound stands alone below.
    TakeSounds();
    lock.Go();
    const auto go = TextLocalisation::Text(TextNames::ingame173);
    EXPECT_EQ(Text(), go);
    EXPECT_EQ(TakeSounds(), Strings{"NewCountdownGO"});
    lock.Go();
    lock.Count(1);
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_EQ(Text(), go);
}

TEST_F(GameLockViewTest, SwitchingTheOverlayOffClearsTheCountdownForTheNextMatch)
{
    lock.Count(3);
    // Leaves the count at 2. Were that kept, the 3 further down would be a rise and be ignored.
    lock.Count(2);
    lock.Stop();
    Run(0.1f);
    EXPECT_TRUE(lock.Shown().empty());
    EXPECT_EQ(lock.CountDown(), 0);
    lock.Lock();
    Run(1);
    TakeSounds();
    lock.Count(3);
    EXPECT_EQ(Text(), "3");
    EXPECT_EQ(TakeSounds(), Strings{"NewCountdown"}) << "the sound rule starts over too";

    lock.Unlock();
    EXPECT_FALSE(lock.GetNode().ActiveSelf());
    // The overlay goes off at once, but the input lock is read only after some frames have run.
    Run(0.3f);
    EXPECT_FALSE(Bootstrap::IsGameplayLocked);
}

} // namespace
