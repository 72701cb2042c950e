// The world tour's splashes played through the driver: finishing the level
// before a new location opens its splash, and before a new country the
// world map's flight first; the names show once the splash is stored as
// played; a tap, or ten seconds, starts the level; the back key changes
// nothing while the splash runs.

#include "ScenarioHarness.h"

#include "content/pictures/AppBackground.h"
#include "gameplay/blocks/WordBlocksGameService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Tamarind;
using Scenarios::Harness;
using json = nlohmann::json;

namespace {

constexpr int BeforeLocation = 5; // level 6 opens Italy's second location
constexpr int BeforeCountry = 20; // level 21 opens Canada
constexpr double Step = 0.1;

bool Open(Harness& game, const std::string& id)
{
    auto popups = game.Look()["popups"];
    return std::find(popups.begin(), popups.end(), id) != popups.end();
}

// Every text the look shows.
std::vector<std::string> Texts(const json& look)
{
    std::vector<std::string> texts;
    std::function<void(const json&)> visit = [&](const json& node) {
        if (node.contains("text")) texts.push_back(node["text"].get<std::string>());
        for (const auto& child : node["children"]) visit(child);
    };
    for (const auto& node : look["nodes"]) visit(node);
    return texts;
}

bool Shows(Harness& game, const std::string& text)
{
    const auto texts = Texts(game.Look());
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The next level is under way: its title shows and its board is not done.
bool Playing(Harness& game, int level)
{
    const auto look = game.Look();
    const auto* title = Harness::Find(look, "levelNameText");
    auto* board = Blocks::WordBlocksGameService::Instance();
    return look["screen"] == "WordBlocksGameView" && look["popups"].empty() && title &&
           title->value("text", "").ends_with(" " + std::to_string(level)) && board && !board->ActiveLevelComplete();
}

// Waits up to limit seconds for done; the seconds it took, or -1.
double WaitFor(Harness& game, double limit, const std::function<bool()>& done)
{
    for (double waited = 0; waited <= limit; waited += Step) {
        if (done()) return waited;
        game.Wait(Step);
    }
    return -1;
}

// From the menu at level, plays it to its end; the board takes startSeconds
// to open (more when its picture must be waited for).
void FinishLevel(Harness& game, int level, double startSeconds = 2.5)
{
    game.ToMenu(level);
    game.Tap("playButton");
    game.Wait(startSeconds);
    game.CloseStartPopups();
    game.PlayToTheEnd();
}

} // namespace

TEST(TourScenario, TheLevelBeforeANewLocationLeadsToItsSplashAndATapStartsTheNextLevel)
{
    Harness game("tour-location");
    FinishLevel(game, BeforeLocation);
    const auto picture = AppBackground::GetForSinglePlayerLevel(BeforeLocation + 1);
    ASSERT_FALSE(picture.LocationName.empty());
    ASSERT_FALSE(picture.LocationExplanation.empty());

    ASSERT_GE(WaitFor(game, 20, [&] { return Open(game, "SplashView"); }), 0) << "the splash follows the gift";
    EXPECT_FALSE(Open(game, "WorldMap")) << "a location of the same country has no flight";
    ASSERT_GE(WaitFor(game, 20, [&] { return Shows(game, picture.LocationName); }), 0);
    EXPECT_EQ(game.Pref("ProgressAnimationPlayedFor_EN"), BeforeLocation + 1) << "stored before the names show";
    game.Wait(0.5);
    EXPECT_TRUE(Shows(game, picture.LocationExplanation));
    EXPECT_EQ(Harness::Find(game.Look(), "buttonPlay"), nullptr) << "no play button before 4 s";
    EXPECT_FALSE(Playing(game, BeforeLocation + 1));

    game.Tap("buttonSplash");
    EXPECT_GE(WaitFor(game, 3, [&] { return Playing(game, BeforeLocation + 1); }), 0) << "a tap starts the level";
    EXPECT_EQ(Harness::Find(game.Look(), "buttonPlay"), nullptr) << "never shown";
}

TEST(TourScenario, TheLevelBeforeANewCountryFliesTheMapThenTheSplashStartsTheLevelByItselfAfterTenSeconds)
{
    Harness game("tour-country");
    FinishLevel(game, BeforeCountry);
    const auto from = AppBackground::GetForSinglePlayerLevel(BeforeCountry);
    const auto to = AppBackground::GetForSinglePlayerLevel(BeforeCountry + 1);
    ASSERT_NE(from.LocationName, to.LocationName);

    ASSERT_GE(WaitFor(game, 20, [&] { return Open(game, "WorldMap"); }), 0) << "the map comes first";
    EXPECT_TRUE(Open(game, "SplashView"));
    game.Wait(1);
    EXPECT_TRUE(Shows(game, from.LocationName)) << "the flight starts over the old country";
    game.Wait(4.5);
    EXPECT_TRUE(Shows(game, to.LocationName)) << "and lands on the new one";

    // The map closes after the flight and the names come.
    ASSERT_GE(WaitFor(game, 10, [&] { return !Open(game, "WorldMap"); }), 0);
    ASSERT_GE(WaitFor(game, 5, [&] { return Shows(game, to.LocationExplanation); }), 0);
    EXPECT_EQ(game.Pref("ProgressAnimationPlayedFor_EN"), BeforeCountry + 1);
    game.Wait(3.6);
    EXPECT_EQ(Harness::Find(game.Look(), "buttonPlay"), nullptr);
    game.Wait(0.8);
    const auto look = game.Look();
    const auto* play = Harness::Find(look, "buttonPlay");
    ASSERT_NE(play, nullptr) << "the play button shows at 4 s";
    EXPECT_TRUE(play->value("tappable", false));
    game.Wait(5.2); // 9.6 s after the names
    EXPECT_TRUE(Open(game, "SplashView"));
    EXPECT_FALSE(Playing(game, BeforeCountry + 1));
    game.Wait(0.6);
    EXPECT_FALSE(Open(game, "SplashView")) << "the level starts by itself after 10 s";
    EXPECT_GE(WaitFor(game, 2, [&] { return Playing(game, BeforeCountry + 1); }), 0);
}

TEST(TourScenario, TheBackKeyInTheMiddleOfTheSplashChangesNothing)
{
    Harness game("tour-back");
    FinishLevel(game, BeforeLocation);
    const auto picture = AppBackground::GetForSinglePlayerLevel(BeforeLocation + 1);
    ASSERT_GE(WaitFor(game, 20, [&] { return Open(game, "SplashView"); }), 0);
    game.Wait(1.5); // the pictures zoom out
    game.Do({{"do", "back"}});
    EXPECT_TRUE(Open(game, "SplashView"));
    ASSERT_GE(WaitFor(game, 10, [&] { return Shows(game, picture.LocationName); }), 0) << "the splash goes on";
    game.Do({{"do", "back"}});
    game.Wait(1);
    EXPECT_TRUE(Open(game, "SplashView"));
    EXPECT_FALSE(Playing(game, BeforeLocation + 1));
}

TEST(TourScenario, PhotographsThatDoNotArriveHoldTheSplashSixSecondsEachAndNoMore)
{
    Harness game("tour-no-pictures");
    // No picture of Canada's first three locations ever reaches the game.
    game.Do({{"do", "fault"}, {"service", "files"}, {"mode", "hang"}});
    constexpr int BeforeSecondCanada = BeforeCountry + 5;
    FinishLevel(game, BeforeSecondCanada, 9);
    const auto picture = AppBackground::GetForSinglePlayerLevel(BeforeSecondCanada + 1);
    ASSERT_TRUE(picture.ImageTexture.empty());
    ASSERT_GE(WaitFor(game, 20, [&] { return Open(game, "SplashView"); }), 0);
    // The last, the new and the next location's photographs: 6 s each, then
    // the 3.6 s of the splash itself.
    const double shown = WaitFor(game, 30, [&] { return Shows(game, picture.LocationName); });
    EXPECT_GE(shown, 3 * 6.0);
    EXPECT_LE(shown, 3 * 6.0 + 4.5);
    game.Tap("buttonSplash");
    EXPECT_GE(WaitFor(game, 10, [&] { return Playing(game, BeforeSecondCanada + 1); }), 0);
}
