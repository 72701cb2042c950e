// The crossword board's power-up buttons on a board of plain cells: the
// hint and the wand reveal and pay, the wand's five cells only after its
// effect, the targeted hint lights the cells, pays only for the cell
// tapped, and a second press only switches it off.

#include "content/crossword/CrosswordPuzzle.h"
#include "core/common/Common.h"
#include "core/economy/Wallet.h"
#include "core/state/Bootstrap.h"
#include "core/state/RunState.h"
#include "core/storage/LocalStorageManager.h"
#include "engine/Clock.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "gameplay/crossword/GameBroker.h"
#include "gameplay/crossword/LetterBox.h"
#include "gameplay/crossword/LetterBoxManager.h"
#include "gameplay/crossword/powerups/Hint.h"
#include "gameplay/crossword/powerups/TargetedHint.h"
#include "gameplay/crossword/powerups/Wand.h"
#include "platform/Preferences.h"
#include "platform/Services.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

using namespace Tamarind;
using namespace Tamarind::Gameplay;

// Presses the hint, wand and targeted hint buttons against eight stand-alone cells and reads the
// outcome from the cells, the wallet and the gameplay lock. The fixture fills the process-wide
// slots (store, services, current broker), builds broker, manager, wallet and grid under one scene
// root, and then each test makes its button through Button(). Time moves only through Step(), so a
// test can look just before and just after a delayed effect. The broker answers that the game is
// not complete, so play goes on even with all cells found.
class NoModeBroker final : public GameBroker {
public:
    void Initialize() override {}
    void SolveWord(const std::string&) override {}
    bool CheckCompleted() override { return false; }
    void CompleteTheGame(bool, bool) override {}
    void ExitTheGame() override {}
};

// A cell that remembers what it was asked to show.
class PlainCell final : public LetterBox {
public:
    // lit holds the last light state as 0 or 1, while hinted and targeted count calls, so a cell
    // revealed twice would read 2.
    int lit = 0, hinted = 0, targeted = 0;
    bool IsEmpty() const override { return false; }
    void SetIsEmpty(bool) override {}
    bool IsSecret() const override { return false; }
    void SetIsSecret(bool) override {}
    bool IsMoving() const override { return false; }
    void SetIsMoving(bool) override {}
    void DestroySelf() override {}
    void Disappear() override {}
    void DisappearWithAnimation() override {}
    void DisappearBeforeBrillience(float) override {}
    void DisappearBeforeReward() override {}
    void LightOff() override { lit = 0; }
    void LightUp() override { lit = 1; }
    void OnFoundBoxAppear() override {}
    // Marks the cell found at once, with no animation, so Found() is right straight after the call
    // and any delay a test sees comes from the power-up, not from the cell.
    void OnFoundViaHint() override
    {
        ++hinted;
        SetIsFound(true);
    }
    void OnFoundViaTargetedHint() override
    {
        ++targeted;
        SetIsFound(true);
    }
    void OnFoundViaWheel(int) override {}
    void OnNotFoundBoxAppear() override {}
    void OnSecretFound(int) override {}
    void OnSolvedByRival() override {}
    void OnSecretSolvedByRival(int) override {}
    void SetTheme(const std::string&) override {}
    void Duplicate() override {}
    void AnimateWordFound() override {}
    void AnimateLast(float) override {}
    void OnSecretFromProgress() override {}
    void OnFoundViaMiniGame(Engine::Vec2, Engine::Vec2) override {}
};

// Holds the scene by value and plain pointers into it. The pointers own nothing and are good only
// as long as the scene's nodes live.
class CrosswordPowerUpsTest : public ::testing::Test {
protected:
    CrosswordPowerUpsTest()
    {
        LocalStorageManager::SetStore(store.get());
        services.Clock = &clock;
        RunState::Reset();
        Platform::Services::Install(&services);
        auto& root = scene.Root();
        root.Rect().Stretch();
        broker = &root.AddChild("broker").AddComponent<NoModeBroker>();
        manager = &root.AddChild("manager").AddComponent<LetterBoxManager>();
        root.AddChild("wallet").AddComponent<Wallet>();
        // Eight cells in a row, 100 units apart; two words over them.
        auto& grid = root.AddChild("grid");
        grid.Rect().Stretch();
        std::vector<LetterBox*> boxes;
        for (int x = 0; x < 8; ++x) {
            auto& node = grid.AddChild("cell");
            // Cells 90 wide at a spacing of 100 leave gaps of 10, so the centre of one cell can't
            // fall on its neighbour.
            node.Rect().Place({0, 0}, {90, 90}, {100.0f * x + 50, 50});
            auto& cell = node.AddComponent<PlainCell>();
            cell.SetPosition({x, 0});
            // The same cell goes into two lists: cells keeps the concrete type for its counters,
            // boxes the base type that the broker takes.
            cells.push_back(&cell);
            boxes.push_back(&cell);
        }
        // The two words share no cell and together cover all eight, so four found cells can
        // complete a word only if they are exactly one half of the row.
        puzzle.Lookup.Set("ABCD", {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
        puzzle.Lookup.Set("EFGH", {{4, 0}, {5, 0}, {6, 0}, {7, 0}});
        broker->SetLetterBoxViews(boxes);
        manager->SetPuzzle(&puzzle, broker);
        Bootstrap::CurrentBroker = broker;
        scene.Root().AddChild("bootstrap").AddComponent<Bootstrap>(); // hosts the input's unlock
        buttons = &root.AddChild("buttons");
        buttons->Rect().Stretch();
        Step();
    }
    ~CrosswordPowerUpsTest() override
    {
        // The body runs before the members are destroyed, so the global slots are emptied while
        // broker, services and store still exist. Otherwise the next test would start with
        // pointers to dead objects.
        Bootstrap::CurrentBroker = nullptr;
        Platform::Services::Install(nullptr);
        LocalStorageManager::SetStore(nullptr);
        RunState::Reset();
    }
    // Runs whole frames until the time is used up: the default gives exactly one, 1.4 s about 84.
    // The clock moves before the scene in each frame, and 16667 microseconds is 1/60 s rounded, so
    // both measures of time stay together.
    void Step(float seconds = 1.0f / 60)
    {
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            clock.Advance(std::chrono::microseconds(16667));
            scene.Step(1.0f / 60);
        }
    }
    int Found() const
    {
        int n = 0;
        for (auto* cell : cells) n += cell->IsFound() ? 1 : 0;
        return n;
    }
    // T needs a static Create taking the parent node, and SetEnabled. A frame runs between the two
    // calls, and the button is enabled explicitly so that Execute() is not refused for that
    // reason.
    template <class T>
    T& Button()
    {
        auto& button = T::Create(*buttons);
        Step();
        button.SetEnabled(true);
        return button;
    }

    std::unique_ptr<Platform::Preferences> store = Platform::MemoryPreferences();
    // Must be declared before scene, which is built from it; members are destroyed in reverse, so
    // the clock also outlives the scene.
    Engine::VirtualClock clock{Engine::WallTime{}};
    Platform::Services services;
    Engine::Scene scene{clock};
    NoModeBroker* broker = nullptr;
    LetterBoxManager* manager = nullptr;
    CrosswordPuzzle puzzle;
    std::vector<PlainCell*> cells;
    Engine::Node* buttons = nullptr;
};

// Counts found cells rather than naming them, so the result doesn't depend on which cell the hint
// picks.
TEST_F(CrosswordPowerUpsTest, TheHintRevealsOneCellFromTheStockThenFreeButNotOnNegativeGold)
{
    auto& hint = Button<Hint>();
    Wallet::SetPowerUpAmount(PowerUpType::Hint, 1);
    hint.Execute();
    EXPECT_EQ(Found(), 1);
    EXPECT_EQ(Wallet::PowerUpAmount(PowerUpType::Hint), 0);
    hint.Execute();
    EXPECT_EQ(Found(), 2) << "free once the stock is gone";
    // It takes a balance below zero to stop the hint; having no stock left did not.
    Wallet::Instance()->SetGoldAmount(-1);
    hint.Execute();
    EXPECT_EQ(Found(), 2) << "negative gold: nothing revealed";
}

TEST_F(CrosswordPowerUpsTest, TheWandRevealsFiveCellsAfterItsEffectAndLocksUntilThen)
{
    auto& wand = Button<Wand>();
    // The third draw is taken whatever it covers, so the cells are drawn
    // from a seed whose draws miss both words (the redraws are
    // PowerUpDrawsTest's).
    Common::Random().Seed(1);
    wand.Execute();
    EXPECT_TRUE(Bootstrap::IsGameplayLocked);
    EXPECT_TRUE(wand.Animating());
    Step(1.4f);
    EXPECT_EQ(Found(), 0) << "nothing before 1.5 s";
    // Pressed 1.4 s into the first effect. If this started a second one, more than five cells
    // could be revealed and the lock would last longer than checked below.
    wand.Execute();
    Step(0.2f);
    EXPECT_EQ(Found(), 5) << "a press during the effect does nothing";
    // Five cells miss both words only when they split 3 and 2 over the halves. A split of 4 and 1
    // covers a word, which is 8 of the 56 possible picks.
    EXPECT_FALSE(puzzle.ContainsWordSolution([&] {
        std::vector<Cell> found;
        for (auto* cell : cells)
            if (cell->IsFound()) found.push_back(cell->Position());
        return found;
    }()))
        << "five of eight cells that miss both words";
    Step(0.8f);
    EXPECT_FALSE(wand.Animating());
    EXPECT_FALSE(Bootstrap::IsGameplayLocked);
    wand.Execute();
    // The second run begins with 8 - 5 = 3 hidden cells, fewer than a full pick, and has to finish
    // with those.
    Step(2.1f);
    EXPECT_EQ(Found(), 8) << "three left: all three";
}

TEST_F(CrosswordPowerUpsTest, TheTargetedHintPaysForTheTappedCellOnlyAndASecondPressSwitchesItOff)
{
    auto& target = Button<TargetedHint>();
    Wallet::SetPowerUpAmount(PowerUpType::TargetedHint, 2);
    target.Execute();
    EXPECT_TRUE(target.IsOn());
    for (auto* cell : cells) EXPECT_EQ(cell->lit, 1);
    EXPECT_EQ(Wallet::PowerUpAmount(PowerUpType::TargetedHint), 2) << "paid on the tap, not the press";

    // A release too soon is the press's own; then one outside every cell ends it unpaid.
    target.Released(cells[2]->GetNode().Rect().WorldBounds().Center());
    EXPECT_TRUE(target.IsOn());
    Step(0.2f);
    // The row ends near x = 800, so this point hits no cell. The hint goes off, the lights go out
    // and the stock stays at 2.
    target.Released({5000, 5000});
    EXPECT_FALSE(target.IsOn());
    EXPECT_EQ(Found(), 0);
    EXPECT_EQ(Wallet::PowerUpAmount(PowerUpType::TargetedHint), 2);
    for (auto* cell : cells) EXPECT_EQ(cell->lit, 0);

    // A second press only switches it off.
    target.Execute();
    target.Execute();
    EXPECT_FALSE(target.IsOn());
    EXPECT_EQ(Wallet::PowerUpAmount(PowerUpType::TargetedHint), 2);

    // A tap on a lit cell reveals that cell and pays for it.
    target.Execute();
    // Without this wait the release would count as the press's own, as the first one above did,
    // and nothing would be revealed.
    Step(0.2f);
    target.Released(cells[2]->GetNode().Rect().WorldBounds().Center());
    EXPECT_EQ(cells[2]->targeted, 1);
    EXPECT_EQ(Found(), 1);
    // The stock goes from 2 to 1 here for the first time, after three presses that were cancelled
    // or only switched the hint off.
    EXPECT_EQ(Wallet::PowerUpAmount(PowerUpType::TargetedHint), 1);
    EXPECT_FALSE(target.IsOn());
}

} // namespace
