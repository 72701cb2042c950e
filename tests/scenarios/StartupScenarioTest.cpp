/*
 * Drives the game through start-up with driver commands and judges it by the JSON that Look and Do
 * return. A first launch goes through language and consent into play, while a returning one
 * reaches the menu and the daily gift. From there the popup stack and the back key are exercised,
 * and finally the driver's own replies, accepted and refused. The waits place each check at a
 * chosen point between two steps of the game, so changing one shifts the checks after it.
 */
#include "ScenarioHarness.h"

#include "core/background/BackgroundView.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

using namespace Tamarind;
using Scenarios::Harness;
using json = nlohmann::json;

namespace {
// Entries may be plain strings or objects with a "text" member; value() throws on a string, so the
// kind is tested first. The match is exact, not a part of the text.
bool HasText(const json& list, const std::string& text)
{
    for (const auto& e : list)
        if (e.is_string() ? e == text : e.value("text", "") == text) return true;
    return false;
}
} // namespace

TEST(StartupScenario, FirstLaunchAsksForTheLanguageThenGoesStraightIntoPlay)
{
    // The consent form comes up in this run, built with false; the tests below that leave the
    // argument out reach the menu without it.
    Harness game("first-launch", {}, false);
    auto before = game.Look();
    EXPECT_TRUE(before["screen"].is_null());
    EXPECT_TRUE(before["nodes"].empty()); // nothing runs before the first frame

    game.Wait(0.3);
    EXPECT_TRUE(game.Look()["popups"].empty());
    EXPECT_EQ(Harness::Find(game.Look(), "progress"), nullptr); // hidden until consent is given
    // Brings the total to 0.45 s: the language popup has to open between 0.3 s and here.
    game.Wait(0.15);
    auto look = game.Look();
    EXPECT_EQ(look["popups"], json::array({"LanguagePopupView"}));
    EXPECT_TRUE(look["screen"].is_null());
    EXPECT_EQ(Harness::Find(look, "confirmButton"), nullptr); // shown once a language is picked

    game.Wait(0.6);
    game.Tap("DE");
    game.Wait(0.6); // the confirm button grows in
    game.Tap("confirmButton");
    game.Wait(1.6); // after the sign-in's round trips
    EXPECT_EQ(game.Look()["popups"], json::array({"ConsentFormView"})); // asked once, after the language
    game.Do({{"do", "back"}});                                           // only an answer closes it
    game.Wait(0.3);
    EXPECT_EQ(game.Look()["popups"], json::array({"ConsentFormView"}));
    game.Tap("acceptButton");
    game.Wait(2.5);
    look = game.Look();
    EXPECT_EQ(look["screen"], "WordBlocksGameView");
    // Only the first level's own tutorial, which plays on the board.
    EXPECT_EQ(look["popups"], json::array({"GameplayTutorialView2"}));
    auto prefs = game.Do({{"do", "prefs"}})["prefs"];
    // The "DE" tapped above is stored as the number 6.
    EXPECT_EQ(prefs["Language"], 6);
    EXPECT_EQ(prefs["GameMilestone__FirstLanguageSelected"], 1);
    auto log = game.Do({{"do", "log"}});
    EXPECT_TRUE(HasText(log["console"], "To screen WordBlocksGameView"));
    EXPECT_TRUE(HasText(log["sounds"], "GeneralOpen"));
    EXPECT_EQ(prefs["consent_answer"], 1);
    EXPECT_EQ(prefs["GameMilestone__TermsAndConditionsAccepted"], 1);
}

TEST(StartupScenario, ReturningLaunchOpensTheMenuAndOffersTheDailyGift)
{
    Harness game("returning");
    game.Do({{"do", "prefs"}, {"set", {{"GameMilestone__FirstLanguageSelected", 1}, {"Language", 7}}}});
    // At 1.0 s no screen may be open yet; by 2.6 s the menu and the gift must both be there.
    game.Wait(1.0);
    EXPECT_TRUE(game.Look()["screen"].is_null());
    game.Wait(1.6);
    auto look = game.Look();
    EXPECT_EQ(look["screen"], "MainView");
    EXPECT_EQ(look["popups"], json::array({"DailyGiftPopupView"}));
    game.Wait(0.6);
    game.Tap("claimButton");
    // Looked at with no wait after the tap, so the reward has to replace the gift at once.
    EXPECT_EQ(game.Look()["popups"], json::array({"GemRewardPopupView"}));
    game.Wait(6);
    EXPECT_TRUE(game.Look()["popups"].empty());
    auto prefs = game.Do({{"do", "prefs"}})["prefs"];
    // Needed before the next check: a missing key would read as null, which also differs from "0".
    ASSERT_TRUE(prefs.contains("DailyGiftLastGiven"));
    EXPECT_NE(prefs["DailyGiftLastGiven"], "0");
}

TEST(StartupScenario, PopupsStackFadeAndComeBackAndTheBackKeyFollows)
{
    Harness game("stack");
    game.Do({{"do", "prefs"}, {"set", {{"GameMilestone__FirstLanguageSelected", 1}}}});
    game.Wait(3.0);
    // The gift opens by itself and has to be cleared first, so that the stack checks begin with no
    // popups.
    ASSERT_EQ(game.Look()["popups"], json::array({"DailyGiftPopupView"}));
    game.Tap("claimButton"); // the gift keeps the close button hidden: it is claimed, not closed
    game.Wait(6);
    ASSERT_TRUE(game.Look()["popups"].empty());

    game.Do({{"do", "open"}, {"view", "HundoRewardedPopupView"}});
    game.Wait(0.6);
    EXPECT_GT(BackgroundView::Instance()->CurrentBlurStrength(), 0);
    EXPECT_NE(Harness::Find(game.Look(), "generalCloseButton"), nullptr);

    game.Do({{"do", "open"}, {"view", "LuckyWheelPopupView"}});
    game.Wait(0.6);
    auto look = game.Look();
    // The list runs from the bottom up, with the popup opened last at the end.
    EXPECT_EQ(look["popups"], json::array({"HundoRewardedPopupView", "LuckyWheelPopupView"}));
    const json* covered = Harness::Find(look, "HundoRewardedPopupView");
    ASSERT_NE(covered, nullptr);
    // A covered popup keeps its place in the stack and its node in the look, but the node has no
    // children while it is hidden.
    EXPECT_TRUE((*covered)["children"].empty()); // faded out and shrunk

    game.Do({{"do", "back"}});
    game.Wait(0.7);
    look = game.Look();
    EXPECT_EQ(look["popups"], json::array({"HundoRewardedPopupView"}));
    // The look was overwritten above, which leaves covered pointing at old data, so the node is
    // looked up again.
    EXPECT_FALSE((*Harness::Find(look, "HundoRewardedPopupView"))["children"].empty());
    EXPECT_NE(Harness::Find(look, "generalCloseButton"), nullptr);

    game.Do({{"do", "back"}});
    game.Wait(0.7);
    look = game.Look();
    EXPECT_TRUE(look["popups"].empty());
    EXPECT_EQ(Harness::Find(look, "generalCloseButton"), nullptr);
    // The blur gets longer than the popup to go: 0.7 s and 0.5 s, so 1.2 s after the back key.
    game.Wait(0.5);
    EXPECT_FLOAT_EQ(BackgroundView::Instance()->CurrentBlurStrength(), 0);

    game.Do({{"do", "back"}}); // no back control showing: nothing happens
    EXPECT_EQ(game.Look()["screen"], "MainView");
}

TEST(StartupScenario, EveryDriverCommandAnswers)
{
    Harness game("commands");
    // Hands the reply back, so that a call can be checked for success and read in one expression.
    auto ok = [&](const json& cmd) {
        auto reply = game.Do(cmd);
        EXPECT_TRUE(reply["ok"].get<bool>()) << cmd.dump() << " -> " << reply.dump();
        return reply;
    };
    // A refusal must also say why: an empty or missing error text fails.
    auto refused = [&](const json& cmd) {
        auto reply = game.Do(cmd);
        EXPECT_FALSE(reply["ok"].get<bool>()) << cmd.dump();
        EXPECT_FALSE(reply.value("error", "").empty());
    };
    ok({{"do", "prefs"}, {"set", {{"Probe", 3}, {"Name", "x"}, {"Ratio", 0.5}}}});
    // Setting null removes the key, as the check on "Name" below confirms.
    ok({{"do", "prefs"}, {"set", {{"Name", nullptr}}}});
    auto prefs = ok({{"do", "prefs"}})["prefs"];
    EXPECT_EQ(prefs["Probe"], 3);
    EXPECT_FALSE(prefs.contains("Name"));
    ok({{"do", "fault"}, {"service", "cloud"}, {"mode", "fail"}});
    refused({{"do", "fault"}, {"service", "toaster"}, {"mode", "fail"}});
    // The cloud fault set above is still on, yet the driver's own cloud command reads and writes.
    EXPECT_TRUE(ok({{"do", "cloud"}, {"path", "config/global"}})["value"].is_null());
    EXPECT_EQ(ok({{"do", "cloud"}, {"path", "config/global"}, {"set", {{"HighFrameRate", "0"}}}})["value"],
              json({{"HighFrameRate", "0"}}));
    refused({{"do", "cloud"}, {"path", "bad..path"}});
    ok({{"do", "wait"}, {"seconds", 0.5}});
    ok({{"do", "clock"}, {"now", "2026-03-11T09:00:00"}});
    refused({{"do", "clock"}, {"now", "tomorrow"}});
    ok({{"do", "press"}, {"x", 10}, {"y", 10}});
    ok({{"do", "move"}, {"x", 20}, {"y", 20}, {"pointer", 0}});
    ok({{"do", "release"}, {"x", 20}, {"y", 20}});
    ok({{"do", "type"}, {"text", "ab\b"}});
    ok({{"do", "back"}});
    ok({{"do", "pause"}});
    ok({{"do", "resume"}});
    ok({{"do", "open"}, {"view", "HundoRewardedPopupView"}, {"mode", "SinglePlayer"}});
    refused({{"do", "open"}, {"view", "NoSuchView"}});
    // The process id in the name keeps test runs going on at the same time from writing the same
    // picture.
    auto shot = (std::filesystem::path(::testing::TempDir()) / ("tamarind-shot-" + std::to_string(::getpid()) + ".png"))
                    .string();
    ok({{"do", "shot"}, {"file", shot}});
    std::ifstream png(shot, std::ios::binary);
    char magic[8] = {};
    png.read(magic, 8);
    // A PNG file has these letters in bytes 1 to 3, after one leading byte. The buffer starts
    // zeroed, so a missing or empty file fails here.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    auto log = ok({{"do", "log"}});
    for (auto key : {"console", "sounds", "events", "urls", "notifications"}) EXPECT_TRUE(log.contains(key)) << key;
    auto look = ok({{"do", "look"}});
    // The refused "NoSuchView" left the stack alone, so the popup opened before it is still on
    // top.
    EXPECT_EQ(look["popups"].back(), "HundoRewardedPopupView");
    refused({{"do", "wait"}, {"seconds", -1}});
    refused({{"do", "fly"}});
    // Goes to the driver directly, since Do takes JSON and couldn't send broken text. Even then
    // the reply must parse and carry ok as false.
    EXPECT_FALSE(json::parse(App::Driver(game.App()).Handle("{not json"))["ok"].get<bool>());
}
