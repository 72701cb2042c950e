// The mini game played against its timer: the reward, the reveal schedule,
// both ends with their analytics event, the start button's guard, reveals
// with a missing mark, a language without words, and the back action.

#include "MiniGameFixture.h"

#include "content/crossword/CrosswordPuzzle.h"
#include "core/economy/GemConfig.h"
#include "engine/ui/Graphic.h"
#include "gameplay/crossword/mini/MiniGameTimerHintStep.h"

#include <algorithm>
#include <cmath>

namespace MiniGameTest {
namespace {

TEST(MiniGameRewardTest, PaysTheMultiplierPerWheelLetterLessTheRevealedLetters)
{
    struct Case {
        int multiplier, maxWheelLetter, revealed, diminisher, reward;
    };
    const Case cases[] = {
        {25, 3, 2, 15, 70},  // 25 x 4 - 2 x 15
        {25, 3, 0, 15, 100}, // found before any reveal
        {25, 5, 5, 15, 75},  // a six-letter word, one letter short of lost
        {15, 3, 4, 5, 40},   // profile E
        {10, 1, 5, 15, -55}, // below 0: the wallet adds nothing
    };
    // The result is not cut off at zero: the last case gives 10 x 2 - 5 x 15 = -55.
    for (const auto& c : cases)
        EXPECT_EQ(MiniGameBroker::Reward(c.multiplier, c.maxWheelLetter, c.revealed, c.diminisher), c.reward)
            << c.multiplier << " x (1 + " << c.maxWheelLetter << ") - " << c.revealed << " x " << c.diminisher;
}

using MiniGameBrokerTest = MiniGameFixture;

TEST_F(MiniGameBrokerTest, AWordFoundAfterTwoRevealsPaysSeventyInProfileAOnce)
{
    GemConfig::Set(0);
    // The expected numbers rest on this value: it gives the factor 1 + 3 = 4 in the reward, and a
    // five-letter word.
    ASSERT_EQ(LS::Get(SKe::MaxWheelLetter), 3);
    const int gold = WalletStore::GoldAmount();
    Open();
    EXPECT_EQ(MiniGameBroker::MiniGameWord, "PLANT");
    ASSERT_EQ(cells.size(), 5u);
    ASSERT_TRUE(DrawToTheEnd());
    TapStart();
    ASSERT_TRUE(broker->Started());
    // Half a second past the second reveal and well short of the third at 18 s.
    Run(12.5f); // reveals at 6 and 12 s
    ASSERT_EQ(broker->Revealed(), 2);
    // Reading the events also empties the list, so the call after the win returns only what the
    // win recorded.
    Challenges();

    FindTheWord();
    EXPECT_TRUE(Bootstrap::IsLevelFinished);
    EXPECT_TRUE(broker->Won());
    EXPECT_EQ(broker->Reward(), 70);
    auto events = Challenges();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["goldReward"], 70);
    EXPECT_EQ(events[0]["word"], "PLANT");
    EXPECT_EQ(events[0]["duration"], 0);

    // The timer's next step finds the game over: no third reveal, no second end.
    Run(12);
    EXPECT_EQ(broker->Revealed(), 2);
    EXPECT_FALSE(timer->Running());
    EXPECT_TRUE(Challenges().empty());
    // Compared with the amount read before Open, and only after the extra seconds, so a second
    // payment in that time would be caught too.
    EXPECT_EQ(WalletStore::GoldAmount(), gold + 70);
    for (auto* cell : cells) EXPECT_EQ(cell->disappeared, 1);
    EXPECT_TRUE(std::none_of(MiniGameBroker::Gems.begin(), MiniGameBroker::Gems.end(), [](const auto& gem) {
        return static_cast<bool>(gem);
    })) << "every gem flew to the wallet";
}

TEST_F(MiniGameBrokerTest, TheTimerRevealsALetterAtEachFifthOfThirtySecondsAndTheLastOneLoses)
{
    GemConfig::Set(0);
    const int gold = WalletStore::GoldAmount();
    Open();
    ASSERT_TRUE(DrawToTheEnd());
    for (auto* cell : cells) EXPECT_EQ(cell->appeared, 1);
    ASSERT_EQ(timer->Steps.size(), 5u);
    // The positions are noted before play starts, to be compared with the flights once the game is
    // over.
    std::vector<Vec2> marks;
    for (int idx = 1; idx <= 5; ++idx) {
        auto* step = timer->StepWithIdx(idx);
        ASSERT_NE(step, nullptr) << idx;
        // The target is the share of time left, not the share gone: step 1 stands at 0.8, step 4
        // at 0.2 and step 5 at 0.
        EXPECT_FLOAT_EQ(step->TargetPercentage, idx == 5 ? 0 : 1 - idx / 5.0f);
        marks.push_back(step->GetNode().Rect().Position());
    }
    TapStart();
    Challenges();

    std::vector<float> revealedAt;
    float elapsed = 0;
    // The bound lies two seconds beyond the last expected reveal, so a game that never finishes
    // fails the checks below instead of looping forever.
    while (elapsed < 32 && !Bootstrap::IsLevelFinished) {
        const int before = broker->Revealed();
        Step();
        elapsed += Frame;
        // At most one entry is added per frame, so five entries also prove that no two letters
        // were revealed in the same frame.
        if (broker->Revealed() > before) revealedAt.push_back(elapsed);
    }
    ASSERT_EQ(revealedAt.size(), 5u);
    const float expected[] = {6, 12, 18, 24, 30};
    // The tolerance is in frames because a reveal is noticed only after a whole step, and elapsed
    // is a running sum of such steps.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(revealedAt[i], expected[i], 2.5f * Frame) << "reveal " << i + 1;

    // Lost: every cell revealed, nothing paid, the event still carries the formula.
    EXPECT_TRUE(Bootstrap::IsLevelFinished);
    EXPECT_FALSE(broker->Won());
    auto events = Challenges();
    ASSERT_EQ(events.size(), 1u);
    // The formula gives 25 here, yet the wallet check below expects no change: the event's figure
    // is not proof of a payment.
    EXPECT_EQ(events[0]["goldReward"], 100 - 5 * 15);
    // Time for a wrong payment to arrive before the gold is compared.
    Run(3);
    EXPECT_EQ(WalletStore::GoldAmount(), gold);

    // Each letter flew from the mark of its reveal towards the first mark.
    std::vector<std::pair<Vec2, Vec2>> flights;
    for (auto* cell : cells) {
        ASSERT_EQ(cell->flights.size(), 1u);
        flights.push_back(cell->flights[0]);
    }
    // ActedCrosswords holds the cells in the order of their reveal, not of their place in the
    // word, so entry b belongs to mark b. The cast relies on the cells being the fixture's
    // FakeLetterBox.
    for (std::size_t b = 0; b < 5; ++b) {
        const auto& revealed = MiniGameBroker::ActedCrosswords[b];
        ASSERT_TRUE(revealed);
        const auto flight = static_cast<FakeLetterBox*>(revealed.Get())->flights[0];
        EXPECT_EQ(flight.first, marks[b]) << "reveal " << b + 1;
        EXPECT_EQ(flight.second, marks[0]);
    }
}

TEST_F(MiniGameBrokerTest, TheStartButtonTakesNoTapUntilTheDrawingHasShownIt)
{
    Open();
    // Tapped right after Open, before any of the drawing has run.
    TapStart();
    EXPECT_FALSE(broker->Started());
    EXPECT_FALSE(timer->Running());
    ASSERT_TRUE(DrawToTheEnd());
    EXPECT_FALSE(broker->Started()) << "the early tap was not kept for later";
    TapStart();
    EXPECT_TRUE(broker->Started());
    Run(6.2f);
    EXPECT_TRUE(timer->Running());
    EXPECT_EQ(broker->Revealed(), 1);
    TapStart(); // a second tap starts nothing new
    // Play now totals 12.2 s, just past the second mark, so two reveals mean that the second tap
    // neither stopped the timer nor added a reveal.
    Run(6);
    EXPECT_EQ(broker->Revealed(), 2);
}

TEST_F(MiniGameBrokerTest, ARevealWithoutItsMarkStillRevealsFromTheCell)
{
    Open();
    ASSERT_TRUE(DrawToTheEnd());
    // With the steps gone there is no mark to look up, so the flight has to start at the cell's
    // own position.
    timer->Steps.clear();
    // Called directly, without starting the timer. The argument is the share of time gone, the
    // reverse of TargetPercentage: 0.2 is the first fifth of a five-letter word.
    broker->OnPercentageChanged(0.2f);
    ASSERT_EQ(broker->Revealed(), 1);
    auto* revealed = static_cast<FakeLetterBox*>(MiniGameBroker::ActedCrosswords[0].Get());
    ASSERT_EQ(revealed->flights.size(), 1u);
    EXPECT_EQ(revealed->flights[0].first, revealed->GetNode().Rect().Position());
    EXPECT_TRUE(broker->Puzzle()->SolvedPositions.contains(revealed->Position()));
    // Below the next fifth nothing more happens; at the end one more each call.
    broker->OnPercentageChanged(0.39f);
    EXPECT_EQ(broker->Revealed(), 1);
    // The jump from 0.39 to 1 passes several fifths at once but reveals a single letter, so the
    // count is 2 and not 5.
    broker->OnPercentageChanged(1);
    EXPECT_EQ(broker->Revealed(), 2);
}

TEST_F(MiniGameBrokerTest, SixLetterWordsWhenTheWheelHasHadMoreThanFourLetters)
{
    // Set before Open, so that the word chosen for the game follows the new value.
    LS::Set(SKe::MaxWheelLetter, 5);
    Open();
    EXPECT_EQ(MiniGameBroker::MiniGameWord, "GARDEN");
    EXPECT_EQ(cells.size(), 6u);
    // One step per letter: six letters make each step a sixth instead of a fifth.
    EXPECT_FLOAT_EQ(broker->HintStepSize(), 1.0f / 6);
}

TEST_F(MiniGameBrokerTest, ALanguageWithoutWordsRefusesToStart)
{
    // The list is not empty, but its words have two and eleven letters, and the games here are
    // played with five or six.
    Write("EN", "AB\nTOOLONGWORD\n");
    words->Load(Language::EN);
    Open();
    EXPECT_TRUE(broker->Refused());
    EXPECT_EQ(broker->Puzzle(), nullptr);
    EXPECT_TRUE(cells.empty());
    EXPECT_TRUE(MiniGameBroker::Gems.empty());
    EXPECT_TRUE(std::any_of(console.begin(), console.end(),
                            [](const std::string& line) { return line.find("does not start") != std::string::npos; }));
    // Three seconds pass before the tap, so the refusal is not mistaken for a button that has yet
    // to be shown.
    Run(3);
    TapStart();
    EXPECT_FALSE(broker->Started());
    EXPECT_FALSE(timer->Running());
}

TEST_F(MiniGameBrokerTest, BackTakesTheTimerAndTheHeaderAwayAndRecordsAStartedGame)
{
    std::vector<bool> left;
    // The connection is declared after the vector its handler writes to, so it is released first
    // and the handler cannot outlive its target.
    auto connection = MiniGameBroker::GameLeft.ConnectScoped([&left](bool started) { left.push_back(started); });
    Open();
    ASSERT_TRUE(DrawToTheEnd());
    EXPECT_TRUE(header->GetNode().ActiveSelf());
    EXPECT_TRUE(timer->timeContainer->ActiveSelf());
    TapStart();
    Run(1);

    // The gameplay screen's back action.
    timer->Remove();
    header->Disappear();
    broker->ExitTheGame();
    // The timer's container is checked at once, before another frame runs; the header is given a
    // second to go.
    EXPECT_FALSE(timer->timeContainer->ActiveSelf());
    EXPECT_FALSE(timer->Running());
    Run(1);
    EXPECT_FALSE(header->GetNode().ActiveSelf());
    EXPECT_TRUE(MiniGameBroker::Gems.empty());
    // A single entry shows that leaving was announced once, and its value that the game had been
    // started.
    EXPECT_EQ(left, std::vector<bool>{true});
    // With the second played before leaving, this goes well past the first reveal at 6 s, so a
    // timer left running would be noticed.
    Run(10);
    EXPECT_EQ(broker->Revealed(), 0) << "no reveal after leaving";
    EXPECT_TRUE(Challenges().empty()) << "a game left is no challenge played";
}

} // namespace
} // namespace MiniGameTest
