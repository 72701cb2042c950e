// The crossword board in single-player mode, played through the driver: the
// stored level's cells and wheel letters as the look shows them, words
// dragged over the wheel, a wrong word, a bonus word, the board's removal
// and the level-complete popup, the board brought back after a quit, and a
// sample of levels finished in every offered language (all of them with
// TAMARIND_ALL_LEVELS=1).

#include "CrosswordPlayer.h"

#include "content/crossword/CrosswordPuzzle.h"
#include "content/crossword/LevelLoader.h"
#include "core/state/Bootstrap.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/ui/RichText.h"
#include "gameplay/crossword/reports/ReportData.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <set>
#include <vector>

using namespace Tamarind;
using Scenarios::CrosswordPlayer;
using Scenarios::Harness;
using json = nlohmann::json;

namespace {

// The highest level number a run may use; levels count from 1.
constexpr int BuiltInLevels = 2000;
constexpr int SampledLevels = 1;

// An exact match against the elements of a json array, such as the log's sounds or the look's
// popups; a part of a name does not count.
bool Contains(const json& list, const std::string& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Walks through the first launch's language choice; the last wait covers the start that follows
// the confirmation.
void ChooseEnglish(Harness& game)
{
    game.Wait(1.2);
    game.Tap("EN");
    game.Wait(0.6);
    game.Tap("confirmButton");
    game.Wait(4);
}

// Three wheel letters that spell nothing the level knows.
std::optional<std::string> WrongWord(const CrosswordPuzzle& puzzle)
{
    // A sorted copy, as next_permutation visits every order only when it starts from the lowest;
    // the puzzle's own letters keep their order. With A, B, C, D the first candidates are ABC, ABD
    // and ACB. Orders that differ only behind the third letter repeat a candidate, which costs
    // time but does no harm.
    auto letters = puzzle.Letters;
    std::sort(letters.begin(), letters.end());
    do {
        const auto word = Engine::EncodeUtf8(letters.substr(0, 3));
        const auto all = puzzle.AllWords();
        const auto& bonus = puzzle.AllBonusWords();
        if (std::find(all.begin(), all.end(), word) == all.end() &&
            std::find(bonus.begin(), bonus.end(), word) == bonus.end())
            return word;
    } while (std::next_permutation(letters.begin(), letters.end()));
    // Reached when every three-letter choice is a word or a bonus word; callers have to test for
    // it.
    return std::nullopt;
}

// Counts letter cells alone, revealed or not; the gaps of the grid are EmptyLetterBox nodes.
std::size_t CellCount(const json& look) { return CrosswordPlayer::WithType(look, "DefaultLetterBox").size(); }

} // namespace

TEST(CrosswordBoardScenario, TheStoredLevelPlaysFromItsFirstCellToTheLevelComplete)
{
    Harness game("crossword-first-level");
    ChooseEnglish(game);
    CrosswordPlayer player(game);
    player.Open();
    auto look = game.Look();
    ASSERT_EQ(look["screen"], "GameplayView");
    auto* puzzle = Bootstrap::Puzzle;
    ASSERT_NE(puzzle, nullptr);
    ASSERT_NE(Bootstrap::CurrentBroker, nullptr);

    // One cell a grid position, a letter cell on the crossword; one wheel
    // letter a seed letter.
    const auto cells = CellCount(look);
    EXPECT_EQ(cells, static_cast<std::size_t>(puzzle->PositionCount()));
    // Letter cells and gaps together fill the whole rectangle: a grid of 5 by 4 has to show 20
    // boxes.
    EXPECT_EQ(cells + CrosswordPlayer::WithType(look, "EmptyLetterBox").size(),
              static_cast<std::size_t>(puzzle->Dimensions.X * puzzle->Dimensions.Y));
    auto wheel = player.Wheel();
    std::u32string shown;
    for (const auto& letter : wheel) shown += letter.letter;
    // A copy again, since sorting the puzzle's letters in place would change the level under test.
    // Both sides are sorted because the wheel may show the letters in another order, and repeated
    // letters still have to match in number.
    auto seed = puzzle->Letters;
    std::sort(shown.begin(), shown.end());
    std::sort(seed.begin(), seed.end());
    EXPECT_EQ(shown, seed);

    // A wrong word shakes the label and changes nothing.
    const auto wrong = WrongWord(*puzzle);
    ASSERT_TRUE(wrong);
    game.Do({{"do", "log"}});
    ASSERT_TRUE(player.Drag(*wrong, 0.1));
    EXPECT_TRUE(Contains(game.Do({{"do", "log"}})["sounds"], "Error2"));
    EXPECT_EQ(puzzle->SolvedPositionCount(), 0);
    game.Wait(1);

    // Every word, then the board leaves cell by cell and the popup opens.
    EXPECT_EQ(player.PlayToTheEnd(0.2), static_cast<int>(puzzle->AllWords().size()));
    EXPECT_TRUE(Bootstrap::IsLevelFinished);
    // The level's words are what a report from the level's end offers.
    const auto all = puzzle->AllWords();
    EXPECT_EQ(Gameplay::ReportData::SolvedWords, std::set<std::string>(all.begin(), all.end()));
    std::vector<std::size_t> counts;
    // Thirty looks 0.1 s apart follow the removal for about three seconds. The count is taken
    // before each wait, so the first one still sees the full board.
    for (int i = 0; i < 30; ++i) {
        counts.push_back(CellCount(game.Look()));
        game.Wait(0.1);
    }
    EXPECT_EQ(counts.front(), cells);
    EXPECT_EQ(counts.back(), 0u);
    // Read backwards the counts must not fall, which means that no cell comes back: 12, 9, 9, 0
    // reversed is 0, 9, 9, 12.
    EXPECT_TRUE(std::is_sorted(counts.rbegin(), counts.rend()));
    // A board that vanished at once would give just two values, the full count and 0, so more than
    // three are asked for.
    EXPECT_GT(std::set<std::size_t>(counts.begin(), counts.end()).size(), 3u) << "the cells go one after another";
    look = game.Look();
    EXPECT_TRUE(Contains(look["popups"], "LevelCompleteView")) << look["popups"].dump();
    EXPECT_NE(Harness::Find(look, "singlePlayerCompleteView"), nullptr);
}

TEST(CrosswordBoardScenario, ABonusWordRaisesTheJarAndAQuitInTheMiddleKeepsTheBoard)
{
    Harness game("crossword-resume");
    game.ToMenu(12);
    CrosswordPlayer player(game);
    player.Open();
    auto* puzzle = Bootstrap::Puzzle;
    ASSERT_NE(puzzle, nullptr);
    ASSERT_TRUE(puzzle->HasBonusWords()) << "level 12 has bonus words";
    // Copied, because the word is compared again after the restart, when this puzzle is no longer
    // the current one.
    const auto bonusWord = puzzle->AllBonusWords().front();
    ASSERT_TRUE(player.Drag(bonusWord, 0.1));
    // The first bonus word ever opens the bonus popup.
    EXPECT_TRUE(Contains(game.Look()["popups"], "BonusWordsPopupView"));
    game.Wait(2.4);
    EXPECT_TRUE(Contains(game.Do({{"do", "log"}})["sounds"], "Positive2"));
    // The jar counts the word and takes its gold.
    const auto look = game.Look();
    const auto* jar = Harness::Find(look, "bonusButton");
    ASSERT_NE(jar, nullptr);
    EXPECT_GT(LS::Get(SKe::PiggBankGoldAmount), 0.0f);
    // Find searches a look from its "nodes", so the jar is wrapped as a look of its own. That
    // keeps the search inside the jar, away from nodes of the same name elsewhere.
    const json jarNodes = {{"nodes", json::array({*jar})}};
    const auto* count = Harness::Find(jarNodes, "amountIndicatior");
    ASSERT_NE(count, nullptr) << jar->dump();
    // The closing quote is part of the pattern, so a count of 10 does not pass for 1.
    EXPECT_NE(count->dump().find("\"text\":\"1\""), std::string::npos) << count->dump();
    game.CloseMenuPopups();
    const auto word = puzzle->AllWords().front();
    ASSERT_TRUE(player.Drag(word));
    // Taken after the word and before leaving, as the number the restored board has to reach.
    const int solved = puzzle->SolvedPositionCount();
    game.Do({{"do", "back"}});
    game.Wait(2);
    EXPECT_EQ(game.Look()["screen"], "MainView");
    auto prefs = game.Do({{"do", "prefs"}})["prefs"];
    EXPECT_FALSE(prefs.value("FoundPositions_EN", "").empty()) << prefs.dump();
    // With a single bonus word found, the stored value is that word alone.
    EXPECT_EQ(prefs.value("FoundBonusWords_EN", ""), bonusWord);

    game.Restart();
    game.Wait(3);
    player.Open();
    ASSERT_NE(Bootstrap::Puzzle, nullptr);
    // Read through Bootstrap rather than the local puzzle pointer, which was taken before the
    // restart.
    EXPECT_EQ(Bootstrap::Puzzle->SolvedPositionCount(), solved);
    // The look shows the same cells revealed, with their letters.
    std::size_t shown = 0;
    const auto back = game.Look();
    for (const auto* cell : CrosswordPlayer::WithType(back, "DefaultLetterBox")) {
        // A cell without this key is not revealed yet and has nothing to compare.
        if (!cell->contains("letter")) continue;
        ++shown;
        const Cell at{(*cell)["cell"][0].get<int>(), (*cell)["cell"][1].get<int>()};
        EXPECT_TRUE(Bootstrap::Puzzle->SolvedPositions.contains(at)) << cell->dump();
        // The look holds UTF-8 and the puzzle whole code points, so the text is decoded before its
        // first letter is compared.
        EXPECT_EQ(Engine::DecodeUtf8((*cell)["letter"].get<std::string>())[0],
                  Bootstrap::Puzzle->GetLetterAtPosition(at));
    }
    // The loop shows that each revealed cell was solved; the equal count adds that no solved cell
    // stays hidden.
    EXPECT_EQ(shown, static_cast<std::size_t>(solved));
    EXPECT_TRUE(Bootstrap::Puzzle->IsSolved(word));
    EXPECT_EQ(Bootstrap::Puzzle->SolvedBonusWords, std::vector<std::string>{bonusWord});
}

// Each power-up answers a tap on its button: the board's buttons are on
// from the start, not only once something switches them on.
TEST(CrosswordBoardScenario, EachPowerUpAnswersATapOnItsButton)
{
    Harness game("crossword-power-ups");
    game.ToMenu(12);
    CrosswordPlayer player(game);
    player.Open();
    auto* puzzle = Bootstrap::Puzzle;
    ASSERT_NE(puzzle, nullptr);
    game.Do({{"do", "log"}});
    // The cases run in order on one board without a reset, so the wand's five cells are already
    // gone when the hint reveals its one.
    struct Case {
        const char* button;
        const char* sound;
        int revealed; // cells the tap reveals, of those left
    };
    for (const auto& c : {Case{"wandButton", "Special16", 5}, Case{"hintButton", "MagicChimes10", 1},
                          Case{"shuffleButton", "CardsShuffle103", 0}}) {
        SCOPED_TRACE(c.button);
        // Taken anew for each case, as the count goes on from the button before; shuffle must
        // leave it where it was.
        const int before = puzzle->SolvedPositionCount();
        game.Tap(c.button);
        game.Wait(2.5);
        EXPECT_TRUE(Contains(game.Do({{"do", "log"}})["sounds"], c.sound));
        EXPECT_EQ(puzzle->SolvedPositionCount() - before, c.revealed);
    }
}

TEST(CrosswordBoardScenario, TheMatchModeIsRefusedAndChangesNothing)
{
    Harness game("crossword-match-refused");
    game.ToMenu(3);
    // The reply is kept because the refusal is reported there: ok is false and the error names the
    // match.
    const auto reply = game.Do({{"do", "open"}, {"view", "GameplayView"}, {"mode", "MultiPlayer"}});
    EXPECT_FALSE(reply["ok"].get<bool>());
    EXPECT_NE(reply.value("error", "").find("match"), std::string::npos) << reply.dump();
    EXPECT_EQ(Bootstrap::GameMode, GameMode::SinglePlayer);
    EXPECT_EQ(game.Look()["screen"], "MainView");
}

// One test a language, so that the languages play side by side.
class CrosswordLanguageScenario : public ::testing::TestWithParam<int> {};

// Gives the language numbers themselves, which may have gaps, and not positions in the list. It
// runs while the suite is instantiated, before any test body has a game.
std::vector<int> OfferedLanguages()
{
    std::vector<int> offered;
    for (int l = 0; l < LanguageCount; ++l)
        if (IsOffered(static_cast<Language>(l))) offered.push_back(l);
    return offered;
}

// Plays the chosen levels of one language through the wheel, one after another in the same game.
// Each round stores the level number, opens the board, finishes it and returns to the main screen
// for the next.
TEST_P(CrosswordLanguageScenario, ASampleOfLevelsIsFinished)
{
    // Only the variable's presence counts, so a value of 0 also selects all levels.
    const bool all = std::getenv("TAMARIND_ALL_LEVELS") != nullptr;
    // A fixed seed for each language, 5 plus its number, so a failing sample comes up again on the
    // next run.
    std::mt19937 random(5 + GetParam());
    int finished = 0;
    const auto started = std::chrono::steady_clock::now();
    for (int l : {GetParam()}) {
        const auto language = static_cast<Language>(l);
        const std::string name(LanguageName(language));
        SCOPED_TRACE(name);
        Harness game("crossword-" + name);
        game.Do({{"do", "prefs"},
                 {"set", {{"GameMilestone__FirstLanguageSelected", 1}, {"Language", l}, {"Level_" + name, 1}}}});
        game.Wait(3);
        game.CloseMenuPopups();
        // A set, so a number drawn twice counts once and the loop draws again until the sample is
        // full. The remainder plus 1 keeps each draw within 1 to BuiltInLevels. The levels are
        // then played in rising order.
        std::set<int> levels;
        while (!all && static_cast<int>(levels.size()) < SampledLevels) levels.insert(1 + random() % BuiltInLevels);
        for (int n = 1; all && n <= BuiltInLevels; ++n) levels.insert(n);
        CrosswordPlayer player(game);
        for (int n : levels) {
            // Stored before the board opens, as Open plays the level the prefs name.
            game.Do({{"do", "prefs"}, {"set", {{"Level_" + name, n}}}});
            player.Open();
            ASSERT_NE(Bootstrap::Puzzle, nullptr) << name << " " << n;
            game.Do({{"do", "log"}});
            player.PlayToTheEnd(0.1, 0.3);
            // PlayToTheEnd can come back without a puzzle; this stops the test before the checks
            // below read through a null pointer.
            ASSERT_NE(Bootstrap::Puzzle, nullptr)
                << name << " level " << n << " left the board: " << game.Look()["screen"]
                << game.Do({{"do", "log"}}).dump();
            if (!Bootstrap::IsLevelFinished) {
                std::string left;
                // Adds column and row, so a cell at X 3 and Y 1 reads " 3-1"; the unsolved words
                // follow.
                for (auto cell : Bootstrap::Puzzle->UnsolvedPositions()) left += fmt::format(" {}-{}", cell.X, cell.Y);
                for (const auto& word : Bootstrap::Puzzle->UnsolvedWords()) left += " " + word;
                FAIL() << name << " level " << n << " did not end; left:" << left;
            }
            ++finished;
            std::printf("%s %d %.1f s\n", name.c_str(), n,
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
            // Flushed at once, so a long run shows its progress and a crash later on does not lose
            // the line.
            std::fflush(stdout);
            // With a single level there is no next board to prepare, so the way back to the menu
            // is skipped.
            if (levels.size() == 1) break;
            // The level's end runs its course; then back to the main screen.
            for (int guard = 0; guard < 10 && !Contains(game.Look()["popups"], "LevelCompleteView"); ++guard)
                game.Wait(0.5);
            // Waits up to ten seconds for the level's popups to go, then presses back up to five
            // times. The bounds keep a stuck screen from hanging the run.
            for (int guard = 0; guard < 20 && !game.Look()["popups"].empty(); ++guard) game.Wait(0.5);
            for (int guard = 0; guard < 5 && game.Look()["screen"] != "MainView"; ++guard) {
                game.Do({{"do", "back"}});
                game.Wait(0.5);
            }
            // The strip steps on and pays what the level earned.
            game.Wait(4);
            game.CloseMenuPopups();
            // A fatal failure inside a helper returns from that helper alone, so it is asked for
            // here before the next level begins.
            if (HasFatalFailure()) return;
        }
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("crossword levels finished through the wheel: %d in %.0f s\n", finished, seconds);
    // Guards against a pass in which no level was played at all.
    EXPECT_GT(finished, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryOfferedLanguage, CrosswordLanguageScenario, ::testing::ValuesIn(OfferedLanguages()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // Names each test after its language instead of an index. GoogleTest
                             // needs these names to be unique and made of letters, digits or
                             // underscores.
                             return std::string(LanguageName(static_cast<Language>(info.param)));
                         });
