/*
 * Walks the main menu as a player does: the play button leads into the level and back returns, and
 * three header buttons each open one popup that closes again. Each test builds its own Harness,
 * reaches the menu through ToMenu, then alternates taps with waits. Screen state is read from a
 * new Look after each wait, because a snapshot does not follow the game; Text digs a button's
 * label out of such a snapshot.
 */
#include "ScenarioHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

using namespace Tamarind;
using Scenarios::Harness;
using json = nlohmann::json;

namespace {

std::string Text(const json& look, const std::string& name)
{
    const json* node = Harness::Find(look, name);
    if (!node) return {};
    // The label is the first node below that shows a text.
    std::vector<const json*> open{node};
    // The stack is popped from the back, so of two siblings the later one is searched first, with
    // its whole subtree. An empty text also ends the search, since only the key's presence is
    // tested.
    while (!open.empty()) {
        const json* n = open.back();
        open.pop_back();
        if (n->contains("text")) return (*n)["text"].get<std::string>();
        for (const auto& child : (*n)["children"]) open.push_back(&child);
    }
    return {};
}

// A returning English player at that level, with today's gift claimed.
void ToMenu(Harness& game, int level)
{
    game.Do({{"do", "prefs"},
             {"set", {{"GameMilestone__FirstLanguageSelected", 1}, {"Language", 7}, {"Level_EN", level}}}});
    game.Wait(3.0);
    // Claims the gift only when it is the sole popup; with any other list the menu is left as it
    // is.
    if (game.Look()["popups"] == json::array({"DailyGiftPopupView"})) {
        game.Wait(1.0);
        game.Tap("claimButton");
        game.Wait(6);
    }
}

} // namespace

TEST(MainMenuScenario, ThePlayButtonOpensTheLevelAndBackReturnsToTheMenu)
{
    Harness game("main-menu");
    ToMenu(game, 4);
    auto look = game.Look();
    ASSERT_EQ(look["screen"], "MainView");
    EXPECT_EQ(look["popups"], json::array());
    EXPECT_EQ(Text(look, "playButton"), "LEVEL 4");
    for (auto* name : {"logoText", "settingsButton", "progressButton", "signInButton", "luckyWheelButtonVisibilty"})
        EXPECT_NE(Harness::Find(look, name), nullptr) << name;
    EXPECT_EQ(Harness::Find(look, "backButton"), nullptr);

    game.Tap("playButton");
    game.Wait(2);
    look = game.Look();
    EXPECT_EQ(look["screen"], "WordBlocksGameView");
    // A button tutorial may greet the level: back closes it first.
    for (int i = 0; i < 3 && !look["popups"].empty(); ++i) {
        // The loop stops as soon as no popup is left, because one more back would leave the level,
        // as the end of this test does on purpose.
        game.Do({{"do", "back"}});
        game.Wait(1);
        look = game.Look();
    }
    ASSERT_EQ(look["popups"], json::array());
    EXPECT_EQ(Harness::Find(look, "playButton"), nullptr) << "the menu steps aside for the level";
    EXPECT_NE(Harness::Find(look, "backButton"), nullptr);

    game.Do({{"do", "back"}});
    game.Wait(2);
    look = game.Look();
    EXPECT_EQ(look["screen"], "MainView");
    EXPECT_EQ(Text(look, "playButton"), "LEVEL 4");
    EXPECT_EQ(Harness::Find(look, "backButton"), nullptr);
    EXPECT_NE(Harness::Find(look, "settingsButton"), nullptr);
}

TEST(MainMenuScenario, TheHeaderButtonsOpenTheirPopups)
{
    Harness game("main-menu-header");
    ToMenu(game, 2);
    // The album fills the screen and is left by the header's back button.
    for (auto [button, popup, close] : {std::tuple{"settingsButton", "SettingsPopupView", "closeButton"},
                                        std::tuple{"progressButton", "ProgressPopupView", "backButton"},
                                        std::tuple{"signInButton", "RegisterPopupView", "closeButton"}}) {
        game.Tap(button);
        game.Wait(1);
        EXPECT_EQ(game.Look()["popups"], json::array({popup})) << button;
        game.Tap(close);
        game.Wait(1);
        // The next round expects exactly one popup, so a popup left open here would fail that
        // check too.
        EXPECT_EQ(game.Look()["popups"], json::array()) << button;
    }
}
