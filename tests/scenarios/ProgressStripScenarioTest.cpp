// The progress strip played through the driver: its gifts are paid once
// whatever the player does while they fly, its step happens however the
// level's end is left, and its items answer a tap.

#include "ScenarioHarness.h"

#include "core/background/CanvasService.h"
#include "core/economy/Wallet.h"
#include "core/navigation/UINavigation.h"
#include "engine/Node.h"
#include "meta/menu/strip/InGameProgressService.h"
#include "meta/menu/strip/ProgressItem.h"
#include "meta/menu/strip/ProgressStripPlan.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Tamarind;
using Scenarios::Harness;
using UI::InGameProgressService;
using json = nlohmann::json;

namespace {

// Level 25 leads to a new location, whose gift flies in as the strip steps on.
constexpr int BeforeGift = 25;

bool Has(const json& list, const std::string& value)
{
    return std::any_of(list.begin(), list.end(), [&](const json& e) { return e == value; });
}

// Plays the level from the menu to its last word and waits until the
// level-complete popup is up.
void PlayLevel(Harness& game, double lastSettleSeconds)
{
    game.Tap("playButton");
    game.Wait(2.5);
    game.CloseStartPopups();
    game.PlayToTheEnd(lastSettleSeconds);
    for (int i = 0; i < 60 && !Has(game.Look()["popups"], "LevelCompleteView"); ++i) game.Wait(0.05);
    ASSERT_TRUE(Has(game.Look()["popups"], "LevelCompleteView"));
}

UI::ProgressItem* CurrentItem() { return InGameProgressService::Instance()->Current(); }

// The strip items on screen that show a part of that name, left to right.
std::vector<const json*> ItemsWith(const json& look, const std::string& part)
{
    std::vector<const json*> items;
    std::function<void(const json&)> visit = [&](const json& node) {
        if (node.value("name", "") == "ProgressItem") {
            const json wrapped = {{"nodes", json::array({node})}};
            if (Harness::Find(wrapped, part)) items.push_back(&node);
            return;
        }
        for (const auto& child : node["children"]) visit(child);
    };
    for (const auto& node : look["nodes"]) visit(node);
    return items;
}

void TapAt(Harness& game, const json& node)
{
    const auto& r = node["rect"];
    const double x = r[0].get<double>() + r[2].get<double>() / 2, y = r[1].get<double>() + r[3].get<double>() / 2;
    game.Do({{"do", "press"}, {"x", x}, {"y", y}});
    game.Do({{"do", "release"}, {"x", x}, {"y", y}});
}

} // namespace

TEST(ProgressStripScenario, AGiftCutShortByAQuitIsNotPaidAgain)
{
    Harness game("strip-gift-quit");
    game.ToMenu(BeforeGift);
    PlayLevel(game, 1.2);
    for (int i = 0; i < 80 && !Has(game.Look()["popups"], "GemRewardPopupView"); ++i) game.Wait(0.1);
    ASSERT_TRUE(Has(game.Look()["popups"], "GemRewardPopupView"));
    const int paid = game.Pref("GoldAmount");
    game.Wait(0.5);

    // The app ends while the gems fly.
    game.Restart();
    game.Wait(4);
    ASSERT_EQ(game.Look()["screen"], "MainView");
    ASSERT_NE(CurrentItem(), nullptr);
    EXPECT_EQ(CurrentItem()->Level, BeforeGift + 1);
    EXPECT_FALSE(CurrentItem()->GiftShown());
    game.Tap("playButton");
    game.Wait(4);
    EXPECT_FALSE(Has(game.Look()["popups"], "GemRewardPopupView"));
    EXPECT_EQ(game.Pref("GoldAmount"), paid);
}

TEST(ProgressStripScenario, BackInTheLastMomentsOfTheLevelEndStillStepsTheStripAndPaysItsGift)
{
    Harness game("strip-back-at-end");
    game.ToMenu(BeforeGift);
    const int before = game.Pref("GoldAmount");
    PlayLevel(game, 0);
    // The header's back shows 4.3 s into the level's end; the strip steps at 4.8 s.
    game.Wait(4.5);
    game.Do({{"do", "back"}});
    EXPECT_FALSE(Has(game.Look()["popups"], "LevelCompleteView"));
    game.Wait(8);
    ASSERT_NE(CurrentItem(), nullptr);
    EXPECT_EQ(CurrentItem()->Level, BeforeGift + 1);
    EXPECT_EQ(CurrentItem(), InGameProgressService::Instance()->CurrentItem())
        << "the strip's current item is the stored level's";
    EXPECT_TRUE(UI::ProgressActed::Has(BeforeGift + 1, ProgressItemType::Gift));
    EXPECT_GT(game.Pref("GoldAmount"), before) << "the gift paid itself";
}

TEST(ProgressStripScenario, ThePlayButtonClicksOnce)
{
    Harness game("strip-play-click");
    game.ToMenu(4);
    game.Do({{"do", "log"}});
    game.Tap("playButton");
    auto sounds = game.Do({{"do", "log"}})["sounds"];
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), json("UITight2")), 1) << sounds.dump();
}

TEST(ProgressStripScenario, TheCurrentItemsGlowIsWhollyOnTheScreen)
{
    for (int level : {1, BeforeGift + 1}) {
        SCOPED_TRACE(level);
        Harness game("strip-glow-" + std::to_string(level));
        game.ToMenu(level);
        auto look = game.Look();
        const json* glow = Harness::Find(look, "glow");
        ASSERT_NE(glow, nullptr);
        const auto& r = (*glow)["rect"];
        EXPECT_GE(r[0].get<double>(), 8) << r.dump();
        EXPECT_LE(r[0].get<double>() + r[2].get<double>(), 540 - 8) << r.dump();
    }
}

TEST(ProgressStripScenario, ATappedItemShowsItsTooltipInsideTheScreen)
{
    Harness game("strip-tooltip");
    game.ToMenu(BeforeGift + 1);
    // A passed level has no tooltip.
    game.Tap("ProgressItem");
    game.Wait(0.6);
    EXPECT_EQ(Harness::Find(game.Look(), "toast"), nullptr);

    // The current location item names its country and place; so does the
    // next location item, near the right edge, whose bubble opens leftwards.
    ASSERT_NE(CurrentItem(), nullptr);
    const std::string first = CurrentItem()->ToolTipText();
    ASSERT_NE(first.find(" - "), std::string::npos) << first;
    auto look = game.Look();
    const auto gifts = ItemsWith(look, "gemRewardObject");
    ASSERT_GE(gifts.size(), 2u);
    for (const json* item : {gifts.front(), gifts.back()}) {
        TapAt(game, *item);
        game.Wait(0.6);
        auto now = game.Look();
        const json* toast = Harness::Find(now, "toast");
        ASSERT_NE(toast, nullptr) << "the tap shows the tooltip";
        const json wrapped = {{"nodes", json::array({*toast})}};
        const json* text = Harness::Find(wrapped, "text");
        ASSERT_NE(text, nullptr);
        EXPECT_NE(text->value("text", "").find(" - "), std::string::npos);
        const auto& r = (*toast)["rect"];
        EXPECT_GE(r[0].get<double>(), 0) << r.dump();
        EXPECT_LE(r[0].get<double>() + r[2].get<double>(), 540) << r.dump();
    }
    EXPECT_EQ(game.Look()["popups"], json::array()) << "a tap on a strip item only shows its tooltip";
    game.Wait(3.5);
    EXPECT_EQ(Harness::Find(game.Look(), "toast"), nullptr) << "gone after 3 s";
}

TEST(ProgressStripScenario, TheGiftsGemsFlyToACounterAboveTheShadeAndShowTheirAmount)
{
    Harness game("strip-gift-flight");
    game.ToMenu(BeforeGift + 1);
    const int before = game.Pref("GoldAmount");
    game.Tap("playButton"); // the location item's gift comes first
    game.Wait(0.8);
    ASSERT_EQ(game.Look()["popups"], json::array({"GemRewardPopupView"}));
    auto look = game.Look();
    const json* gain = Harness::Find(look, "gainText");
    ASSERT_NE(gain, nullptr) << "the amount shows while the gems fly";
    EXPECT_EQ(gain->value("text", ""), fmt::format("+{}", game.Pref("GoldAmount") - before));
    EXPECT_EQ(Harness::Find(look, "generalCloseButton"), nullptr) << "the flight cannot be closed: no close button";
    // The header's counter is drawn above the shade, the gems' popup and the close button.
    auto* icon = Wallet::Instance()->CoinIconTransform.Get();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->Parent()->Parent(), CanvasService::Instance()->UICanvas.Get());
    game.Wait(6);
    EXPECT_FALSE(Has(game.Look()["popups"], "GemRewardPopupView"));
    EXPECT_NE(icon->Parent()->Parent(), CanvasService::Instance()->UICanvas.Get()) << "back in the header";
}
