/*
 * Checks how levels and background pictures from the cloud join the built-in ones: which files are
 * fetched, which levels and pictures are then used, and what happens when a download is damaged,
 * unusable or cannot come. Most tests prepare the cloud, the preferences or the data folder first,
 * let the game run for some seconds, and then compare the files on disk with what the services and
 * the background view show. The preparation has to come before the wait, because the game fetches
 * and chooses while time runs.
 */
#include "ScenarioHarness.h"
#include "content/blocks/AllWordsStorage.h"
#include "core/background/BackgroundView.h"
#include "gameplay/blocks/WordBlocksGameService.h"

#include "cloud/client/CloudConnection.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cctype>
#include <filesystem>
#include <fstream>

using namespace Tamarind;
using Scenarios::Harness;
using json = nlohmann::json;
namespace fs = std::filesystem;

namespace {

// More levels than the 300 files the first test expects, so the window's limit is what stops the
// download, not the end of the set.
constexpr int LevelsetSize = 320;

// The word each levelset's levels end with: its name in capitals.
std::string Word(std::string name)
{
    // The cast matters: toupper is undefined for a negative char, which a byte beyond ASCII can
    // be.
    for (auto& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

// Two English levelsets in the cloud, "lighter" drawn once in four. Level 5
// of each spells a word with a letter English tiles do not have.
constexpr int ForeignLevel = 5;
// Builds the cloud node: "meta" describes the sets, and beside it each set has its levels under
// their numbers. Level 4 of "heavier" is "SUN|SEA|HEAVIER*null" and level 5 is
// "SUN|SEA|SEÑOR*null". As the last word is the set's name, a level's text tells which set it came
// from.
json Levelsets()
{
    json node = {{"meta", json::array({{{"levelsetName", "lighter"}, {"weight", 1}, {"levelCount", LevelsetSize}},
                                       {{"levelsetName", "heavier"}, {"weight", 3}, {"levelCount", LevelsetSize}}})}};
    // The numbers become text keys, so each set is an object and not an array, and level 1 keeps
    // its own name.
    for (const char* name : {"lighter", "heavier"})
        for (int n = 1; n <= LevelsetSize; ++n)
            node[name][std::to_string(n)] = fmt::format("SUN|SEA|{}*null", n == ForeignLevel ? "SEÑOR" : Word(name));
    return node;
}

// The bracketed answer stands for a view or layer that does not exist, so a test cannot mistake
// that for a layer that shows no picture.
std::string ShownPicture()
{
    auto* view = BackgroundView::Find();
    auto* layer = view ? view->firstLayer.Get() : nullptr;
    return layer ? layer->Picture() : std::string("(no background)");
}

int LevelFiles(const Harness& game)
{
    // With an error code a folder that does not exist ends the loop at once and counts as 0, where
    // the plain form would throw.
    std::error_code ec;
    int n = 0;
    for (auto it = fs::directory_iterator(game.DataDir() / "Levels/EN", ec); !ec && it != fs::directory_iterator();
         it.increment(ec))
        n += it->path().extension() == ".bytes";
    return n;
}

// A returning English player at a level, past the language choice.
void ReturningPlayer(Harness& game, int level)
{
    // Level_EN carries the level, and the language is the one stored as 7. Call it before the wait
    // in which the game starts up.
    game.Do({{"do", "prefs"},
             {"set", {{"GameMilestone__FirstLanguageSelected", 1}, {"Language", 7}, {"Level_EN", level}}}});
}

TEST(LevelsetScenario, AFirstStartChoosesALevelsetFillsTheWindowAndFetchesTheNextPictures)
{
    Harness game("levelset-first");
    // The sets are in place before the game runs, so they are there when the language is confirmed
    // and the choice is made.
    game.Do({{"do", "cloud"}, {"path", "levelSetBlocks/EN"}, {"set", Levelsets()}});
    game.Wait(1.2);
    game.Tap("EN");
    game.Wait(0.6);
    game.Tap("confirmButton");
    game.Wait(6);
    EXPECT_EQ(game.Look()["screen"], "WordBlocksGameView");

    auto prefs = game.Do({{"do", "prefs"}})["prefs"];
    EXPECT_EQ(prefs["LevelsetStatus_EN"], 2) << "Healty";
    ASSERT_TRUE(prefs["LevelsetName_EN"].is_string());
    auto name = prefs["LevelsetName_EN"].get<std::string>();
    // Either set may be drawn, so the name is read from the preferences and used in the checks
    // that follow.
    EXPECT_TRUE(name == "lighter" || name == "heavier") << name;
    EXPECT_EQ(prefs["LevelsetCount_EN"], LevelsetSize);

    // Levels 1 to 301 without level 5 make 300 files.
    EXPECT_EQ(LevelFiles(game), 300) << "all but the level with a foreign letter";
    EXPECT_FALSE(fs::exists(game.DataDir() / fmt::format("Levels/EN/{}.bytes", ForeignLevel)));
    std::ifstream firstFile(game.DataDir() / "Levels/EN/1.bytes");
    std::string text((std::istreambuf_iterator<char>(firstFile)), {});
    // The file holds the level exactly as the cloud has it, with no change of format.
    EXPECT_EQ(text, "SUN|SEA|" + Word(name) + "*null");
    // The level left out is made up for at the far end: 301 is fetched so that 300 are kept, and
    // 302 is not.
    EXPECT_TRUE(fs::exists(game.DataDir() / "Levels/EN/301.bytes"));
    EXPECT_FALSE(fs::exists(game.DataDir() / "Levels/EN/302.bytes"));
    auto level = AllWordsStorage::FindLevelData(2);
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ(level->Words, (std::vector<std::string>{"SUN", "SEA", Word(name)})) << "the downloaded level comes first";
    // 1.bytes lies on disk, as checked above, yet level 1 must still answer with its built-in
    // words.
    auto first = AllWordsStorage::FindLevelData(1);
    ASSERT_TRUE(first.has_value());
    EXPECT_NE(first->Words, level->Words) << "the first level is the built-in one";

    // Level 1's location and the next four: 11 to 13 are built in, 14 and 21 come from the cloud.
    EXPECT_TRUE(fs::exists(game.DataDir() / "Backgrounds/14.jpg"));
    EXPECT_TRUE(fs::exists(game.DataDir() / "Backgrounds/21.jpg"));
    // A picture that is built in is not downloaded a second time.
    EXPECT_FALSE(fs::exists(game.DataDir() / "Backgrounds/11.jpg"));
    EXPECT_EQ(ShownPicture(), "Backgrounds/FullSize/11");
}

// The first launch plays level 1 before its download arrives; the next start
// goes on with the same level and board.
TEST(LevelsetScenario, TheFirstLevelKeepsItsProgressOnceItsDownloadHasArrived)
{
    Harness game("levelset-first-level");
    game.Do({{"do", "cloud"}, {"path", "levelSetBlocks/EN"}, {"set", Levelsets()}});
    game.Wait(1.2);
    game.Tap("EN");
    game.Wait(0.6);
    game.Tap("confirmButton");
    game.Wait(6);
    ASSERT_EQ(game.Look()["screen"], "WordBlocksGameView");
    auto* service = Blocks::WordBlocksGameService::Instance();
    // The order of the tests guards each step: the service is looked at only when it exists, and
    // the board is read below only when it is there.
    ASSERT_TRUE(service && service->ActiveLevelData() && service->ActiveLevelSaveData().boardData);
    auto words = service->ActiveLevelData()->Words();
    // Words and board are copies, so they can still be compared once the restart has ended the run
    // they came from.
    auto board = *service->ActiveLevelSaveData().boardData;
    // Without the file on disk the next start would have nothing to confuse level 1 with, and the
    // test would prove nothing.
    ASSERT_TRUE(fs::exists(game.DataDir() / "Levels/EN/1.bytes")) << "the download has arrived";

    game.Restart();
    game.Wait(4);
    game.Do({{"do", "open"}, {"view", "WordBlocksGameView"}});
    game.Wait(2);
    // Asked for again, since the pointer taken before the restart belongs to the earlier run.
    service = Blocks::WordBlocksGameService::Instance();
    ASSERT_TRUE(service && service->ActiveLevelData() && service->ActiveLevelSaveData().boardData);
    EXPECT_EQ(service->ActiveLevelData()->Words(), words);
    EXPECT_EQ(*service->ActiveLevelSaveData().boardData, board) << "the stored board is played on";
}

TEST(LevelsetScenario, ACloudPictureThatDoesNotDecodeHoldsUpNoneBehindIt)
{
    Harness game("levelset-damaged-picture");
    // Ten bytes that can be downloaded but not decoded, put in the cloud under the name of the
    // first picture the player needs to fetch.
    game.App().CloudOperator()->PutFile("BackgroundImages/14.jpg", {0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F'});
    ReturningPlayer(game, 1);
    game.Wait(8);
    auto console = game.Do({{"do", "log"}})["console"];
    EXPECT_FALSE(fs::exists(game.DataDir() / "Backgrounds/14.jpg"));
    // Picture 14 comes before 21 in the order of locations, so 21 arrives only if the failure does
    // not end the queue.
    EXPECT_TRUE(fs::exists(game.DataDir() / "Backgrounds/21.jpg")) << "the next location's picture still came";
    bool logged = false;
    for (const auto& line : console)
        logged = logged || line.value("text", "").find("picture 14 is not kept") != std::string::npos;
    EXPECT_TRUE(logged) << console.dump(1);
}

TEST(LevelsetScenario, ALaterLocationShowsItsDownloadedPicture)
{
    Harness game("levelset-picture");
    ReturningPlayer(game, 21);
    game.Wait(4);
    game.Do({{"do", "open"}, {"view", "WordBlocksGameView"}});
    game.Wait(2);
    // A downloaded picture is shown by its full path in the data folder; a built-in one has a name
    // such as "Backgrounds/FullSize/11".
    EXPECT_EQ(ShownPicture(), (game.DataDir() / "Backgrounds/21.jpg").string());
    // The four locations after 21. The numbers jump from 24 to 31, so the next location is not
    // simply the number plus one.
    for (int id : {22, 23, 24, 31})
        EXPECT_TRUE(fs::exists(game.DataDir() / fmt::format("Backgrounds/{}.jpg", id))) << id;
    auto prefs = game.Do({{"do", "prefs"}})["prefs"];
    EXPECT_FALSE(prefs.contains("LevelsetStatus_EN")) << "past level 3 nothing is chosen";
}

TEST(LevelsetScenario, AKeptLevelThatFitsNoBoardIsRemovedAndTheBuiltInOnePlays)
{
    Harness game("levelset-unbuildable");
    ReturningPlayer(game, 21);
    // It reads as a level, but no board is tall enough for its words.
    std::string text;
    // With the closing "CD" this makes 71 words of two letters, 142 letters in all.
    for (int i = 0; i < 70; ++i) text += "AB|";
    // An output stream does not create folders, so the folder must exist before the file is
    // written.
    fs::create_directories(game.DataDir() / "Levels/EN");
    // The stream is a temporary and closes at the end of the statement, so the whole level is on
    // disk before the game runs on.
    std::ofstream(game.DataDir() / "Levels/EN/21.bytes") << text << "CD*null";
    game.Wait(4);
    game.Do({{"do", "open"}, {"view", "WordBlocksGameView"}});
    game.Wait(2);

    auto* service = Blocks::WordBlocksGameService::Instance();
    ASSERT_NE(service, nullptr);
    ASSERT_TRUE(service->ActiveLevelData().has_value());
    EXPECT_NE(service->ActiveLevelData()->Words().front(), "AB") << "the built-in level 21 plays";
    EXPECT_TRUE(service->ActiveLevelSaveData().boardData.has_value()) << "the board is built";
    // With the file gone, later starts do not meet the same level again.
    EXPECT_FALSE(fs::exists(game.DataDir() / "Levels/EN/21.bytes"));
}

TEST(LevelsetScenario, WithTheCloudOffTheBuiltInPicturesServeAndNothingWaitsForEver)
{
    // The second argument starts the harness without a cloud.
    Harness game("levelset-offline", "none");
    ReturningPlayer(game, 1);
    game.Wait(4);
    game.Do({{"do", "open"}, {"view", "WordBlocksGameView"}});
    game.Wait(1.5);
    EXPECT_EQ(game.Look()["screen"], "WordBlocksGameView");
    EXPECT_EQ(ShownPicture(), "Backgrounds/FullSize/11");
    // Not even an empty folder is made when no level can be fetched.
    EXPECT_FALSE(fs::exists(game.DataDir() / "Levels"));

    // A picture that cannot come: the view gives up within its limit and shows the board without it.
    game.Restart();
    // The player is moved on to level 16, whose location 14 has no built-in picture; at level 1
    // the built-in one would hide the missing download.
    ReturningPlayer(game, 16);
    game.Wait(4);
    game.Do({{"do", "open"}, {"view", "WordBlocksGameView"}});
    // Much longer than the 1.5 seconds above, as the view first waits for the picture until its
    // own limit runs out.
    game.Wait(7);
    EXPECT_EQ(game.Look()["screen"], "WordBlocksGameView");
    EXPECT_EQ(ShownPicture(), "") << "no picture for location 14 yet";
    auto prefs = game.Do({{"do", "prefs"}})["prefs"];
    EXPECT_FALSE(prefs.contains("LevelsetStatus_EN")) << "the sign-in failed: nothing is asked";
}

} // namespace
