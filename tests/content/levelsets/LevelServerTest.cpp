/*
 * Follows a levelset from the cloud's meta list to level files on disk. The repository reads metas
 * and level texts, the helper draws a levelset by weight and downloads a window of levels, and the
 * server ties both to the stored status, name and current level. Tests put JSON into the fixture's
 * database, set stored values, run frames, and then check files, read counts, logged errors and
 * the windows asked for. The server must be added before HandleLevelset is called or a change of
 * level is expected to do anything.
 */
#include "content/levelsets/LevelServer.h"
#include "DownloadFixture.h"
#include "content/levelsets/LevelServerHelper.h"
#include "content/levelsets/LevelsetRepository.h"
#include "core/common/Common.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "platform/DataDir.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <thread>

using namespace Tamarind;
using Services::LevelServer;
using Services::LevelServerHelper;
using json = nlohmann::json;
namespace fs = std::filesystem;

namespace {

json Meta(const std::string& name, float weight, int count, int gold = 0)
{
    return {{"levelsetName", name}, {"weight", weight}, {"levelCount", count}, {"goldConfig", gold}};
}

// Each level its own, spelled in letters alone (a digit is no tile's letter).
std::string LevelText(int n)
{
    std::string tag;
    // Writes n in base 26, lowest digit first, with A as 0: 57 is 2 * 26 + 5 and gives FC, so
    // level 57 reads CAT|DOGFC*null. No two numbers share a tag, so a file with the wrong level's
    // text is noticed.
    for (; n > 0; n /= 26) tag += static_cast<char>('A' + n % 26);
    return fmt::format("CAT|DOG{}*null", tag);
}

class LevelServerTest : public Testing::DownloadFixture {
protected:
    LevelServer* server = nullptr;
    std::vector<std::string> windows; // levelset names of the windows asked for
    // Declared after windows, so the connection is cut before the list it appends to is destroyed.
    Engine::ScopedConnection windowWatch = LevelServerHelper::LevelsetDownloadRequested().ConnectScoped(
        [this](Language, std::string name) { windows.push_back(name); });

    // The levelset "cities" with levels 1 to count.
    void PutLevelset(const std::string& name, int count)
    {
        for (int n = 1; n <= count; ++n) database->Put(fmt::format("levelSetBlocks/EN/{}/{}", name, n), LevelText(n));
    }
    void AddServer()
    {
        // The frame after adding lets the component start before a test calls it. The node owns
        // the component; server only points to it.
        server = &node.AddComponent<LevelServer>();
        Step();
    }
    // The path holds the language and number but no levelset name, so files from one levelset also
    // serve the next.
    fs::path Level(int n) const { return DataPath(fmt::format("Levels/EN/{}.bytes", n)); }
    int LevelFiles() const
    {
        // With an error code, a folder that was never created counts as no files instead of
        // throwing.
        std::error_code ec;
        int n = 0;
        for (auto it = fs::directory_iterator(DataPath("Levels/EN"), ec); !ec && it != fs::directory_iterator();
             it.increment(ec))
            n += it->path().extension() == ".bytes";
        return n;
    }
    // Runs frames until the task is done and hands on its result. The result may refer into the
    // task, so callers that pass a temporary copy or compare it within the same expression. Tests
    // that expect a fault loop by hand and don't ask for a result.
    template <class T>
    decltype(auto) Await(const Engine::Task<T>& task)
    {
        while (!task.IsDone()) Step();
        return task.Result();
    }
};

TEST_F(LevelServerTest, TheMetaListReadsOnlyAsAListOfMetas)
{
    struct Case {
        const char* name;
        json node;
        std::optional<std::size_t> count; // none: no list
    };
    // Separates an empty list, which is a valid answer with zero entries, from no list at all. One
    // malformed entry costs the whole list, not just itself.
    const Case cases[] = {
        {"absent", nullptr, std::nullopt},
        {"empty text", "", std::nullopt},
        {"empty array", json::array(), 0},
        {"not an array", {{"levelsetName", "a"}}, std::nullopt},
        {"a name that is a number", json::array({{{"levelsetName", 5}}}), std::nullopt},
        {"a fractional count", json::array({{{"levelsetName", "a"}, {"levelCount", 2.5}}}), std::nullopt},
        {"two metas", json::array({Meta("a", 1, 10), Meta("b", 3, 20, 2)}), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        database->Put("levelSetBlocks/EN/meta", c.node);
        auto list = Await(LevelsetRepository{}.GetMeta(Language::EN));
        // Asserted, not expected: the next line reads the expected count, which is only there when
        // both sides have a list.
        ASSERT_EQ(list.has_value(), c.count.has_value());
        if (list) EXPECT_EQ(list->size(), *c.count);
    }

    database->Put("levelSetBlocks/EN/meta", json::array({{{"levelsetName", "x"}, {"extra", true}}}));
    auto list = Await(LevelsetRepository{}.GetMeta(Language::EN));
    ASSERT_TRUE(list && list->size() == 1);
    EXPECT_EQ(list->front(), (LevelsetMeta{"x", 0, 0, 0})) << "unknown keys ignored, missing ones zero";
    EXPECT_FALSE(list->front().IsUsable());
}

TEST_F(LevelServerTest, LevelsReadAsTextAndTheEndlessNodeStandsApart)
{
    database->Put("levelSetBlocks/EN/cities/1", "A|B*null");
    // A number is turned into its text here, while an ordinary string comes back without its JSON
    // quotes. The endless levelset below keeps the quotes, so whoever writes its levels to disk
    // has to take them off.
    database->Put("levelSetBlocks/EN/cities/2", 42);
    database->Put("nextLevels/EN/1", "C|D*null");
    database->Put("nextLevels/EN/2", json{{"not", "a level"}});
    LevelsetRepository repo;
    EXPECT_EQ(Await(repo.GetLevel(Language::EN, "cities", 1)), "A|B*null");
    EXPECT_EQ(Await(repo.GetLevel(Language::EN, "cities", 2)), "42");
    EXPECT_EQ(Await(repo.GetLevel(Language::EN, "cities", 3)), "") << "a missing level is the empty text";
    EXPECT_EQ(Await(repo.GetLevel(Language::EN, "nextLevels", 1)), "\"C|D*null\"") << "raw JSON text";
    // The infinite read reports a missing level as no value, unlike GetLevel, which gives the
    // empty text.
    EXPECT_EQ(Await(repo.GetInfiniteLevel(Language::EN, 9)), std::nullopt);
    EXPECT_EQ(database->Reads("levelSetBlocks/EN/nextLevels"), 0) << "the endless levelset never reads levelSetBlocks";

    // A name is a path segment: nothing else reaches the cloud.
    for (const char* hostile : {"../config", "a/b", "", "x.y", "with space"}) {
        // A bad name comes back as a faulted task and not as an exception from the call itself.
        auto read = repo.GetLevel(Language::EN, hostile, 1);
        while (!read.IsDone()) Step();
        EXPECT_TRUE(read.IsFaulted()) << hostile;
    }
    EXPECT_FALSE(LevelsetMeta::IsValidName(std::string(65, 'a')));
    EXPECT_TRUE(LevelsetMeta::IsValidName("Set_2-b"));

    database->Put("levelSetBlocks/EN/cities/4", std::string(LevelsetRepository::MaxLevelBytes + 1, 'A'));
    auto big = repo.GetLevel(Language::EN, "cities", 4);
    while (!big.IsDone()) Step();
    EXPECT_TRUE(big.IsFaulted()) << "a value over 64 KiB is refused";
}

TEST_F(LevelServerTest, TheChoiceDrawsByWeightAndFailsWithTheRead)
{
    Common::Random().Seed(7);
    database->Put("levelSetBlocks/EN/meta", json::array({Meta("light", 1, 10), Meta("heavy", 3, 10)}));
    int heavy = 0;
    constexpr int Draws = 400;
    for (int i = 0; i < Draws; ++i)
        heavy += Await(LevelServerHelper::SelectLevelSet(Language::EN))->LevelsetName == "heavy";
    // The expected share is 3 / (1 + 3) = 0.75. Over 400 draws the standard deviation is about
    // 0.022, so the tolerance of 0.07 leaves room of some three deviations.
    EXPECT_NEAR(heavy / double(Draws), 0.75, 0.07);

    // A total weight of zero still yields the only entry; just an empty list yields none.
    database->Put("levelSetBlocks/EN/meta", json::array({Meta("only", 0, 10)}));
    EXPECT_EQ(Await(LevelServerHelper::SelectLevelSet(Language::EN))->LevelsetName, "only");
    database->Put("levelSetBlocks/EN/meta", json::array());
    EXPECT_EQ(Await(LevelServerHelper::SelectLevelSet(Language::EN)), std::nullopt);

    // A failed read must stay distinct from an empty list: the server stores the latter as
    // NotExists but leaves the status alone after a failure, so it can ask again.
    database->SetOffline(true);
    auto failed = LevelServerHelper::SelectLevelSet(Language::EN);
    while (!failed.IsDone()) Step();
    EXPECT_TRUE(failed.IsFaulted());
}

TEST_F(LevelServerTest, AFreshInstallChoosesStoresAndFillsTheWindowOffTheMainThread)
{
    // The cloud holds more levels than the window takes. It runs from the current level to 300
    // past it, 1 to 301, so level 302 exists in the cloud but not on disk.
    database->Put("levelSetBlocks/EN/meta", json::array({Meta("cities", 1, 400, 2)}));
    PutLevelset("cities", 400);
    AddServer();
    server->HandleLevelset(Language::EN);
    Run(2.5);

    EXPECT_EQ(LS::Get(SKe::LevelsetStatus), LevelsetStatus::Healty);
    EXPECT_EQ(LS::Get(SKe::LevelsetName), "cities");
    EXPECT_EQ(LS::Get(SKe::LevelsetCount), 400);
    EXPECT_EQ(LevelFiles(), 301);
    EXPECT_TRUE(fs::exists(Level(1)));
    EXPECT_TRUE(fs::exists(Level(301)));
    EXPECT_FALSE(fs::exists(Level(302)));
    EXPECT_EQ(Platform::DataDir::ReadFile(Level(57)), LevelText(57));
    auto threads = database->ReadThreads();
    threads.erase(std::this_thread::get_id()); // the meta list is read by the main thread's choice
    EXPECT_GE(threads.size(), 2u) << "a worker starts the window, the answers carry it on";
    // One read for each level of the window. The slash at the end of the prefix keeps the count to
    // this levelset's levels and leaves the meta read out.
    EXPECT_EQ(database->Reads("levelSetBlocks/EN/cities/"), 301);
    EXPECT_EQ(windows, std::vector<std::string>{"cities"});
}

TEST_F(LevelServerTest, AnUnusableOfferIsStoredAsNoneAndNothingIsFetched)
{
    for (json meta : {Meta("cities", 1, 0), Meta("", 1, 10), Meta("../../etc", 1, 10)}) {
        SCOPED_TRACE(meta.dump());
        // The pass before stored NotExists, so the status is reset to have the server choose
        // again.
        LS::Set(SKe::LevelsetStatus, LevelsetStatus::NotAsked);
        database->Put("levelSetBlocks/EN/meta", json::array({meta}));
        // The levels are there to be fetched, so an empty folder shows that the offer was turned
        // down and not that the cloud had nothing.
        PutLevelset("cities", 5);
        if (!server) AddServer();
        server->HandleLevelset(Language::EN);
        Run(1.5);
        EXPECT_EQ(LS::Get(SKe::LevelsetStatus), LevelsetStatus::NotExists);
        EXPECT_EQ(LevelFiles(), 0);
    }
    EXPECT_TRUE(windows.empty());
}

TEST_F(LevelServerTest, PastLevelThreeOrWithAFailedReadNothingIsChosen)
{
    database->Put("levelSetBlocks/EN/meta", json::array({Meta("cities", 1, 10)}));
    PutLevelset("cities", 10);
    // Level 4 is past the last level at which a levelset is still chosen, although a usable one is
    // on offer.
    LS::Set(SKe::Level, 4);
    AddServer();
    server->HandleLevelset(Language::EN);
    Run(1.5);
    EXPECT_EQ(LS::Get(SKe::LevelsetStatus), LevelsetStatus::NotAsked);
    EXPECT_EQ(windows, std::vector<std::string>{""}) << "the window is still asked for, with no name";
    EXPECT_EQ(LevelFiles(), 0);

    LS::Set(SKe::Level, 1);
    database->SetOffline(true);
    server->HandleLevelset(Language::EN);
    Run(1.5);
    EXPECT_EQ(LS::Get(SKe::LevelsetStatus), LevelsetStatus::NotAsked) << "asked again next time";
    // Still the one window from the first half: a failed choice asks for none.
    EXPECT_EQ(windows.size(), 1u);
    EXPECT_FALSE(errors.empty());
}

TEST_F(LevelServerTest, EveryTenthLevelMovesTheWindowAndFilesOnDiskAreNotFetchedAgain)
{
    // With a healthy status and a name already stored, the server goes straight to the window; no
    // meta list is put into the cloud here.
    LS::Set(SKe::LevelsetStatus, LevelsetStatus::Healty);
    LS::Set(SKe::LevelsetName, "cities");
    PutLevelset("cities", 400);
    AddServer();
    server->HandleLevelset(Language::EN);
    Run(2.5);
    ASSERT_EQ(LevelFiles(), 301);

    for (int level : {1, 11, 15, 19}) LS::Set(SKe::Level, level);
    Run(1.5);
    EXPECT_EQ(windows.size(), 1u) << "levels 1 and 11 to 19 ask for nothing";

    LS::Set(SKe::Level, 10);
    Run(2.5);
    EXPECT_EQ(windows.size(), 2u);
    // At level 10 the window reaches 10 + 300 = 310, and files 1 to 301 are already there.
    EXPECT_EQ(LevelFiles(), 310);
    EXPECT_EQ(database->Reads("levelSetBlocks/EN/cities/"), 310) << "only levels 302 to 310 were new";

    // Another levelset's window uses the files already there.
    LS::Set(SKe::LevelsetName, "rivers");
    LS::Set(SKe::Level, 20);
    Run(2.5);
    // No level of rivers was put into the cloud. The database counts a read before it looks the
    // path up, so the ten requests still show.
    EXPECT_EQ(database->Reads("levelSetBlocks/EN/rivers/"), 10) << "levels 311 to 320 only";
}

TEST_F(LevelServerTest, MissingDamagedAndEndlessLevels)
{
    LS::Set(SKe::LevelsetStatus, LevelsetStatus::Healty);
    LS::Set(SKe::LevelsetName, "nextLevels");
    database->Put("nextLevels/EN/1", "SUN|MOON*Sky");   // a JSON string: written unquoted
    database->Put("nextLevels/EN/2", json{{"a", 1}});   // not a level text: no file
    database->Put("nextLevels/EN/4", "NO STAR HERE");  // refused before it is written
    database->Put("nextLevels/EN/5", "||*null");       // no words at all
    database->Put("nextLevels/EN/6", "SEA*null");      // after a gap, the window goes on
    AddServer();
    server->HandleLevelset(Language::EN);
    Run(2.5);

    EXPECT_EQ(Platform::DataDir::ReadFile(Level(1)), "SUN|MOON*Sky");
    for (int missing : {2, 3, 4, 5}) EXPECT_FALSE(fs::exists(Level(missing))) << missing;
    EXPECT_EQ(Platform::DataDir::ReadFile(Level(6)), "SEA*null");
    EXPECT_EQ(LevelFiles(), 2);
    // Level 3 and those after 6 are absent from the cloud, which is the normal end of a levelset
    // and no error. A bad level is skipped and does not stop the window, as level 6 shows.
    EXPECT_EQ(errors.size(), 3u) << "levels 2, 4 and 5 are logged, a missing one is not";
    for (const auto& entry : fs::directory_iterator(DataPath("Levels/EN")))
        EXPECT_EQ(entry.path().extension(), ".bytes") << "no temporary file is left";
}

TEST_F(LevelServerTest, TheWorkersStopFlagEndsAWindow)
{
    PutLevelset("cities", 50);
    auto stop = std::make_shared<std::atomic<bool>>(false);
    node.AddComponent<LevelServer>(); // sets the data folder
    // Raised before the window starts: raised after, the first answer may already have come back on the
    // cloud's thread and asked for the next level, which made the count of reads a race.
    stop->store(true);
    // Called directly and not through the server, so the test holds the stop flag itself.
    auto window = LevelServerHelper::DownloadLevels(Language::EN, "cities", 1, 50, stop);
    while (!window.IsDone()) Step();
    EXPECT_LT(LevelFiles(), 50);
    EXPECT_LE(database->Reads("levelSetBlocks/EN/cities/"), 1) << "at most the level under way";
}

} // namespace
