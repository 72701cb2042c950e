/*
 * Checks the world tour as one chain of locations built from the tour rows and the challenge rows.
 * Configure groups the tour rows into countries, appends a master country holding the challenges,
 * and gives each location its five levels; lookups by level, name and caption then work on that
 * result. The fixture writes an English table whose texts are "EN <key>", so an expected string
 * shows which key was used. Warnings are read from the fixture's error list, which tests clear
 * before they check for a new message or for none.
 */
#include "content/tour/WorldTourData.h"
#include "../../core/localisation/TextTableFixture.h"
#include "content/tour/ChallengesData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace Tamarind {
namespace {

class WorldTourDataTest : public Testing::TextTableFixture {
protected:
    WorldTourDataTest()
    {
        // The text table is in place before Configure, so a name looked up then or later gives "EN
        // <key>".
        WriteTable(Language::EN);
        WorldTourData::Configure();
    }

    // Compares whole entries, so the text must be the complete message and not a part of it.
    bool Logged(std::string_view text) const { return std::ranges::find(errors, text) != errors.end(); }

    // The id must be that of a tour location, as challenge ids are not in this table. The
    // reference points into the table itself.
    static const Location& ById(int id)
    {
        const auto& all = WorldTourData::Locations();
        const auto found = std::ranges::find(all, id, &Location::LocationId);
        EXPECT_NE(found, all.end()) << id;
        return *found;
    }
};

TEST_F(WorldTourDataTest, LevelsFallToTheirLocationsAndWrapIntoTheChallenges)
{
    // With five levels each, 16 to 20 belong to location 14 and 21 opens the next country. Level
    // 400 closes the twentieth country, Ukraine, whose ids are 621 to 624, and 1221 is the first
    // challenge level. From 1721 the challenges start over.
    const std::pair<int, int> cases[] = {
        {1, 11},       {5, 11},       {6, 12},       {20, 14},      {21, 21},      {400, 624},
        {401, 211},    {1161, 601},   {1220, 204},   {1221, 10001}, {1225, 10001}, {1226, 10002},
        {1720, 10100}, {1721, 10001}, {2219, 10100}, {3440, 10001},
    };
    for (auto [level, id] : cases) EXPECT_EQ(WorldTourData::GetLocationForLevel(level).LocationId(), id) << level;
}

TEST_F(WorldTourDataTest, ChallengeLevelsSayMasterAndLevelsBeyondThemGetARandomTourLocation)
{
    // The returned location is of no interest here, only the message that the lookup logs.
    WorldTourData::GetLocationForLevel(1221);
    EXPECT_TRUE(Logged("Master Location"));
    errors.clear();
    WorldTourData::GetLocationForLevel(20);
    EXPECT_TRUE(errors.empty());

    // These levels sit right at the edges of the repeated challenge rounds: 2219 and 3440 still
    // give a challenge in the test above, while 2220 and 3439 do not.
    for (int level : {2220, 3439, 3940}) {
        errors.clear();
        const auto& location = WorldTourData::GetLocationForLevel(level);
        // The pick is random, so the test can only ask that it is a tour location and not a
        // challenge, whose ids start at 10001.
        EXPECT_LT(location.LocationId(), 10000) << level;
        EXPECT_TRUE(Logged("Locations.Random();")) << level;
    }
}

TEST_F(WorldTourDataTest, ConfigureNumbersTheCountriesAndChainsEveryLocationOnce)
{
    const auto* countries = WorldTourData::CountryList();
    ASSERT_NE(countries, nullptr);
    ASSERT_EQ(countries->size(), 62u);
    EXPECT_EQ(WorldTourData::LastLevel(), 1720);
    EXPECT_EQ(WorldTourData::MasterCountryStartLevel(), 1221);

    // Levels follow a country's place in the list: place 20 covers 20 * 20 - 19 = 381 to 400.
    for (std::size_t k = 1; k <= 61; ++k) {
        const auto* country = (*countries)[k - 1];
        EXPECT_EQ(country->StartLevel(), 20 * static_cast<int>(k) - 19) << country->Name();
        EXPECT_EQ(country->EndLevel(), 20 * static_cast<int>(k)) << country->Name();
        // An ASSERT, because the loop below indexes four entries.
        ASSERT_EQ(country->Locations().size(), 4u);
        for (int n = 0; n < 4; ++n) EXPECT_EQ(country->Locations()[n]->LocationOrder(), n + 1);
    }
    EXPECT_EQ((*countries)[19]->Name(), "Ukraine");
    // Place and CountryOrder are different numbers. Russia stands at place 61 and starts at level
    // 1201, though its CountryOrder is 62.
    EXPECT_EQ((*countries)[60]->Name(), "Russia");

    const auto* master = countries->back();
    EXPECT_EQ(master->CountryOrder(), 1000);
    EXPECT_EQ(master->StartLevel(), 1221);
    // The end level is far beyond the last real one, so the number of levels cannot be worked out
    // from start and end. LevelCount holds it: 100 locations of five levels.
    EXPECT_EQ(master->EndLevel(), 100000);
    EXPECT_EQ(master->LevelCount(), 500);
    EXPECT_EQ(master->Name(), "EN ingame545");
    ASSERT_EQ(master->Locations().size(), 100u);
    EXPECT_EQ(master->Locations().front()->LocationOrder(), 1);
    EXPECT_EQ(master->Locations().front()->CountryOrder(), 0);
    EXPECT_EQ(master->Locations().front()->Country(), master);

    // Walking Next from level 1 meets all 344 locations with no gap in the levels.
    const auto* location = &WorldTourData::GetLocationForLevel(1);
    EXPECT_EQ(location->Previous(), nullptr);
    int count = 0;
    int expectedStart = 1;
    // A gap or an overlap shows up at the first location whose start differs from the running
    // value. The count is 61 * 4 + 100 = 344, and 344 * 5 gives the last level, 1720.
    for (; location; location = location->Next(), ++count) {
        EXPECT_EQ(location->StartLevel(), expectedStart);
        EXPECT_EQ(location->LevelCount(), 5);
        EXPECT_EQ(location->EndLevel(), expectedStart + 4);
        if (location->Next()) EXPECT_EQ(location->Next()->Previous(), location);
        expectedStart += 5;
    }
    EXPECT_EQ(count, 344);

    // A second run changes nothing.
    WorldTourData::Configure();
    // The same address, not just equal content: pointers taken before a second Configure still
    // refer to the current list.
    EXPECT_EQ(WorldTourData::CountryList(), countries);
    EXPECT_EQ(WorldTourData::CountryList()->size(), 62u);
    EXPECT_EQ(WorldTourData::LastLevel(), 1720);
}

TEST_F(WorldTourDataTest, TheTableHoldsEveryRowAsWritten)
{
    const auto& all = WorldTourData::Locations();
    ASSERT_EQ(all.size(), 244u);
    // Russia's rows stand after the Czech Republic's, Ukraine's come last.
    EXPECT_EQ(all[76].LocationId(), 201);
    EXPECT_EQ(all.back().LocationId(), 624);

    const std::set<int> withoutName = {14, 601, 602, 603, 604, 611, 612, 613, 614, 621, 622, 623, 624};
    std::set<int> ids;
    for (const auto& location : all) {
        ids.insert(location.LocationId());
        EXPECT_EQ(location.BackgroundId(), location.LocationId());
        EXPECT_EQ(location.Name().empty(), withoutName.contains(location.LocationId())) << location.LocationId();
        // Ids are normally CountryOrder * 10 + LocationOrder, as in 52 * 10 + 4 = 524. Russia and
        // Ukraine have each other's numbers: order 62 uses 201 to 204 and order 20 uses 621 to
        // 624, so an id must not be calculated from the order.
        if (location.CountryOrder() == 62) EXPECT_EQ(location.LocationId(), 200 + location.LocationOrder());
        else if (location.CountryOrder() == 20) EXPECT_EQ(location.LocationId(), 620 + location.LocationOrder());
        else EXPECT_EQ(location.LocationId(), location.CountryOrder() * 10 + location.LocationOrder());
        EXPECT_EQ(location.ColorMap().FoundBoxColorHex(), "#ffab08");
        EXPECT_EQ(location.ColorMap().WordPreviewColorHex(), "#8c11ff");
        EXPECT_EQ(location.ColorMap().SelectedWheelLetterColorHex(), "#ffab08");
    }
    EXPECT_EQ(ids.size(), 244u);
    EXPECT_EQ(ById(11).CountryName(), "Italy");
    EXPECT_EQ(ById(194).CountryName(), "Czech Republic");
}

TEST_F(WorldTourDataTest, EveryTourLocationHasItsOwnCaptionKey)
{
    const std::pair<int, std::string_view> cases[] = {
        {11, "ingame278"},     {12, "ingame279"},   {13, "ingame280"},   {21, "ingame281"},
        {201, "ingame353"},    {524, "ingame484"},  {14, "vq104_text"},  {531, "ingame_vq531"},
        {584, "ingame_vq584"}, {601, "vq601_text"}, {624, "vq624_text"},
    };
    for (auto [id, key] : cases) {
        const auto found = WorldTourData::LocationDescKey(id);
        ASSERT_TRUE(found) << id;
        EXPECT_EQ(TextName(*found), key) << id;
    }
    std::set<TextNames> keys;
    for (const auto& location : WorldTourData::Locations())
        if (auto key = WorldTourData::LocationDescKey(location.LocationId())) keys.insert(*key);
    // A location without a key would be left out and a shared key would be merged, so the full
    // count proves both that each has one and that none is used twice.
    EXPECT_EQ(keys.size(), 244u);
    EXPECT_FALSE(WorldTourData::LocationDescKey(10001));
}

TEST_F(WorldTourDataTest, CaptionsAndCountryNamesFollowTheirKeys)
{
    EXPECT_EQ(WorldTourData::GetLocationName(ById(14)), "EN vq104_text");
    EXPECT_EQ(WorldTourData::GetLocationName(ById(201)), "EN ingame353");
    EXPECT_EQ(WorldTourData::GetCountryName(ById(194)), "EN CzechRepublic");
    EXPECT_EQ(WorldTourData::GetCountryName(ById(194).Country()), "EN CzechRepublic");
    EXPECT_EQ(WorldTourData::GetCountryName(static_cast<const Country*>(nullptr)), "");
    // No level is stored in this test, and the current location is that of level 1.
    EXPECT_EQ(WorldTourData::Current().LocationId(), 11);

    const auto& challenge = [](int id) -> const Location& {
        // Gives the first level of a challenge: 10001 becomes 1216 + 5 = 1221, and 10060 becomes
        // 1516.
        return WorldTourData::GetLocationForLevel(1216 + 5 * (id - 10000));
    };
    // Where a text key matches, the localised text is given; otherwise the plain name from the row
    // is kept, as for 10055 and 10015. Accented letters stay in the key, as 10060 shows.
    EXPECT_EQ(WorldTourData::GetLocationName(challenge(10001)), "EN TorresdelPaine");
    EXPECT_EQ(WorldTourData::GetLocationName(challenge(10008)), "EN Maldives");
    EXPECT_EQ(WorldTourData::GetLocationName(challenge(10055)), "Antigua and Bermuda");
    EXPECT_EQ(WorldTourData::GetLocationName(challenge(10015)), "Lagginghorn");
    EXPECT_EQ(WorldTourData::GetLocationName(challenge(10060)), "EN LietavskáSvinnáBabkov");
    EXPECT_EQ(WorldTourData::GetLocationName(challenge(10078)), "EN KolTorLake");
    EXPECT_EQ(WorldTourData::GetCountryName(challenge(10001)), "EN Chile");
    // The master country has no name key: its name as a country is empty.
    EXPECT_EQ(WorldTourData::GetCountryName(challenge(10001).Country()), "");

    // A blank in the country text: no key as it stands, a key once removed.
    Location costaRica;
    costaRica.SetLocationId(10033);
    costaRica.SetCountryName("Costa Rica");
    // The hand-made location borrows the country of the real challenge 10033, so it counts as a
    // challenge too.
    costaRica.SetCountry(challenge(10033).Country());
    EXPECT_EQ(WorldTourData::GetCountryName(costaRica), "");
    EXPECT_EQ(WorldTourData::GetChallengeNameExp(costaRica), "EN CostaRica");

    Location nameless;
    nameless.SetLocationId(7);
    // With neither name nor country the strict lookup throws, while GetLocationName falls back to
    // a made-up label and logs the lack.
    EXPECT_THROW(WorldTourData::GetChallengeNameExp(nameless), std::runtime_error);
    EXPECT_EQ(WorldTourData::GetLocationName(nameless), "Location 7");
    EXPECT_TRUE(Logged("Location 7 does not have description"));
}

TEST(ChallengesDataTest, GetChallengesGivesTheDoneOnesThenTheFirstOpenOne)
{
    const auto ids = [](const std::vector<const Location*>& list) {
        std::vector<int> result;
        for (const auto* location : list) result.push_back(location->LocationId());
        return result;
    };
    const auto& all = ChallengesData::ChallengeLocations();
    ASSERT_EQ(all.size(), 100u);
    EXPECT_EQ(all[9].CountryName(), "Norway");
    EXPECT_EQ(all[9].Name(), "Trollstigen");
    // These rows keep their own values. In the chain built by Configure a challenge has
    // CountryOrder 0 and LevelCount 5, so the two sets of objects must not be mixed up.
    EXPECT_EQ(all[9].CountryOrder(), 10);
    EXPECT_EQ(all[9].LevelCount(), 0);

    EXPECT_EQ(ids(ChallengesData::GetChallenges()), std::vector<int>{10001});
    const int some[] = {10003, 10001};
    // The done ones are put in order first, 10001 and 10003, and the first open one, 10002, is
    // added at the end. The whole list is therefore not sorted by id.
    EXPECT_EQ(ids(ChallengesData::GetChallenges(some)), (std::vector<int>{10001, 10003, 10002}));
    std::vector<int> every;
    for (int id = 10100; id > 10000; --id) every.push_back(id);
    const auto done = ChallengesData::GetChallenges(every);
    // With all of them done there is no open one left to add, so the list stops at 100. The input
    // ran backwards, which makes the order check below meaningful.
    ASSERT_EQ(done.size(), 100u);
    EXPECT_TRUE(std::ranges::is_sorted(done, {}, &Location::LocationOrder));
    EXPECT_EQ(done.front(), &all.front());
}

} // namespace
} // namespace Tamarind
