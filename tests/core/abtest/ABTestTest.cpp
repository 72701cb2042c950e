/*
 * Checks where the group of an A/B test comes from (a stored value, a committed one, the default
 * or a draw from the list) and which of these sources send a report. A case first prepares storage
 * and remote configuration, because StartTests fixes the groups from what it finds there. Reports
 * collect in drawn, and groups are read back through AB::Value or from the stored key, which is
 * the test's name followed by __ABTEST__value.
 */
#include "../config/ConfigFixture.h"

#include "core/abtest/AB.h"
#include "core/abtest/ABTestService.h"
#include "core/abtest/ABTests.h"
#include "core/common/Common.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/Scene.h"

#include <set>
#include <stdexcept>

using namespace Tamarind;
using Setup::RemoteConfig;

namespace {

class ABTestTest : public Testing::ConfigFixture {
protected:
    ABTestTest()
    {
        reports = ABTest::GroupDrawn().ConnectScoped(
            [this](std::string name, int group) { drawn.emplace_back(name, group); });
    }
    // Both values are needed to count as a new player. With version 0, or with an install date
    // before the tests began, StartTests hands out default groups and draws nothing.
    void FreshInstall()
    {
        LS::Set(SKe::InstallationVersion, 46);
        LS::Set(SKe::InstallationDate, DateTime::FromFields(2026, 3, 10, 18, 40));
    }
    // std::get<int> throws when the stored value has another type, so this checks the type as well
    // as the number.
    int Stored(const std::string& key) { return std::get<int>(Raw(key)); }

    Engine::VirtualClock clock{Engine::WallTime{}};
    Engine::Scene scene{clock};
    ABTestService& service = scene.Root().AddChild("tests").AddComponent<ABTestService>();
    std::vector<std::pair<std::string, int>> drawn;
    // Declared after drawn and so destroyed before it: the vector that the handler writes to
    // outlives the connection.
    Engine::ScopedConnection reports;
};

TEST_F(ABTestTest, ANewPlayerDrawsFromTheBuiltInListsAndReportsEachDraw)
{
    FreshInstall();
    service.StartTests();
    EXPECT_EQ(drawn.size(), 3u);
    EXPECT_TRUE(std::set<int>({0, 1}).contains(Stored("FakeTest__ABTEST__value")));
    EXPECT_TRUE(std::set<int>({0, 1}).contains(AB::Value<MainCharacter>()));
    EXPECT_TRUE(std::set<int>({50, 100, 200}).contains(AB::Value<GoldAmount>()));
    EXPECT_EQ(AB::IsOn<GoldAmount>(), true);
    // Reports follow the order in which the tests start: FakeTest, MainCharacter, GoldAmount.
    // Index 2 is therefore GoldAmount.
    EXPECT_EQ(drawn[2], std::make_pair(std::string("GoldAmount"), AB::Value<GoldAmount>()));
}

TEST_F(ABTestTest, EveryGroupOfTheListIsDrawnSometime)
{
    FreshInstall();
    RemoteConfig::UpdateConfig("Global", {{"GoldAmount", "50|100|200"}});
    GoldAmount test;
    std::set<int> seen;
    // A fixed seed gives the same 60 draws on each run, so the check for all three groups cannot
    // fail by chance.
    Common::Random().Seed(3);
    for (int i = 0; i < 60; ++i) {
        // Start alone keeps a group that is already stored; without Restart every pass would
        // return the first draw.
        test.Restart();
        test.Start();
        seen.insert(test.Value());
    }
    EXPECT_EQ(seen, (std::set<int>{50, 100, 200}));
}

TEST_F(ABTestTest, AStoredGroupSurvivesLaterStartsAndListChanges)
{
    FreshInstall();
    LS::Set<std::int32_t>("MainCharacter__ABTEST__value", 1);
    // The list and the committed value both say 0 while storage says 1, so a result of 1 can only
    // come from storage.
    RemoteConfig::UpdateConfig("Global", {{"MainCharacter", "0"}, {"Committed_MainCharacter", "0"}});
    service.StartTests();
    service.StartTests();
    EXPECT_EQ(AB::Value<MainCharacter>(), 1);
    for (auto& [name, group] : drawn) EXPECT_NE(name, "MainCharacter");
}

TEST_F(ABTestTest, ACommittedGroupIsGivenWithoutAReport)
{
    FreshInstall();
    RemoteConfig::UpdateConfig(
        "Global", {{"Committed_MainCharacter", "1"}, {"Committed_GoldAmount", "-1"}, {"Committed_FakeTest", "x"}});
    service.StartTests();
    EXPECT_EQ(AB::Value<MainCharacter>(), 1);
    // ASSERT rather than EXPECT, because the next lines index the first two entries.
    ASSERT_EQ(drawn.size(), 2u) << "a committed group is not reported; -1 and letters commit nothing";
    EXPECT_EQ(drawn[0].first, "FakeTest");
    EXPECT_EQ(drawn[1].first, "GoldAmount");
}

TEST_F(ABTestTest, PlayersFromBeforeTheTestsGetTheDefaultGroups)
{
    // Install version 0: nothing stored by an install task.
    service.StartTests();
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(AB::Value<MainCharacter>(), 0);
    EXPECT_EQ(AB::Value<GoldAmount>(), 100);
    EXPECT_EQ(Stored("GoldAmount__ABTEST__value"), 100);

    // The first half left registered tests and stored groups behind. A stored 100 for GoldAmount
    // would win over the new default of 200.
    AB::Clear();
    store->DeleteAll();
    LS::Set(SKe::InstallationVersion, 46); // a version but an install date before the tests began
    LS::Set(SKe::InstallationDate, DateTime::FromFields(2022, 6, 10, 23, 59));
    RemoteConfig::UpdateConfig("Global", {{"Default_GoldAmount", "200"}, {"Default_MainCharacter", "1"}});
    service.StartTests();
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(AB::Value<GoldAmount>(), 200);
    EXPECT_EQ(AB::Value<MainCharacter>(), 1);
}

TEST_F(ABTestTest, RestartDrawsAgainEvenWhenCommittedAndReportsNothing)
{
    FreshInstall();
    // The list offers only 200 and the committed group is 100, so 200 after the restart proves a
    // draw that ignored the commitment.
    RemoteConfig::UpdateConfig("Global", {{"Committed_GoldAmount", "100"}, {"GoldAmount", "200"}});
    service.StartTests();
    drawn.clear();
    service.RestartABs();
    EXPECT_EQ(AB::Value<GoldAmount>(), 200);
    EXPECT_TRUE(drawn.empty());
}

TEST_F(ABTestTest, AGroupThatIsNotANumberGivesTheDefault)
{
    FreshInstall();
    // The first text splits into empty entries and the second is a word. Neither yields a number,
    // so the defaults 100 and 0 apply.
    RemoteConfig::UpdateConfig("Global", {{"GoldAmount", "|"}, {"FakeTest", "one"}});
    service.StartTests();
    EXPECT_EQ(AB::Value<GoldAmount>(), 100);
    EXPECT_EQ(AB::Value<Fake>(), 0);
}

TEST_F(ABTestTest, SummaryAndErrors)
{
    EXPECT_EQ(service.Summary(), "");
    EXPECT_THROW(AB::Value<Fake>(), std::out_of_range);
    Fake lone;
    try {
        (void)lone.Value();
        FAIL() << "a value before Start";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "FakeTest is not started");
    }

    FreshInstall();
    // With all three groups stored nothing is drawn, which makes the summary text predictable.
    LS::Set<std::int32_t>("FakeTest__ABTEST__value", 1);
    LS::Set<std::int32_t>("MainCharacter__ABTEST__value", 0);
    LS::Set<std::int32_t>("GoldAmount__ABTEST__value", 200);
    service.StartTests();
    EXPECT_EQ(service.Summary(), "FakeTest: 1\nMainCharacter: 0\nGoldAmount: 200\n");
    service.StartTests();  // registering again replaces, never duplicates
    EXPECT_EQ(AB::Tests().size(), 3u);
}

} // namespace
