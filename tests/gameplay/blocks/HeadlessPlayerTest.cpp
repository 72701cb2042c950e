// Every built-in level can be finished: a player that knows the level's words
// looks for each on the board as a straight run of tiles, plays it through
// the game service, and goes on until the level ends. Halfway through some
// levels it leaves and comes back, and must find the same board; in others it
// takes hints and shuffles the board on the way.
//
// ./check plays a sample of each offered language; TAMARIND_ALL_LEVELS=1
// plays all of them. Reads the build's resources (TAMARIND_TEST_RESOURCES
// elsewhere); skipped when the content has not been built.

#include "../GameplayFixture.h"
#include "core/common/Common.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>

namespace GameplayTest {
namespace {

constexpr int BuiltInLevels = 2000;
constexpr int SampledLevels = 100;

// Where the word reads in a straight line, in either direction, or nothing.
std::vector<GridPosition> FindRun(const BoardData& board, const std::u32string& word)
{
    const int n = static_cast<int>(word.size());
    const GridPosition steps[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    for (int row = 0; row < board.Rows; ++row)
        for (int col = 0; col < board.Cols; ++col)
            for (auto step : steps) {
                std::vector<GridPosition> cells;
                for (int i = 0; i < n; ++i) {
                    const GridPosition p{row + step.row * i, col + step.col * i};
                    if (p.row < 0 || p.col < 0 || p.row >= board.Rows || p.col >= board.Cols ||
                        board.Board[p.row][p.col] != word[i])
                        break;
                    cells.push_back(p);
                }
                if (static_cast<int>(cells.size()) == n) return cells;
            }
    return {};
}

class HeadlessPlayerTest : public ServiceFixture {
protected:
    // Plays the level to its end; false with a failure when it cannot.
    void Play(int number, bool comeBack, bool helped)
    {
        auto data = AllWordsStorage::FindLevelData(number);
        ASSERT_TRUE(data) << "level " << number;
        const BlocksLevelData level(number, *data);
        service->SetupGame(level, std::nullopt);
        bool finished = false;
        WordBlocksGameService::OnLevelComplete.Connect([&] { finished = true; });
        for (int moves = 0; !finished; ++moves) {
            ASSERT_LT(moves, 2 * static_cast<int>(level.Words().size())) << "level " << number << " does not end";
            const auto& save = service->ActiveLevelSaveData();
            ASSERT_TRUE(save.boardData) << "level " << number;
            std::vector<GridPosition> cells;
            std::string played;
            for (const auto& word : level.Words()) {
                if (LevelSaveData::Contains(save.foundLevelWords, word)) continue;
                cells = FindRun(*save.boardData, Engine::DecodeUtf8(word));
                played = word;
                if (!cells.empty()) break;
            }
            ASSERT_FALSE(cells.empty()) << "level " << number << ": no remaining word reads on the board";
            ASSERT_EQ(service->OnGridHandlerWordSelected(played, cells), WordBlocksGameService::Verdict::LevelWord)
                << "level " << number << " " << played;
            if (helped && moves == 0 && !finished) {
                ASSERT_TRUE(service->ShowLetterHint()) << "level " << number;
                ASSERT_TRUE(service->ShowTileHint()) << "level " << number;
                ASSERT_TRUE(service->ShuffleBoard()) << "level " << number;
                ASSERT_EQ(LS::Get(SKe::SinglePlayerProgress), service->ActiveLevelSaveData());
            }
            if (comeBack && moves == 0 && !finished) {
                const auto before = service->ActiveLevelSaveData();
                ASSERT_EQ(LS::Get(SKe::SinglePlayerProgress), before);
                service->Clear();
                service->SetupGame(level, LS::Get(SKe::SinglePlayerProgress));
                ASSERT_EQ(service->ActiveLevelSaveData(), before) << "level " << number << " came back changed";
            }
        }
        WordBlocksGameService::OnLevelComplete.Clear();
        EXPECT_FALSE(LS::Get(SKe::SinglePlayerProgress)) << "level " << number;
    }
};

TEST_F(HeadlessPlayerTest, EveryBuiltInLevelCanBeFinished)
{
    const char* folder = std::getenv("TAMARIND_TEST_RESOURCES");
    const std::filesystem::path root = folder ? folder : TAMARIND_RESOURCES;
    if (!std::filesystem::exists(root / "BlocksWordsData/EN/all_words.txt"))
        GTEST_SKIP() << "no word data under " << root;
    Engine::Assets::SetRoot(root);
    const bool all = std::getenv("TAMARIND_ALL_LEVELS") != nullptr;
    std::mt19937 random(7);
    Common::Random().Seed(11);
    int played = 0;
    for (int l = 0; l < LanguageCount; ++l) {
        const auto language = static_cast<Language>(l);
        if (!IsOffered(language)) continue;
        SCOPED_TRACE(std::string(LanguageName(language)));
        AS::Language = language;
        AllWordsStorage::LoadLanguage(language);
        std::set<int> levels = {1, 2, 3, 4, 5, BuiltInLevels};
        while (!all && static_cast<int>(levels.size()) < SampledLevels) levels.insert(1 + random() % BuiltInLevels);
        for (int n = 1; all && n <= BuiltInLevels; ++n) levels.insert(n);
        for (int n : levels) {
            Play(n, n % 7 == 1, n % 3 == 0);
            if (HasFatalFailure()) return;
            ++played;
        }
    }
    EXPECT_GT(played, 0);
}

} // namespace
} // namespace GameplayTest
