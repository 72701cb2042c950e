// The crossword power-ups' rules: the letter-wheel price of 0 keeps the paid
// power-ups going once their stock is gone (unless the gold is negative),
// the wand's pick of five cells that never covers a whole word while it can
// help it, and the shuffle that moves every letter.

#include "gameplay/crossword/powerups/PowerUpDraws.h"
#include "content/crossword/CrosswordPuzzle.h"
#include "core/economy/Wallet.h"
#include "core/state/RunState.h"
#include "core/storage/LocalStorageManager.h"
#include "engine/Clock.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "gameplay/crossword/GameBroker.h"
#include "platform/Preferences.h"
#include "platform/Services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

namespace {

using namespace Tamarind;
using namespace Tamarind::Gameplay;

class NoModeBroker final : public GameBroker {
public:
    void Initialize() override {}
    void SolveWord(const std::string&) override {}
    bool CheckCompleted() override { return false; }
    void CompleteTheGame(bool, bool) override {}
    void ExitTheGame() override {}
};

class PowerUpPriceTest : public ::testing::Test {
protected:
    PowerUpPriceTest()
    {
        LocalStorageManager::SetStore(store.get());
        services.Clock = &clock;
        RunState::Reset();
        Platform::Services::Install(&services);
    }
    ~PowerUpPriceTest() override
    {
        Platform::Services::Install(nullptr);
        LocalStorageManager::SetStore(nullptr);
        RunState::Reset();
    }
    std::unique_ptr<Platform::Preferences> store = Platform::MemoryPreferences();
    Engine::VirtualClock clock{Engine::WallTime{}};
    Platform::Services services;
    Engine::Scene scene{clock};
    Wallet& wallet = scene.Root().AddChild("wallet").AddComponent<Wallet>();
    NoModeBroker& broker = scene.Root().AddChild("broker").AddComponent<NoModeBroker>();
};

TEST_F(PowerUpPriceTest, StockFirstThenFreeUnlessTheGoldIsNegative)
{
    for (auto type : {PowerUpType::Hint, PowerUpType::TargetedHint, PowerUpType::Wand}) {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_EQ(Wallet::PowerUpPrice(type), 0);
        wallet.SetGoldAmount(0);
        Wallet::SetPowerUpAmount(type, 1);
        EXPECT_TRUE(broker.CouldBuy(type));
        EXPECT_EQ(Wallet::PowerUpAmount(type), 0) << "the unit came from the stock";
        EXPECT_TRUE(broker.CouldBuy(type)) << "no stock and no gold: free";
        EXPECT_TRUE(Wallet::CanAffordPowerUp(type));
        EXPECT_EQ(WalletStore::GoldAmount(), 0);
        wallet.SetGoldAmount(-5);
        EXPECT_FALSE(Wallet::CanAffordPowerUp(type));
        EXPECT_FALSE(broker.CouldBuy(type)) << "negative gold: the short-gold offer instead";
        EXPECT_EQ(WalletStore::GoldAmount(), -5);
    }
}

// A row of cells; the puzzle places the words over some of them.
CrosswordPuzzle Puzzle(const std::vector<std::pair<std::string, std::vector<Cell>>>& words)
{
    CrosswordPuzzle puzzle;
    for (auto& [word, cells] : words) {
        puzzle.Lookup.Set(word, cells);
        for (std::size_t i = 0; i < cells.size(); ++i) puzzle.PositionToLetter[cells[i]] = U'A';
    }
    return puzzle;
}

std::vector<Cell> Row(int count)
{
    std::vector<Cell> cells;
    for (int x = 0; x < count; ++x) cells.push_back({x, 0});
    return cells;
}

TEST(PowerUpDrawsTest, TheWandTakesFiveDistinctCellsOrAllThatAreLeft)
{
    for (int count : {0, 1, 4, 5, 12}) {
        SCOPED_TRACE(count);
        auto pick = PowerUpDraws::WandPick(nullptr, Row(count));
        EXPECT_EQ(pick.size(), static_cast<std::size_t>(std::min(count, 5)));
        EXPECT_EQ(std::set<std::size_t>(pick.begin(), pick.end()).size(), pick.size());
    }
}

TEST(PowerUpDrawsTest, TheWandDrawsAgainWhenItWouldSolveAWord)
{
    // Six cells, a word over the first three: many draws of five cover it,
    // but a second or third draw misses it often enough.
    auto cells = Row(6);
    auto puzzle = Puzzle({{"CAT", {{0, 0}, {1, 0}, {2, 0}}}, {"DOG", {{3, 0}, {4, 0}, {5, 0}}}});
    int covered = 0;
    for (int run = 0; run < 300; ++run) {
        std::vector<Cell> drawn;
        for (auto i : PowerUpDraws::WandPick(&puzzle, cells)) drawn.push_back(cells[i]);
        covered += puzzle.ContainsWordSolution(drawn) ? 1 : 0;
    }
    // Five of six cells always cover one of the two words: every draw does,
    // so the third is taken as it is.
    EXPECT_EQ(covered, 300);

    // With one word only, a draw covers it 1 time in 2; three draws in a row 1 in 8.
    auto one = Puzzle({{"CAT", {{0, 0}, {1, 0}, {2, 0}}}});
    covered = 0;
    for (int run = 0; run < 800; ++run) {
        std::vector<Cell> drawn;
        for (auto i : PowerUpDraws::WandPick(&one, cells)) drawn.push_back(cells[i]);
        covered += one.ContainsWordSolution(drawn) ? 1 : 0;
    }
    EXPECT_GT(covered, 40);
    EXPECT_LT(covered, 170) << "without the redraws about 400 of 800 would cover it";
}

TEST(PowerUpDrawsTest, TheShuffleMovesEveryLetterToAnotherLettersPlace)
{
    EXPECT_TRUE(PowerUpDraws::Arrangement({}).empty());
    EXPECT_TRUE(PowerUpDraws::Arrangement({{1, 2}}).empty());
    std::vector<Engine::Vec2> two{{0, 1}, {1, 0}};
    for (int run = 0; run < 20; ++run)
        EXPECT_EQ(PowerUpDraws::Arrangement(two), (std::vector<Engine::Vec2>{{1, 0}, {0, 1}}));
    for (int n = 3; n <= 10; ++n) {
        std::vector<Engine::Vec2> places;
        for (int i = 0; i < n; ++i) places.push_back({static_cast<float>(i), static_cast<float>(i * i)});
        for (int run = 0; run < 50; ++run) {
            auto moved = PowerUpDraws::Arrangement(places);
            ASSERT_EQ(moved.size(), places.size());
            auto sorted = [](std::vector<Engine::Vec2> v) {
                std::sort(v.begin(), v.end(), [](auto a, auto b) { return a.x < b.x; });
                return v;
            };
            EXPECT_EQ(sorted(moved), places) << "the same places, each taken once";
            for (int i = 0; i < n; ++i) EXPECT_NE(moved[i], places[i]) << n << " letters, letter " << i;
        }
    }
}

} // namespace
