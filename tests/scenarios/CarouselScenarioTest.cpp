// The menu's tip carousel played through the driver: one new card at each
// return to the menu until every card the player may see is there, then a
// page on each time; a card's tap opens its feature, and nothing while the
// menu is locked.

#include "ScenarioHarness.h"

#include "core/records/AuthResult.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "meta/carousel/HorizontalScrollSnapExt.h"
#include "meta/carousel/InGameNotificationService.h"
#include "meta/carousel/NotificationCarousel.h"
#include "meta/carousel/NotificationCarouselItem.h"
#include "meta/menu/MenuActionUtility.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace Tamarind;
using Scenarios::Harness;
using UI::InGameNotificationService;
using UI::InGameNotificationType;
using UI::NotificationCarousel;
using json = nlohmann::json;

namespace {

using Type = InGameNotificationType;

std::set<Type> Shown()
{
    std::set<Type> types;
    for (const auto& item : NotificationCarousel::Find()->Items())
        if (item) types.insert(item->NotificationType);
    return types;
}

int Bullets(Harness& game)
{
    int count = 0;
    auto visit = [&](auto&& self, const json& node) -> void {
        count += node.value("name", "") == "paginationBullet" ? 1 : 0;
        for (const auto& child : node["children"]) self(self, child);
    };
    const auto look = game.Look();
    for (const auto& node : look["nodes"]) visit(visit, node);
    return count;
}

// From the menu into a level and back, by the header's back button.
void ReturnToMenu(Harness& game)
{
    game.Tap("playButton");
    game.Wait(2);
    game.CloseStartPopups();
    game.Tap("backButton");
    game.Wait(2);
    ASSERT_EQ(game.Look()["screen"], "MainView");
}

TEST(CarouselScenario, EachReturnAddsOneCardUntilAllAreThereThenThePagesTurn)
{
    Harness game("carousel-feed");
    game.ToMenu(10);
    auto* carousel = NotificationCarousel::Find();
    ASSERT_NE(carousel, nullptr);
    const int first = carousel->NumberOfItems();
    ASSERT_GE(first, 1);
    EXPECT_EQ(Bullets(game), first);

    ReturnToMenu(game);
    EXPECT_EQ(carousel->NumberOfItems(), first + 1);
    EXPECT_EQ(Bullets(game), first + 1);

    // Fed on: one card a feeding, never the leaderboard's, never one twice.
    auto* service = InGameNotificationService::Find();
    for (int n = first + 2; n <= 7; ++n) {
        service->Create();
        EXPECT_EQ(carousel->NumberOfItems(), n);
    }
    EXPECT_EQ(Shown(), (std::set<Type>{Type::SpinWheel, Type::Not1, Type::Not2, Type::Progress, Type::Connect,
                                       Type::Language, Type::Not3}));

    // Full: each feeding turns one page, from the last back to the first.
    game.Wait(1);
    const int page = carousel->CurrentPage();
    for (int turn = 1; turn <= 7; ++turn) {
        service->Create();
        game.Wait(1);
        EXPECT_EQ(carousel->NumberOfItems(), 7);
        EXPECT_EQ(carousel->CurrentPage(), (page + turn) % 7);
        EXPECT_EQ(carousel->scrollSnap->CurrentPage(), (page + turn) % 7);
    }
}

TEST(CarouselScenario, APlayerWithALinkedAccountIsNotAskedToSignIn)
{
    Harness game("carousel-linked");
    game.ToMenu(10);
    auto* carousel = NotificationCarousel::Find();
    auto* service = InGameNotificationService::Find();
    const bool hadConnect = Shown().contains(Type::Connect);
    LS::Set(SKe::AuthResult, std::optional(AuthResult(AuthType::Google)));
    for (int guard = 0; guard < 10; ++guard) service->Create();
    // A card shown before the account was linked stays; none comes after.
    EXPECT_EQ(Shown().contains(Type::Connect), hadConnect);
    EXPECT_EQ(carousel->NumberOfItems(), hadConnect ? 7 : 6);
}

TEST(CarouselScenario, ACardOpensItsFeatureUnlessTheMenuIsLocked)
{
    Harness game("carousel-act");
    game.ToMenu(10);
    auto* carousel = NotificationCarousel::Find();
    auto* service = InGameNotificationService::Find();
    while (carousel->NumberOfItems() < 7) service->Create();

    const std::map<Type, json> opens{{Type::SpinWheel, json::array({"LuckyWheelPopupView"})},
                                     {Type::Progress, json::array({"ProgressPopupView"})},
                                     {Type::Connect, json::array({"RegisterPopupView"})},
                                     {Type::Language, json::array({"LanguagePopupView"})},
                                     {Type::Not1, json::array()},
                                     {Type::Not2, json::array()},
                                     {Type::Not3, json::array()}};
    for (int page = 0; page < 7; ++page) {
        carousel->ToPage(page, false);
        game.Wait(1);
        const auto type = carousel->Items()[static_cast<std::size_t>(page)]->NotificationType;

        UI::MenuActionUtility::MenuLocked = true;
        game.Tap("card");
        game.Wait(1);
        EXPECT_EQ(game.Look()["popups"], json::array()) << static_cast<int>(type);
        UI::MenuActionUtility::MenuLocked = false;

        game.Tap("card");
        game.Wait(1.5);
        EXPECT_EQ(game.Look()["popups"], opens.at(type)) << static_cast<int>(type);
        game.CloseMenuPopups();
    }
}

// However far a drag goes, the carousel turns one page: left to the next,
// right back to the one before.
TEST(CarouselScenario, EveryDragTurnsExactlyOnePage)
{
    Harness game("carousel-swipe");
    game.ToMenu(10);
    auto* carousel = NotificationCarousel::Find();
    auto* service = InGameNotificationService::Find();
    while (carousel->NumberOfItems() < 7) service->Create();
    carousel->ToPage(0, false);
    game.Wait(1);
    const auto look = game.Look();
    const auto* card = Harness::Find(look, "card");
    ASSERT_NE(card, nullptr);
    const auto rect = card->at("rect");
    const double left = rect[0].get<double>() + 10, right = left + rect[2].get<double>() - 20;
    const double middle = (left + right) / 2;
    const double y = rect[1].get<double>() + rect[3].get<double>() / 2;
    auto drag = [&](double from, double to) {
        game.Do({{"do", "press"}, {"x", from}, {"y", y}});
        for (int i = 1; i <= 10; ++i) game.Do({{"do", "move"}, {"x", from + (to - from) * i / 10}, {"y", y}});
        game.Do({{"do", "release"}, {"x", to}, {"y", y}});
        game.Wait(1);
        return carousel->scrollSnap->CurrentPage();
    };
    EXPECT_EQ(drag(right, left), 1);
    EXPECT_EQ(drag(right, left), 2);
    EXPECT_EQ(drag(middle, middle - 30), 3) << "a short drag turns a page too";
    EXPECT_EQ(drag(left, right), 2);
}

} // namespace
