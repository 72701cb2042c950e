// A word's outcome on the crossword board (cells, label, sound), the match's
// reveals with the input they must survive, and the last-word hint.

#include "ScreenFixture.h"

#include "core/state/Bootstrap.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/ui/Label.h"
#include "gameplay/crossword/GameBroker.h"
#include "gameplay/crossword/SelectedWordView.h"
#include "gameplay/crossword/SolutionManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Tamarind;
using Gameplay::SolutionManager;
using Strings = std::vector<std::string>;

class NoModeBroker final : public Gameplay::GameBroker {
public:
    void Initialize() override {}
    void SolveWord(const std::string&) override {}
    bool CheckCompleted() override { return false; }
    void CompleteTheGame(bool, bool) override {}
    void ExitTheGame() override {}
};

class SolutionManagerTest : public Testing::ScreenFixture {
protected:
    SolutionManagerTest()
    {
        // Level 1 plays no last-word hint, so the tests start on level 2, where the hint can be
        // seen.
        LS::Set(SKe::Level, 2);
        auto& board = scene.Root().AddChild("board");
        broker.SetLetterBoxViews(Cells(board, puzzle));
        Bootstrap::CurrentBroker = &broker;
        auto& labelNode = scene.Root().AddChild("selectedWordView");
        auto& label = labelNode.AddComponent<Gameplay::SelectedWordView>();
        // The label gets its text node by hand, as the fixture builds the view from bare nodes.
        label.text = labelNode.AddChild("text").AddComponent<Engine::Label>().Weak<Engine::Label>();
        solutions.selectedWordView = label.Weak<Gameplay::SelectedWordView>();
        // Lets the new nodes start, then the sounds of that start are dropped so each test begins
        // with an empty record.
        Run(0.1f);
        TakeSounds();
    }
    // The static pointer refers to a broker in this fixture's scene, so it is cleared before the
    // scene goes.
    ~SolutionManagerTest() override { Bootstrap::CurrentBroker = nullptr; }

    // Spells the word on the label, as the drag does, and releases it.
    SolveWordResult Type(const std::string& word)
    {
        solutions.selectedWordView->SetWord(word);
        return solutions.SolveTheWord(puzzle, word);
    }
    // The label still shows the word while it shakes; a dismissed one is empty at once.
    bool LabelShowsWord() const { return !solutions.selectedWordView->Text()->PlainText().empty(); }

    // The cells keep the address of this member, so a test that wants a fresh board assigns to it
    // and the cells see the new puzzle.
    CrosswordPuzzle puzzle = SmallPuzzle();
    NoModeBroker& broker = scene.Root().AddChild("broker").AddComponent<NoModeBroker>();
    SolutionManager& solutions = scene.Root().AddChild("solutions").AddComponent<SolutionManager>();
};

TEST_F(SolutionManagerTest, EachResultPlaysItsCellsLabelAndSound)
{
    LS::Set(SKe::Level, 1); // no last-word hint in the way
    enum Label { Found, Shakes, Vanishes };
    struct Case {
        std::string word;
        SolveWordResult result;
        const char* sound;
        Label label;
        Strings cells;
    };
    // The order matters, since all cases share one puzzle: the second CAT is a duplicate only
    // because the first was added, and likewise for POT.
    const std::vector<Case> cases = {
        {"CAT", SolveWordResult::Added, "Positive0", Found, {"0-0 Wheel(0)", "1-0 Wheel(1)", "2-0 Wheel(2)"}},
        {"CAT", SolveWordResult::Duplicate, "Error4", Shakes, {"0-0 Duplicate", "1-0 Duplicate", "2-0 Duplicate"}},
        {"TAC", SolveWordResult::NotExist, "Error2", Shakes, {}},
        // Two letters that miss only vanish, and still count and sound as a miss.
        {"TA", SolveWordResult::NotExist, "Error2", Vanishes, {}},
        {"POT", SolveWordResult::Bonusword, "Positive2", Shakes, {}},
        {"POT", SolveWordResult::BonuswordDuplicate, "Error4", Shakes, {}},
        {"AT", SolveWordResult::Bonusword, "Positive2", Vanishes, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(Type(c.word), c.result);
        // A found word's label is not checked here, because only a miss or a bonus word decides
        // between shaking and vanishing. Three letters shake and two vanish.
        if (c.label != Found) EXPECT_EQ(LabelShowsWord(), c.label == Shakes);
        EXPECT_EQ(TakeSounds(), Strings{c.sound});
        EXPECT_EQ(TakeCalls(), c.cells);
        // A second lets the label finish its animation before the next word is set on it.
        Run(1);
    }
    EXPECT_TRUE(puzzle.IsSolved("CAT"));
    EXPECT_EQ(puzzle.SolvedBonusWords, (Strings{"POT", "AT"}));
}

TEST_F(SolutionManagerTest, ANewWordRaisesWordFoundAndAMissDoesNot)
{
    int found = 0;
    // The connection is scoped, so the lambda with its reference to the local counter is dropped
    // when the test ends.
    auto connection = SolutionManager::WordFound.ConnectScoped([&] { ++found; });
    Type("TAC");
    // A bonus word is new too, yet it does not raise the signal; only a word placed on the grid
    // does.
    Type("POT");
    EXPECT_EQ(found, 0);
    Type("TOP");
    EXPECT_EQ(found, 1);
}

TEST_F(SolutionManagerTest, TheLastWordIsHintedFourSecondsLaterOnceCellByCellAlongX)
{
    // With CAT found, TOP is the only grid word left, which starts the wait.
    Type("CAT");
    TakeCalls();
    Run(3.9f);
    EXPECT_TRUE(TakeCalls().empty());
    // Brings the total to 4.1 s, just past the four-second wait, with room for the 0.10 s delay to
    // be passed as an argument.
    Run(0.2f);
    // TOP's cells, its revealed T included, ordered by x and then y.
    EXPECT_EQ(TakeCalls(), (Strings{"2-0 Last(0.00)", "2-1 Last(0.05)", "2-2 Last(0.10)"}));
    Type("POT");
    Run(5);
    EXPECT_TRUE(TakeCalls().empty()) << "the hint plays once a game";

    solutions.Restart();
    // The puzzle was not reset, so TOP is still the last word. A miss is enough to start the wait
    // after a restart.
    Type("TAC");
    Run(4.2f);
    EXPECT_EQ(TakeCalls().size(), 3u) << "a new game hints again";
}

TEST_F(SolutionManagerTest, TheHintWaitsForNothingOnceTheLastWordIsFoundOrOnTheFirstLevel)
{
    Type("CAT");
    Run(2);
    Type("TOP");
    TakeCalls();
    // The total since CAT is 5 s, past the moment the hint would have played, so finding TOP must
    // have cancelled it.
    Run(3);
    EXPECT_TRUE(TakeCalls().empty());

    LS::Set(SKe::Level, 1);
    // The board is fresh again, so level 1 is the only reason left for the hint to stay away.
    puzzle = SmallPuzzle();
    solutions.Restart();
    Type("CAT");
    TakeCalls();
    Run(5);
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(SolutionManagerTest, MatchRevealsCountOnlyNewCellsAndPlayWhoseTheyAre)
{
    EXPECT_EQ(solutions.SolvePositionInMatch(puzzle, {2, 0}, true), 1);
    EXPECT_EQ(TakeCalls(), Strings{"2-0 Hint"});
    // The cell was already revealed, so it counts 0, but the rival's animation still plays on it.
    EXPECT_EQ(solutions.SolvePositionInMatch(puzzle, {2, 0}, false), 0);
    EXPECT_EQ(TakeCalls(), Strings{"2-0 Rival"});
    EXPECT_EQ(solutions.SolvePositionInMatch(puzzle, {0, 2}, true), 0) << "a blank cell";
    EXPECT_TRUE(TakeCalls().empty());

    // The T at (2, 0) was revealed above, so three cells play and only two are new. CAT below
    // meets the same T and also counts two.
    EXPECT_EQ(solutions.SolveWordInMatch(puzzle, "TOP", false), 2);
    EXPECT_EQ(TakeCalls(), (Strings{"2-0 Rival", "2-1 Rival", "2-2 Rival"}));
    EXPECT_EQ(solutions.SolveWordInMatch(puzzle, "CAT", true), 2);
    EXPECT_EQ(TakeCalls(), (Strings{"0-0 Wheel(0)", "1-0 Wheel(1)", "2-0 Wheel(2)"}));
    EXPECT_EQ(solutions.SolveWordInMatch(puzzle, "CAT", false), 0);
    EXPECT_TRUE(TakeSounds().empty()) << "the match keeps its own sounds";
    // POT and AT were never found, so completion depends on the grid words alone.
    EXPECT_TRUE(puzzle.IsPuzzleCompleted());
}

TEST_F(SolutionManagerTest, AMatchRecordOfAnUnplacedWordOrACellOffTheGridIsIgnoredWithALogLine)
{
    std::vector<std::string> warnings;
    const int listener = Engine::Log::AddListener([&](Engine::LogLevel level, std::string_view text) {
        if (level == Engine::LogLevel::Warning) warnings.emplace_back(text);
    });
    EXPECT_EQ(solutions.SolveWordInMatch(puzzle, "POT", true), 0); // a bonus word has no cells
    EXPECT_EQ(solutions.SolveWordInMatch(puzzle, "ZEBRA", false), 0);
    // Covers a step past the right edge, a negative column, a step past the bottom, and values far
    // outside the grid.
    for (Cell cell : {Cell{3, 0}, Cell{-1, 1}, Cell{0, 3}, Cell{100000, -100000}})
        EXPECT_EQ(solutions.SolvePositionInMatch(puzzle, cell, true), 0);
    Engine::Log::RemoveListener(listener);
    // One line for each ignored record: two words and four cells.
    EXPECT_EQ(warnings.size(), 6u);
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_EQ(puzzle.SolvedPositionCount(), 0);
}

} // namespace
