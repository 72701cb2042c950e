// The album of countries played through the driver: its cards from the first
// country to the challenges, which places are revealed at a level, the
// location popup behind a revealed one and nothing behind a locked one, and
// the popup's names and close.

#include "ScenarioHarness.h"

#include "content/tour/Location.h"
#include "core/localisation/TextLocalisation.h"
#include "core/navigation/UINavigation.h"
#include "engine/ui/controls/ScrollView.h"
#include "meta/tour/LocationPopupView.h"
#include "meta/tour/album/ProgressPopupView.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Tamarind;
using Scenarios::Harness;
using json = nlohmann::json;

namespace {

// Level 23: the first country (levels 1 to 20) is finished and the player is
// in the first place of the second (21 to 25).
constexpr int Level = 23;

struct Card {
    std::string name;
    std::string levels;
    bool stamped = false;
    bool locked = false;
    std::vector<const json*> thumbs; // the picture of each place
    // Each place: revealed in its frame, locked, or not shown at all.
    std::string places;
};

void Collect(const json& node, const std::string& name, std::vector<const json*>& found)
{
    if (node.value("name", "") == name) found.push_back(&node);
    for (const auto& child : node["children"]) Collect(child, name, found);
}

std::vector<const json*> All(const json& look, const std::string& name)
{
    std::vector<const json*> found;
    for (const auto& node : look["nodes"]) Collect(node, name, found);
    return found;
}

const json* Child(const json& node, const std::string& name)
{
    std::vector<const json*> found;
    Collect(node, name, found);
    return found.empty() ? nullptr : found.front();
}

// The album's cards in view, top first.
std::vector<Card> Cards(const json& look)
{
    std::vector<Card> cards;
    for (const auto* view : All(look, "CountryView")) {
        Card card;
        if (const auto* name = Child(*view, "countryName")) card.name = name->value("text", "");
        if (const auto* levels = Child(*view, "levelsEx")) card.levels = levels->value("text", "");
        card.stamped = Child(*view, "collectedIcon") != nullptr;
        card.locked = Child(*view, "lockObj") != nullptr;
        for (int i = 0; i < 4; ++i) {
            const auto* thumb = Child(*view, fmt::format("locationThumb{}", i));
            card.thumbs.push_back(thumb ? Child(*thumb, "image") : nullptr);
            card.places += !thumb ? '?' : Child(*thumb, "frame") ? 'R' : Child(*thumb, "lockImage") ? 'L' : '-';
        }
        cards.push_back(std::move(card));
    }
    return cards;
}

void PressAt(Harness& game, const json& node)
{
    auto r = node["rect"];
    double x = r[0].get<double>() + r[2].get<double>() / 2, y = r[1].get<double>() + r[3].get<double>() / 2;
    game.Do({{"do", "press"}, {"x", x}, {"y", y}});
    game.Do({{"do", "release"}, {"x", x}, {"y", y}});
}

// One slow drag up the list, less than a card's height, so that no card
// passes unseen and the list comes to rest at once.
void ScrollDown(Harness& game)
{
    game.Do({{"do", "press"}, {"x", 270}, {"y", 700}});
    for (int y = 690; y >= 500; y -= 5) game.Do({{"do", "move"}, {"x", 270}, {"y", y}});
    game.Wait(0.3);
    game.Do({{"do", "release"}, {"x", 270}, {"y", 500}});
    game.Wait(0.5);
}

void OpenAlbum(Harness& game)
{
    game.ToMenu(Level);
    game.Tap("progressButton");
    game.Wait(1);
    ASSERT_EQ(game.Look()["popups"], json::array({"ProgressPopupView"}));
}

TEST(AlbumScenario, ListsEveryCountryInOrderWithTheChallengesLastAndLocked)
{
    Harness game("album-list");
    OpenAlbum(game);

    const auto topLook = game.Look();
    auto top = Cards(topLook);
    ASSERT_GE(top.size(), 2u);
    EXPECT_EQ(top[0].levels, "Level 1 - 20");
    EXPECT_EQ(top[1].levels, "Level 21 - 40");

    // Only the cards in view exist: the list is read as it scrolls. The
    // places of a card scrolled past are not kept, only what it read.
    std::vector<Card> seen;
    for (int drag = 0; drag < 200; ++drag) {
        const auto look = game.Look();
        for (auto& card : Cards(look)) {
            if (card.name.empty()) continue; // its name is out of view
            auto same = [&](const Card& c) { return c.name == card.name; };
            if (std::none_of(seen.begin(), seen.end(), same)) seen.push_back(card);
        }
        if (!seen.empty() && seen.back().name == "Challenges") break;
        ScrollDown(game);
    }
    ASSERT_EQ(seen.size(), 62u) << "61 countries and the challenges";
    const auto& last = seen.back();
    EXPECT_EQ(last.name, "Challenges");
    EXPECT_EQ(last.levels, "Level 1221+");
    EXPECT_TRUE(last.locked);
    EXPECT_EQ(last.places, "----") << "the challenges show no places";
    for (std::size_t i = 0; i + 1 < seen.size(); ++i) EXPECT_FALSE(seen[i].locked) << seen[i].name;

    // Reopened, the album starts from its top again.
    game.Tap("backButton");
    game.Wait(1);
    EXPECT_EQ(game.Look()["popups"], json::array());
    game.Tap("progressButton");
    game.Wait(1);
    const auto againLook = game.Look();
    auto again = Cards(againLook);
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(again[0].name, top[0].name);
}

TEST(AlbumScenario, TheCardsShowThePlacesReachedAndOnlyRevealedOnesOpenTheLocationPopup)
{
    Harness game("album-places");
    OpenAlbum(game);
    const auto album = game.Look();
    auto cards = Cards(album);
    ASSERT_GE(cards.size(), 2u);

    // The first country is finished, every place revealed; the second shows
    // its first place and keeps three locked.
    EXPECT_TRUE(cards[0].stamped);
    EXPECT_EQ(cards[0].places, "RRRR");
    EXPECT_FALSE(cards[1].stamped);
    EXPECT_EQ(cards[1].places, "RLLL");
    for (const auto* thumb : cards[1].thumbs) ASSERT_NE(thumb, nullptr);

    // A locked place takes no tap.
    PressAt(game, *cards[1].thumbs[2]);
    game.Wait(1);
    EXPECT_EQ(game.Look()["popups"], json::array({"ProgressPopupView"}));

    // A revealed one opens its photograph; the names come two seconds later.
    PressAt(game, *cards[1].thumbs[0]);
    game.Wait(1.5);
    auto look = game.Look();
    EXPECT_EQ(look["popups"], json::array({"ProgressPopupView", "LocationPopupView"}));
    EXPECT_TRUE(All(look, "nameLabel").empty());
    game.Wait(1.5);
    look = game.Look();
    auto names = All(look, "nameLabel");
    ASSERT_EQ(names.size(), 2u);
    const auto* country = Child(*names[0], "text");
    ASSERT_NE(country, nullptr);
    EXPECT_EQ(country->value("text", ""), cards[1].name);
    const auto* place = Child(*names[1], "text");
    ASSERT_NE(place, nullptr);
    EXPECT_FALSE(place->value("text", "").empty());

    // Two taps on close inside its fade close the photograph only.
    const auto* close = Harness::Find(look, "closeButton");
    ASSERT_NE(close, nullptr);
    PressAt(game, *close);
    game.Wait(0.05);
    PressAt(game, *close);
    game.Wait(1.5);
    EXPECT_EQ(game.Look()["popups"], json::array({"ProgressPopupView"}));
    const auto after = game.Look();
    EXPECT_FALSE(Cards(after).empty()) << "the album is seen again";
}

// A place whose picture record has no country name (a challenge's) is named
// from its English country name read as a text key, without blanks or
// dashes; a name that is no key is shown as it stands.
TEST(AlbumScenario, APlaceWithoutACountryOnItsPictureIsNamedFromItsCountryKey)
{
    Location place; // outlives the game, which keeps it while the popup is open
    place.SetLocationId(9001);
    place.SetName("A square with a clock tower");
    Harness game("album-country-key");
    game.ToMenu(Level);
    TextLocalisation::SetLanguage(Language::RU);
    auto* nav = UI::UINavigation::Find();
    ASSERT_NE(nav, nullptr);
    nav->OpenPopup<UI::LocationPopupView>();
    auto* popup = nav->GetPopup<UI::LocationPopupView>();
    ASSERT_NE(popup, nullptr);

    struct Case {
        std::string english, shown;
    } cases[] = {{"Czech Republic", TextLocalisation::Text(TextNames::CzechRepublic)}, {"Atlantis", "Atlantis"}};
    for (const auto& c : cases) {
        place.SetCountryName(c.english);
        popup->Initialize(place);
        EXPECT_EQ(popup->GetCountry(), c.shown) << c.english;
    }
    EXPECT_NE(cases[0].shown, "Czech Republic") << "the Russian name, not the English one";

    place.SetCountryName("");
    popup->Initialize(place);
    try {
        popup->GetCountry();
        ADD_FAILURE() << "a place without a country name has no name to show";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "9001 country name empty");
    }
}

// From the challenges' first level the last card opens, and still shows no places.
TEST(AlbumScenario, TheChallengeCardOpensAtItsFirstLevel)
{
    Harness game("album-challenges");
    game.ToMenu(1221);
    game.Tap("progressButton");
    game.Wait(1);
    auto* album = UI::ProgressPopupView::Find();
    ASSERT_NE(album, nullptr);
    album->scrollRect->SetVerticalNormalizedPosition(0); // the bottom of the list
    game.Wait(0.5);
    const auto look = game.Look();
    const auto cards = Cards(look);
    ASSERT_FALSE(cards.empty());
    EXPECT_EQ(cards.back().name, "Challenges");
    EXPECT_FALSE(cards.back().locked);
    EXPECT_EQ(cards.back().places, "----");
    // The country before it is finished and every place of it revealed.
    ASSERT_GE(cards.size(), 2u);
    EXPECT_TRUE(cards[cards.size() - 2].stamped);
    EXPECT_EQ(cards[cards.size() - 2].places, "RRRR");
}

} // namespace
