// The campaign's board played through the driver: the first level from a
// fresh data folder, words dragged over the tiles as a player would, the
// stored progress after each change, a restart that resumes the same board,
// and the level's end.

#include "ScenarioHarness.h"

#include "content/blocks/AllWordsStorage.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/render/Visibility.h"
#include "engine/ui/RichText.h"
#include "gameplay/blocks/WordBlocksGameService.h"
#include "gameplay/blocks/grid/GameGridView.h"
#include "gameplay/blocks/grid/GridLetterTile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace Tamarind;
using Blocks::GridPosition;
using Blocks::WordBlocksGameService;
using Scenarios::Harness;
using json = nlohmann::json;

namespace {

// Walks the tree depth first, a parent before its children, so matches land in out in the look's
// order. The children of a match are searched too. The const lookup of "children" creates nothing,
// so a node has to carry that key.
void Collect(const json& node, const std::string& name, std::vector<const json*>& out)
{
    if (node.value("name", "") == name) out.push_back(&node);
    for (const auto& child : node["children"]) Collect(child, name, out);
}

// The pointers lead into look, so the caller has to keep that json alive and unchanged while it
// uses them.
std::vector<const json*> All(const json& look, const std::string& name)
{
    std::vector<const json*> out;
    for (const auto& node : look["nodes"]) Collect(node, name, out);
    return out;
}

// The letter a tile node shows: the text of its first labelled descendant.
std::string TileText(const json& node)
{
    // A node with a text of its own ends the search here, even when that text is empty.
    if (node.contains("text")) return node["text"];
    for (const auto& child : node["children"])
        if (auto text = TileText(child); !text.empty()) return text;
    // Empty stands for "no label below this node"; the loop above tests for it and moves on to the
    // next child.
    return {};
}

// Every straight run of two or more letters on the board, up or right.
struct Run {
    // UTF-8, as the word lookups take it, while cells holds one position a letter in reading
    // order, so a run can be dragged as it stands.
    std::string word;
    std::vector<GridPosition> cells;
};
// Starts at each cell in both directions and adds a run for every length from two letters on. A
// row holding C, A, T gives CA and CAT from the first cell and AT from the second. Equal words in
// different places stay separate entries, since their cells differ.
std::vector<Run> Runs(const Blocks::BoardData& board)
{
    std::vector<Run> runs;
    for (int r = 0; r < board.Rows; ++r)
        for (int c = 0; c < board.Cols; ++c)
            for (int dir = 0; dir < 2; ++dir) {
                Run run;
                std::u32string letters;
                for (int k = 0;; ++k) {
                    // dir 0 moves along the columns, dir 1 along the rows: from (2, 3), k = 2
                    // reads (2, 5) or (4, 3).
                    int rr = r + (dir ? k : 0), cc = c + (dir ? 0 : k);
                    // The bounds come before the read of the cell. A 0 cell is empty and ends the
                    // run, so no run jumps over a gap.
                    if (rr >= board.Rows || cc >= board.Cols || board.Board[rr][cc] == 0) break;
                    letters += board.Board[rr][cc];
                    run.cells.push_back({rr, cc});
                    // The cells gathered so far are copied, so the shorter run keeps its own list
                    // while this one grows.
                    if (letters.size() >= 2) runs.push_back({Engine::EncodeUtf8(letters), run.cells});
                }
            }
    return runs;
}

// Each tap follows a wait, as its button has to be on the screen first; the last wait lets the
// board arrive before the caller looks at it.
void StartFirstLevel(Harness& game)
{
    game.Wait(1.2);
    game.Tap("EN");
    game.Wait(0.6);
    game.Tap("confirmButton");
    game.Wait(4);
}

} // namespace

TEST(BlocksBoardScenario, TheFirstLevelPlaysFromItsFirstTileToItsLastWord)
{
    Harness game("blocks-first-level");
    StartFirstLevel(game);
    auto look = game.Look();
    ASSERT_EQ(look["screen"], "WordBlocksGameView");
    auto* service = WordBlocksGameService::Instance();
    ASSERT_NE(service, nullptr);
    ASSERT_TRUE(service->ActiveLevelData());
    const auto& board = *service->ActiveLevelSaveData().boardData;

    // One node a tile, each with its letter.
    int letters = 0;
    for (const auto& row : board.Board)
        letters += static_cast<int>(std::count_if(row.begin(), row.end(), [](char32_t c) { return c != 0; }));
    auto tiles = All(look, "letterTile");
    ASSERT_EQ(static_cast<int>(tiles.size()), letters);
    // Counted in code points, not bytes: an accented letter may take two bytes in UTF-8 and is
    // still one letter.
    for (const auto* tile : tiles) EXPECT_EQ(Engine::DecodeUtf8(TileText(*tile)).size(), 1u);

    // A run that is no word shakes and leaves the board as it was.
    const auto before = board;
    // Taken before any drag, while the cells still match the tiles on the board.
    const auto runs = Runs(board);
    // Both lookups have to miss, since a run outside the level's own words may still be a word in
    // the general list.
    auto invalid = std::find_if(runs.begin(), runs.end(), [&](const auto& run) {
        return !service->ActiveLevelData()->IsWordInLevel(run.word) && !AllWordsStorage::IsWord(run.word);
    });
    ASSERT_NE(invalid, runs.end()) << "the first board has a run that is no word";
    game.Do({{"do", "log"}});
    game.Drag(invalid->cells);
    EXPECT_EQ(*service->ActiveLevelSaveData().boardData, before);
    auto sounds = game.Do({{"do", "log"}})["sounds"];
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "WordInvalid"), sounds.end()) << sounds.dump();

    // Level words, dragged as they read, until the last one.
    const int words = static_cast<int>(service->ActiveLevelData()->Words().size());
    game.Do({{"do", "log"}});
    for (int found = 0; found < words; ++found) {
        const auto* word = service->GetSeletableWord();
        ASSERT_NE(word, nullptr) << "a remaining word reads on the board";
        // Kept apart from the pointer, because the drag below changes the level and the stored
        // record is searched for this word afterwards.
        const auto name = word->word;
        game.Drag(service->GetSeletableWordCells(*word));
        // The last word is left out: it ends the level, which clears the record, so there is
        // nothing to parse. With 4 words the record is checked after the first 3.
        if (found + 1 < words) {
            auto stored = game.Do({{"do", "prefs"}})["prefs"]["SinglePlayerProgress_EN_0"];
            ASSERT_TRUE(stored.is_string());
            // The preference is a string that itself holds JSON, hence the second parse.
            // ordered_json keeps the keys as written; plain json would sort them, and the
            // comparison below could not see their stored order.
            auto record = nlohmann::ordered_json::parse(stored.get<std::string>());
            std::vector<std::string> keys;
            for (auto it = record.begin(); it != record.end(); ++it) keys.push_back(it.key());
            EXPECT_EQ(keys, (std::vector<std::string>{"wordsInLevel", "foundLevelWords", "foundExtraWords",
                                                      "letterHints", "tileHints", "boardData"}));
            EXPECT_NE(std::find(record["foundLevelWords"].begin(), record["foundLevelWords"].end(), name),
                      record["foundLevelWords"].end());
        }
    }
    EXPECT_TRUE(service->ActiveLevelComplete());
    auto prefs = game.Do({{"do", "prefs"}})["prefs"];
    // The save is cleared (stored empty).
    EXPECT_TRUE(!prefs.contains("SinglePlayerProgress_EN_0") || prefs["SinglePlayerProgress_EN_0"] == "")
        << prefs["SinglePlayerProgress_EN_0"];
    auto events = game.Do({{"do", "log"}})["events"];
    // Matches either spelling anywhere in the name; an event without a name counts as an empty one
    // and does not match.
    bool completed = std::any_of(events.begin(), events.end(), [](const json& e) {
        return e.value("name", "").find("complete") != std::string::npos ||
               e.value("name", "").find("Complete") != std::string::npos;
    });
    EXPECT_TRUE(completed) << events.dump();
}

TEST(BlocksBoardScenario, AStartedLevelComesBackAsItWasLeft)
{
    Harness game("blocks-resume");
    StartFirstLevel(game);
    auto* service = WordBlocksGameService::Instance();
    ASSERT_NE(service, nullptr);
    const auto* word = service->GetSeletableWord();
    ASSERT_NE(word, nullptr);
    game.Drag(service->GetSeletableWordCells(*word));
    // A hint of each kind, so that both kinds have something to bring back.
    ASSERT_TRUE(service->ShowLetterHint());
    ASSERT_TRUE(service->ShowTileHint());
    game.Wait(1.5);
    // A copy taken before the restart, to hold against what the new run loads.
    const auto record = service->ActiveLevelSaveData();
    ASSERT_EQ(record.foundLevelWords.size(), 1u);
    ASSERT_FALSE(record.letterHints.empty());
    ASSERT_FALSE(record.tileHints.empty());

    game.Restart();
    game.Wait(6);
    // The restart may come up on another screen; the board is then opened by its view name, so the
    // checks below hold for both ways back.
    if (game.Look()["screen"] != "WordBlocksGameView") {
        game.Do({{"do", "open"}, {"view", "WordBlocksGameView"}});
        game.Wait(3);
    }
    // Fetched again, because the pointer from before the restart belongs to the earlier run.
    service = WordBlocksGameService::Instance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->ActiveLevelSaveData().foundLevelWords, record.foundLevelWords);
    EXPECT_EQ(service->ActiveLevelSaveData().boardData, record.boardData);
    EXPECT_EQ(service->ActiveLevelSaveData().foundExtraWords, record.foundExtraWords);
    EXPECT_EQ(service->ActiveLevelSaveData().letterHints, record.letterHints);
    EXPECT_EQ(service->ActiveLevelSaveData().tileHints, record.tileHints);
}
