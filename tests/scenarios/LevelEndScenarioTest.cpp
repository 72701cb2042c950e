// The campaign's level end as a player sees it, frame by frame through the
// driver: the save cleared and the level advanced at once, the chime once,
// the header's back button alone near the end, and the popup closing itself
// by its view id after 4.8 s, whatever lies above it.

#include "ScenarioHarness.h"

#include "gameplay/blocks/WordBlocksGameService.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Tamarind;
using Blocks::WordBlocksGameService;
using Scenarios::Harness;
using json = nlohmann::json;

namespace {

constexpr double Frame = 1.0 / 60;

bool Open(Harness& game, const std::string& id)
{
    auto popups = game.Look()["popups"];
    return std::find(popups.begin(), popups.end(), id) != popups.end();
}

bool Tappable(Harness& game, const std::string& name)
{
    auto look = game.Look();
    const auto* node = Harness::Find(look, name);
    return node && node->value("tappable", false);
}

int Count(const json& list, const std::string& id)
{
    return static_cast<int>(std::count(list.begin(), list.end(), id));
}

} // namespace

TEST(LevelEndScenario, TheCampaignsLevelEndRunsItsSequenceOnceAndClosesItselfByItsViewId)
{
    Harness game("level-end");
    game.Wait(1.2);
    game.Tap("EN");
    game.Wait(0.6);
    game.Tap("confirmButton");
    game.Wait(4);
    auto* service = WordBlocksGameService::Instance();
    ASSERT_NE(service, nullptr);
    ASSERT_TRUE(service->ActiveLevelData());
    const int words = static_cast<int>(service->ActiveLevelData()->Words().size());
    for (int found = 0; found + 1 < words; ++found) {
        const auto* word = service->GetSeletableWord();
        ASSERT_NE(word, nullptr);
        game.Drag(service->GetSeletableWordCells(*word), 1.2);
    }
    game.Do({{"do", "log"}});
    const auto* last = service->GetSeletableWord();
    ASSERT_NE(last, nullptr);
    game.Drag(service->GetSeletableWordCells(*last), 0);

    // The sequence starts with the popup.
    double waited = 0;
    for (; waited < 3 && !Open(game, "LevelCompleteView"); waited += Frame) game.Wait(Frame);
    ASSERT_TRUE(Open(game, "LevelCompleteView"));
    auto prefs = game.Do({{"do", "prefs"}})["prefs"];
    EXPECT_EQ(prefs["Level_EN"], 2) << "the stored level advances at once";
    EXPECT_TRUE(!prefs.contains("SinglePlayerProgress_EN_0") || prefs["SinglePlayerProgress_EN_0"] == "")
        << "and the save is cleared";

    // Before the header's back button comes, the board's end shows alone.
    game.Wait(4.0);
    EXPECT_FALSE(Tappable(game, "backButton"));
    EXPECT_TRUE(Open(game, "LevelCompleteView"));
    game.Wait(0.4); // 4.4 s
    EXPECT_TRUE(Tappable(game, "backButton")) << "the back button, and no other header button";
    for (const char* other : {"progressButton", "signInButton", "settingsButton"}) EXPECT_FALSE(Tappable(game, other));

    // A popup over it when it closes: it closes itself, and only itself.
    game.Do({{"do", "open"}, {"view", "HundoRewardedPopupView"}});
    game.Wait(0.6); // 5.0 s
    auto popups = game.Look()["popups"];
    EXPECT_EQ(Count(popups, "LevelCompleteView"), 0) << popups.dump();
    EXPECT_EQ(Count(popups, "HundoRewardedPopupView"), 1) << popups.dump();

    auto sounds = game.Do({{"do", "log"}})["sounds"];
    EXPECT_EQ(Count(sounds, "MagicChimes2"), 1) << sounds.dump();
    EXPECT_EQ(Count(sounds, "Positive3"), 1) << sounds.dump();
}
