#include "ScenarioHarness.h"

#include "core/audio/Audio.h"
#include "engine/Assets.h"
#include "engine/audio/AudioDevice.h"
#include "online/ads/AdsService.h"
#include "online/ads/AdsTracker.h"
#include "online/consent/ConsentService.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Tamarind;
using Scenarios::Harness;
using Services::AdsService;
using json = nlohmann::json;

namespace {

bool Logged(const json& log, const std::string& key, const std::string& text)
{
    for (const auto& e : log[key])
        if (e.is_string() ? e == text : e.value("text", "") == text) return true;
    return false;
}

// A returning player on the menu, the ads started as the start-up does.
void ToMenu(Harness& game)
{
    game.Do({{"do", "prefs"}, {"set", {{"GameMilestone__FirstLanguageSelected", 1}, {"Language", 7}}}});
    game.Wait(3.0);
    AdsService::Instance()->Start();
    game.Do({{"do", "log"}});
}

// Asks for a video once one has loaded; the answer lands in result.
void Request(Harness& game, std::optional<AdViewResult>& result, AdsPlacement placement = AdsPlacement::HundoRewarded)
{
    AdsService::Instance()->LoadRewardedAd();
    game.Wait(2.0);
    AdsService::Instance()->ShowRewardedAd([&result](AdViewResult r) { result = r; }, placement, true);
    game.Wait(0.1);
}

} // namespace

TEST(AdsScenario, AVideoWatchedToTheEndIsViewedAndClosedEarlyIsNot)
{
    Harness game("ads-video");
    ToMenu(game);
    std::optional<AdViewResult> result;
    Request(game, result);
    auto look = game.Look();
    ASSERT_NE(Harness::Find(look, "RewardedVideo"), nullptr);
    EXPECT_EQ((*Harness::Find(look, "countdownText"))["text"], "15");
    EXPECT_FALSE(result.has_value());
    EXPECT_EQ(Services::AdsTracker::RewardedCount, 1);

    game.Wait(16);
    look = game.Look();
    EXPECT_EQ(Harness::Find(look, "countdownText"), nullptr);
    EXPECT_NE(Harness::Find(look, "countdownCheck"), nullptr);
    EXPECT_FALSE(result.has_value()); // nothing is answered until the player closes it
    game.Tap("closeVideoButton");
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, AdViewResult::Viewed);
    EXPECT_EQ(Harness::Find(game.Look(), "RewardedVideo"), nullptr);

    // Closed early, with the back key: not viewed, and the menu underneath is left alone.
    result.reset();
    Request(game, result);
    game.Wait(5);
    auto popupsBefore = game.Look()["popups"];
    game.Do({{"do", "back"}});
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, AdViewResult::NotViewed);
    EXPECT_EQ(game.Look()["popups"], popupsBefore);
    game.Wait(12); // the end of that video would come now; it answers nothing again
    auto log = game.Do({{"do", "log"}});
    EXPECT_TRUE(Logged(log, "console", "Rewarded OnVideoDismiss"));
    EXPECT_EQ(Services::AdsTracker::Flush().at(1).second, 2);
}

TEST(AdsScenario, EveryFaultStillGetsAnAnswer)
{
    Harness game("ads-faults");
    ToMenu(game);
    struct Case {
        const char* mode;
        const char* logged;
    };
    for (auto c : {Case{"off", "Rewarded OnVideoFail errorMessage: No fill"},
                   Case{"fail", "Rewarded OnVideoFail errorMessage: Load failed: the network did not answer"},
                   Case{"hang", "Rewarded ForceLoad"}}) {
        game.Do({{"do", "fault"}, {"service", "ads"}, {"mode", c.mode}});
        std::optional<AdViewResult> result;
        Request(game, result);
        ASSERT_TRUE(result.has_value()) << c.mode;
        EXPECT_EQ(*result, AdViewResult::NotDisplayed) << c.mode;
        auto look = game.Look();
        EXPECT_EQ(Harness::Find(look, "RewardedVideo"), nullptr) << c.mode;
        const json* toast = Harness::Find(look, "toast");
        ASSERT_NE(toast, nullptr) << c.mode;
        json inToast = json::object();
        inToast["nodes"] = json::array();
        inToast["nodes"].push_back(*toast);
        const json* text = Harness::Find(inToast, "text");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ((*text)["text"], "No video available right now. Please try again later.");
        EXPECT_TRUE(Logged(game.Do({{"do", "log"}}), "console", c.logged)) << c.mode;
        game.Wait(31); // past the loading window, so the next case loads afresh
    }

    // A fault that sets in while a video is ready: the show never starts,
    // and the request is answered within the executor's own limit.
    game.Do({{"do", "fault"}, {"service", "ads"}, {"mode", "none"}});
    AdsService::Instance()->LoadRewardedAd();
    game.Wait(2.0);
    game.Do({{"do", "fault"}, {"service", "ads"}, {"mode", "hang"}});
    std::optional<AdViewResult> result;
    AdsService::Instance()->ShowRewardedAd([&result](AdViewResult r) { result = r; }, AdsPlacement::LuckyWheelRewarded,
                                           false);
    game.Wait(4);
    EXPECT_FALSE(result.has_value());
    game.Wait(1.5);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, AdViewResult::NotDisplayed);
}

TEST(AdsScenario, TheConsentDialogAsksOnceAndKeepsTheAnswer)
{
    Harness game("consent", {}, false);
    game.Do({{"do", "prefs"}, {"set", {{"GameMilestone__FirstLanguageSelected", 1}}}});
    game.Wait(1.6); // the start-up asks after the sign-in, as no answer was given yet
    auto* consent = Services::ConsentService::Instance();
    EXPECT_TRUE(consent->IsFormShowing());
    EXPECT_TRUE(game.Look()["screen"].is_null()); // the start-up waits for the player
    game.Do({{"do", "back"}});                    // only an answer closes it
    EXPECT_TRUE(consent->IsFormShowing());
    game.Tap("declineButton");
    game.Wait(2.5);
    EXPECT_FALSE(consent->IsFormShowing());
    EXPECT_EQ(game.Do({{"do", "prefs"}})["prefs"]["consent_answer"], 0);
    EXPECT_EQ(game.Look()["screen"], "MainView");

    auto again = consent->RequestConsent();
    game.Wait(0.5);
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_EQ(game.Look()["popups"], json::array({"DailyGiftPopupView"}));

    for (auto mode : {"fail", "off"}) {
        game.Do({{"do", "fault"}, {"service", "consent"}, {"mode", mode}});
        auto failed = consent->RequestConsent();
        game.Wait(0.5);
        EXPECT_TRUE(failed.IsFaulted()) << mode;
    }
    game.Do({{"do", "fault"}, {"service", "consent"}, {"mode", "hang"}});
    auto hung = consent->RequestConsent();
    game.Wait(10);
    EXPECT_FALSE(hung.IsDone());
}

TEST(AdsScenario, SoundsOfTheGameAppearInTheLogAndSoundOffSilencesThem)
{
    Harness loud("sounds-on");
    // Every sound id has its clip among the built resources.
    for (int i = 1; i < AudioCount; ++i) {
        auto name = std::string(AudioName(static_cast<Audio>(i)));
        EXPECT_TRUE(Engine::Assets::Exists(Engine::AudioDevice::ResourcePath(name))) << name;
    }

    loud.Do({{"do", "prefs"}, {"set", {{"GameMilestone__FirstLanguageSelected", 1}}}});
    loud.Wait(3.0);
    auto log = loud.Do({{"do", "log"}});
    EXPECT_TRUE(Logged(log, "sounds", "GeneralOpen"));
    EXPECT_FALSE(Logged(log, "console", "Audio Win could not be found"));
    loud.Wait(1.0); // the gift has faded in
    loud.Do({{"do", "log"}});
    loud.Tap("claimButton");
    loud.Wait(0.7);
    EXPECT_EQ(loud.Do({{"do", "log"}})["sounds"], json::array({"GeneralClose", "ChainSuccess"}));

    Harness quiet("sounds-off");
    quiet.Do({{"do", "prefs"}, {"set", {{"GameMilestone__FirstLanguageSelected", 1}, {"IsSoundEnabled", 0}}}});
    quiet.Wait(3.0);
    quiet.Do({{"do", "back"}});
    quiet.Wait(0.7);
    EXPECT_TRUE(quiet.Do({{"do", "log"}})["sounds"].empty());
}
