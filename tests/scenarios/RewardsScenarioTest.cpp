#include "ScenarioHarness.h"

#include "core/economy/FreeGoldConfig.h"

#include "core/economy/BonusCacheService.h"
#include "core/economy/Wallet.h"
#include "core/navigation/UINavigation.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "gameplay/blocks/WordBlocksGameService.h"
#include "gameplay/buttons/BonusWordsButton.h"
#include "meta/menu/MenuActionUtility.h"
#include "meta/rewards/AskRatingView.h"
#include "meta/rewards/BonusWordsPopupView.h"
#include "meta/rewards/GemRewardPopupView.h"
#include "online/ads/AdsService.h"
#include "online/ads/AdsTracker.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Tamarind;
using Scenarios::Harness;
using UI::GemRewardPopupView;
using json = nlohmann::json;

namespace {

int Pref(Harness& game, const std::string& name, int absent = 0)
{
    auto prefs = game.Do({{"do", "prefs"}})["prefs"];
    return prefs.contains(name) ? static_cast<int>(prefs[name].get<double>()) : absent;
}

json Popups(Harness& game) { return game.Look()["popups"]; }

bool Has(const json& list, const std::string& value)
{
    return std::any_of(list.begin(), list.end(), [&](const json& e) { return e == value; });
}

std::string Text(Harness& game, const std::string& name)
{
    auto look = game.Look();
    const json* node = Harness::Find(look, name);
    return node && node->contains("text") ? (*node)["text"].get<std::string>() : std::string();
}

// The header's gem counter, drawn above the shade while gems fly to it.
std::string HeaderGold(Harness& game)
{
    auto look = game.Look();
    const json* header = Harness::Find(look, "Header");
    json inHeader = {{"nodes", header ? json::array({*header}) : json::array()}};
    if (!Harness::Find(inHeader, "amountText"))
        if (const json* above = Harness::Find(look, "UICanvas")) inHeader = {{"nodes", json::array({*above})}};
    const json* node = Harness::Find(inHeader, "amountText");
    return node && node->contains("text") ? (*node)["text"].get<std::string>() : std::string();
}

// A returning English player who has claimed today's gift and watched its gems land.
void ToMenu(Harness& game, json prefs = json::object())
{
    prefs["GameMilestone__FirstLanguageSelected"] = 1;
    prefs["Language"] = 7;
    game.Do({{"do", "prefs"}, {"set", prefs}});
    game.Wait(3.0);
    if (Popups(game) == json::array({"DailyGiftPopupView"})) {
        game.Wait(1.0);
        game.Tap("claimButton");
        game.Wait(6);
    }
    Services::AdsService::Instance()->Start();
    game.Do({{"do", "log"}});
}

void Give(int amount, int& completions)
{
    GemRewardPopupView::GiveGemReward(amount, [&completions] { ++completions; }, 0.5f, nullptr, true, false);
}

} // namespace

TEST(RewardsScenario, AGemRewardIsStoredAsItsFlightStartsAndPaidOnceHoweverItEnds)
{
    Harness game("gem-reward");
    ToMenu(game);
    int start = Pref(game, "GoldAmount");

    // Watched to the end: stored at once, the counter follows the gems, one completion.
    int completions = 0;
    Give(120, completions);
    EXPECT_EQ(Popups(game), json::array({"GemRewardPopupView"}));
    EXPECT_EQ(Pref(game, "GoldAmount"), start + 120);
    game.Wait(0.6);
    EXPECT_EQ(HeaderGold(game), std::to_string(start));
    game.Wait(3.0);
    // The header's counter shows the gain, then the new balance.
    EXPECT_TRUE(HeaderGold(game) == "+120" || HeaderGold(game) == std::to_string(start + 120)) << HeaderGold(game);
    auto sounds = game.Do({{"do", "log"}})["sounds"];
    EXPECT_TRUE(Has(sounds, "ChainSuccess") && Has(sounds, "GemSplash") && Has(sounds, "GemClick1"));
    EXPECT_TRUE(Has(sounds, "GemClick11")); // ten small gems and the big one
    game.Wait(2.5);
    EXPECT_TRUE(Popups(game).empty());
    game.Wait(2.0);
    EXPECT_EQ(HeaderGold(game), std::to_string(start + 120));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Pref(game, "GoldAmount"), start + 120);

    // Closed early by the back key, and taken off by navigation: paid once, completed once.
    Give(30, completions);
    game.Wait(0.5);
    game.Do({{"do", "back"}});
    game.Wait(1.0);
    EXPECT_TRUE(Popups(game).empty());
    EXPECT_EQ(completions, 2);
    Give(40, completions);
    game.Wait(0.5);
    UI::UINavigation::Instance()->CloseAllPopups();
    game.Wait(6.0);
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(Pref(game, "GoldAmount"), start + 190);

    // Opened bare by its view id, the flight pays nothing.
    game.Do({{"do", "open"}, {"view", "GemRewardPopupView"}});
    game.Wait(6.0);
    EXPECT_TRUE(Popups(game).empty());
    EXPECT_EQ(Pref(game, "GoldAmount"), start + 190);

    // A reward asked for while one flies is paid at once and completes at once.
    Give(0, completions);
    Give(25, completions);
    EXPECT_EQ(completions, 4);
    game.Wait(6.0);
    EXPECT_EQ(completions, 5);
    EXPECT_EQ(Pref(game, "GoldAmount"), start + 215);
}

TEST(RewardsScenario, TheDailyGiftIsClaimedOnceADayAndGivesWayToTheGemsAtOnce)
{
    Harness game("daily-gift");
    game.Do({{"do", "prefs"}, {"set", {{"GameMilestone__FirstLanguageSelected", 1}, {"Language", 7}}}});
    game.Wait(4.0);
    ASSERT_EQ(Popups(game), json::array({"DailyGiftPopupView"}));
    EXPECT_EQ(Text(game, "goldText"), "100x Gems");
    EXPECT_EQ(Harness::Find(game.Look(), "generalCloseButton"), nullptr);
    game.Do({{"do", "back"}}); // no back control showing: the gift waits for its claim
    EXPECT_EQ(Popups(game), json::array({"DailyGiftPopupView"}));
    int before = Pref(game, "GoldAmount");
    game.Tap("claimButton");
    EXPECT_EQ(Popups(game), json::array({"GemRewardPopupView"})); // no closing animation in between
    EXPECT_EQ(Pref(game, "GoldAmount"), before + 100);
    EXPECT_NE(game.Do({{"do", "prefs"}})["prefs"].value("DailyGiftLastGiven", "0"), "0");
    game.Wait(6);
    EXPECT_TRUE(Popups(game).empty());
    EXPECT_EQ(Pref(game, "GoldAmount"), before + 100);

    // Opened again by hand twice: each claim closes it once and pays once.
    for (int i = 0; i < 2; ++i) {
        game.Do({{"do", "open"}, {"view", "DailyGiftPopupView"}});
        game.Wait(1);
        game.Tap("claimButton");
        game.Wait(6);
        EXPECT_TRUE(Popups(game).empty());
    }
    EXPECT_EQ(Pref(game, "GoldAmount"), before + 300);

    // Taken off by navigation unclaimed: nothing paid, and the menu is not left locked.
    game.Do({{"do", "open"}, {"view", "DailyGiftPopupView"}});
    game.Wait(1);
    EXPECT_TRUE(UI::MenuActionUtility::MenuLocked);
    UI::UINavigation::Instance()->CloseAllPopups();
    EXPECT_FALSE(UI::MenuActionUtility::MenuLocked);
    game.Wait(1);
    EXPECT_EQ(Pref(game, "GoldAmount"), before + 300);

    // The same day, the next start offers the wheel instead, and with no
    // spin left the gems for a video.
    game.Restart();
    game.Wait(3.0);
    EXPECT_EQ(Popups(game), json::array({"LuckyWheelPopupView"}));
    while (FreeGoldConfig::HasSpin()) FreeGoldConfig::IncreaseSpinCount();
    game.Restart();
    game.Wait(3.0);
    EXPECT_EQ(Popups(game), json::array({"HundoRewardedPopupView"}));
}

TEST(RewardsScenario, AFullJarIsCollectedInOneStepAndDoubledOnlyAfterAWatchedVideo)
{
    Harness game("bonus-jar");
    ToMenu(game, {{"PiggBankGoldAmount", 6.0}});
    // The blocks service of a level with three bonus words found.
    ASSERT_TRUE(Blocks::WordBlocksGameService::Exists());
    auto& service = *Blocks::WordBlocksGameService::Instance();
    for (auto word : {"TEA", "EAT", "ATE"}) service.ExtraWordFound(word);

    // Not full: the words and the jar, no collect buttons.
    game.Do({{"do", "open"}, {"view", "BonusWordsPopupView"}});
    game.Wait(1);
    auto look = game.Look();
    EXPECT_EQ(Text(game, "titleText"), "Bonus words");
    EXPECT_EQ(Text(game, "goldAmountText"), "x10");
    EXPECT_EQ(Text(game, "bonusCacheDescriptionText"), "Find extra words to fill the jar!");
    EXPECT_EQ(Harness::Find(look, "collectButton"), nullptr);
    EXPECT_EQ(UI::BonusWordsPopupView::Instance()->RowCount(), 3);
    UI::BonusWordsPopupView::Instance()->Collect(); // ignored
    EXPECT_EQ(Pref(game, "CacheBoxMaxGold", -1), -1);
    game.Do({{"do", "back"}});
    game.Wait(1);

    // Four more words fill it; the word that fills it opens the popup.
    int gold = Pref(game, "GoldAmount");
    for (int i = 0; i < 4; ++i) BonusCacheService::Instance()->BonusWordFound(false);
    EXPECT_EQ(Popups(game), json::array({"BonusWordsPopupView"}));
    game.Wait(1);
    EXPECT_EQ(Text(game, "bonusCacheDescriptionText"), "Your jar is full! Collect your gems.");
    game.Tap("collectButton");
    // Credited, emptied and raised in the same step.
    EXPECT_EQ(Pref(game, "GoldAmount"), gold + 10);
    EXPECT_EQ(Pref(game, "PiggBankGoldAmount"), 0);
    EXPECT_EQ(Pref(game, "CacheBoxMaxGold"), 20);
    EXPECT_EQ(Popups(game), json::array({"BonusWordsPopupView", "GemRewardPopupView"}));
    game.Wait(7);
    EXPECT_TRUE(Popups(game).empty()); // the jar's popup closed after the gems
    EXPECT_EQ(Pref(game, "GoldAmount"), gold + 10);

    // At the top cap, opened and closed twice first: one tap asks for one video.
    game.Do({{"do", "prefs"}, {"set", {{"CacheBoxMaxGold", 40}, {"PiggBankGoldAmount", 40.0}}}});
    BonusCacheService::Instance()->OnStarted(); // reads the stored jar as a start would
    for (int i = 0; i < 2; ++i) {
        game.Do({{"do", "open"}, {"view", "BonusWordsPopupView"}});
        game.Wait(1);
        game.Do({{"do", "back"}});
        game.Wait(1);
    }
    game.Do({{"do", "open"}, {"view", "BonusWordsPopupView"}});
    game.Wait(2);
    gold = Pref(game, "GoldAmount");
    game.Tap("collectX2Button");
    game.Wait(0.2);
    EXPECT_EQ(Services::AdsTracker::RewardedCount, 1);
    // Closed early: nothing paid, the jar stays full and the popup stays open.
    game.Wait(3);
    game.Do({{"do", "back"}});
    game.Wait(0.5);
    EXPECT_EQ(Pref(game, "GoldAmount"), gold);
    EXPECT_EQ(Pref(game, "PiggBankGoldAmount"), 40);
    EXPECT_EQ(Popups(game), json::array({"BonusWordsPopupView"}));
    // Watched: twice the jar, the cap stays at the top.
    game.Wait(2);
    game.Tap("collectX2Button");
    game.Wait(16);
    game.Tap("closeVideoButton");
    EXPECT_EQ(Pref(game, "GoldAmount"), gold + 80);
    EXPECT_EQ(Pref(game, "PiggBankGoldAmount"), 0);
    EXPECT_EQ(Pref(game, "CacheBoxMaxGold"), 40);
    game.Wait(7);
    EXPECT_TRUE(Popups(game).empty());
}

TEST(RewardsScenario, YesOpensTheStorePageAndNoAsksForFeedback)
{
    Harness game("rating");
    ToMenu(game);
    game.Do({{"do", "open"}, {"view", "AskRatingView"}});
    game.Wait(1);
    EXPECT_EQ(Text(game, "titleText"), "Enjoying the game?");
    game.Tap("yesButton");
    game.Wait(1.2);
    auto log = game.Do({{"do", "log"}});
    EXPECT_EQ(log["urls"], json::array({UI::AskRatingView::StorePage()}));
    ASSERT_EQ(log["events"].size(), 1u);
    EXPECT_EQ(log["events"][0]["name"], "feedback");
    EXPECT_EQ(log["events"][0]["params"]["like"], true);
    EXPECT_TRUE(Popups(game).empty());
    EXPECT_EQ(Pref(game, "GameEvent__RespondedToAskForRating"), 1);

    // No: the form follows without the prompt's closing sound; empty sends nothing.
    game.Do({{"do", "open"}, {"view", "AskRatingView"}});
    game.Wait(1);
    game.Do({{"do", "log"}});
    game.Tap("noButton");
    game.Wait(1);
    EXPECT_EQ(Popups(game), json::array({"FeedbackView"}));
    EXPECT_EQ(Text(game, "title"), "Help us get better");
    EXPECT_FALSE(Has(game.Do({{"do", "log"}})["sounds"], "GeneralClose"));
    game.Tap("sendButton");
    game.Wait(1);
    EXPECT_TRUE(Popups(game).empty());
    EXPECT_TRUE(game.Do({{"do", "log"}})["events"].empty());
    EXPECT_EQ(Pref(game, "GameEvent__RespondedToAskForRating"), 1);

    // A written text is sent and counted.
    game.Do({{"do", "open"}, {"view", "FeedbackView"}});
    game.Wait(1);
    game.Tap("feedbackTextField");
    game.Do({{"do", "type"}, {"text", "More levels please"}});
    game.Tap("sendButton");
    game.Wait(1);
    log = game.Do({{"do", "log"}});
    ASSERT_EQ(log["events"].size(), 1u);
    EXPECT_EQ(log["events"][0]["params"]["feedbackText"], "More levels please");
    EXPECT_EQ(log["events"][0]["params"]["like"], false);
    EXPECT_EQ(Pref(game, "GameEvent__RespondedToAskForRating"), 2);
}

TEST(RewardsScenario, TheFirstBonusWordEverOpensThePopupAndTheButtonRisesAboveIt)
{
    Harness game("bonus-button");
    ToMenu(game);
    // The jar button as a board hosts it.
    auto& node = game.App().Scene().Root().Find("Game")->Find("DefaultCanvas")->AddChild("bonusWordsButton");
    node.Rect().Place({0.5f, 0}, {200, 200}, {0, 300});
    node.AddComponent<Engine::Button>();
    node.AddComponent<Engine::Image>();
    auto& button = node.AddComponent<Gameplay::BonusWordsButton>();
    game.Wait(0.1);
    Gameplay::BonusWordsButton::SetInstance(&button); // in place of the board's own

    button.BonusWordFound(false); // not full, but the first ever
    EXPECT_EQ(Popups(game), json::array({"BonusWordsPopupView"}));
    EXPECT_FLOAT_EQ(BonusCacheService::Instance()->GoldAmount(), 1);
    game.Do({{"do", "back"}});
    game.Wait(1);
    button.BonusWordFound(false); // from now on the jar only fills
    EXPECT_TRUE(Popups(game).empty());

    // A tap lifts it above the popup's shade while the popup is open.
    game.Tap("bonusWordsButton");
    EXPECT_EQ(Popups(game), json::array({"BonusWordsPopupView"}));
    EXPECT_EQ(node.Parent()->Name(), "UICanvas");
    game.Do({{"do", "back"}});
    game.Wait(1);
    EXPECT_EQ(node.Parent()->Name(), "DefaultCanvas");
    Gameplay::BonusWordsButton::SetInstance(nullptr);
}

TEST(RewardsScenario, AnOfferCoveredByTheWheelComesBackWhenTheWheelCloses)
{
    Harness game("covered-offer");
    ToMenu(game);
    game.Do({{"do", "open"}, {"view", "HundoRewardedPopupView"}});
    game.Wait(1.0);
    const std::string offerTitle = Text(game, "titleText");
    ASSERT_FALSE(offerTitle.empty());
    game.Do({{"do", "open"}, {"view", "LuckyWheelPopupView"}});
    game.Wait(1.0);
    EXPECT_EQ(Popups(game), json::array({"HundoRewardedPopupView", "LuckyWheelPopupView"}));
    EXPECT_NE(Text(game, "titleText"), offerTitle) << "the offer is covered by the wheel";

    game.Tap("generalCloseButton");
    game.Wait(1.5);
    EXPECT_EQ(Popups(game), json::array({"HundoRewardedPopupView"}));
    EXPECT_EQ(Text(game, "titleText"), offerTitle) << "the offer shows again";

    // Closed by navigation under its id, the wheel leaves the offer showing too.
    game.Do({{"do", "open"}, {"view", "LuckyWheelPopupView"}});
    game.Wait(1.0);
    UI::UINavigation::Instance()->ClosePopup("LuckyWheelPopupView");
    game.Wait(1.0);
    EXPECT_EQ(Text(game, "titleText"), offerTitle);
}
