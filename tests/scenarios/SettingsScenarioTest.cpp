// The settings popup, the developers' panel and the offline screen, played
// through the driver as a player (or a developer) would.

#include "ScenarioHarness.h"

#include "core/storage/LSh.h"
#include "engine/FramePacing.h"
#include "meta/menu/MenuActionUtility.h"
#include "meta/menu/RequireInternetConnectionView.h"
#include "platform/Clipboard.h"
#include "platform/Services.h"

#include <gtest/gtest.h>

using namespace Tamarind;
using Scenarios::Harness;
using json = nlohmann::json;

namespace {

// The text a node shows: its own or the first one below it (a button's label).
std::string Text(const json& look, const std::string& name)
{
    // Walks down with a stack instead of recursion. Children are taken from the back, so among
    // siblings the last one is searched first. An unknown node and a node without any text both
    // give an empty string.
    const json* node = Harness::Find(look, name);
    std::vector<const json*> open;
    if (node) open.push_back(node);
    while (!open.empty()) {
        const json* n = open.back();
        open.pop_back();
        // Returns a copy, so callers may pass a temporary look.
        if (n->contains("text")) return (*n)["text"].get<std::string>();
        for (const auto& child : (*n)["children"]) open.push_back(&child);
    }
    return {};
}

bool Played(const json& log, const std::string& sound)
{
    for (const auto& id : log["sounds"])
        if (id == sound) return true;
    return false;
}

bool ContainsText(const json& nodes, const std::string& text)
{
    // Takes a list of nodes, not a look, so that it can call itself on children. The whole text
    // has to match, not a part of it.
    for (const auto& node : nodes) {
        if (node.value("text", "") == text) return true;
        if (node.contains("children") && ContainsText(node["children"], text)) return true;
    }
    return false;
}

void OpenSettings(Harness& game)
{
    game.Tap("settingsButton");
    game.Wait(1);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(game.Look()["popups"], json::array({"SettingsPopupView"}));
}

void CloseSettings(Harness& game)
{
    game.Tap("closeButton");
    game.Wait(1);
}

// Spells the build's admin code on the logo's hidden row: the buttons are
// invisible, so their places come from the logo's text they lie over.
void TapAdminCode(Harness& game)
{
    auto look = game.Look();
    auto* logo = Harness::Find(look, "logoText");
    ASSERT_NE(logo, nullptr);
    auto r = (*logo)["rect"];
    // The row is ten equal cells, one for each digit from 0 to 9. With a logo 500 wide a cell is
    // 50, and digit 3 is pressed 175 from the left edge, in the middle of its cell.
    const double cell = r[2].get<double>() / 10, y = r[1].get<double>() + r[3].get<double>() / 2;
    for (char digit : std::string(UI::MenuActionUtility::AdminCode())) {
        const double x = r[0].get<double>() + cell * ((digit - '0') + 0.5);
        game.Do({{"do", "press"}, {"x", x}, {"y", y}});
        game.Do({{"do", "release"}, {"x", x}, {"y", y}});
    }
    game.Wait(1);
}

void TypeInto(Harness& game, const std::string& field, const std::string& text)
{
    // The type command names no field, so the tap has to choose it first. Later type commands
    // without a tap go on in the same field.
    game.Tap(field);
    game.Do({{"do", "type"}, {"text", text}});
}

} // namespace

TEST(SettingsScenario, TheSoundSwitchSilencesTheGameForEveryLanguageAndStaysOff)
{
    Harness game("settings-sound");
    game.ToMenu(4);
    // Reading the log also empties it, so this throws away the start-up sounds and the next read
    // holds only what opening the popup played.
    game.Do({{"do", "log"}});
    OpenSettings(game);
    EXPECT_TRUE(Played(game.Do({{"do", "log"}}), "GeneralOpen"));

    game.Tap("soundToggle");
    game.Wait(0.5);
    EXPECT_EQ(game.Pref("IsSoundEnabled"), 0);
    CloseSettings(game);
    OpenSettings(game);
    // One read covers the closing and the reopening, both done with the switch off. The log also
    // reaches back over the tap on the switch itself, so the two sounds are looked for by name.
    auto log = game.Do({{"do", "log"}});
    EXPECT_FALSE(Played(log, "GeneralClose")) << log["sounds"].dump();
    EXPECT_FALSE(Played(log, "GeneralOpen")) << log["sounds"].dump();

    // Stored once for all languages: a German start is silent too, and the
    // switch opens where it was left.
    game.Do({{"do", "prefs"}, {"set", {{"Language", 6}}}});
    game.Restart();
    game.Wait(3);
    game.CloseMenuPopups();
    game.Do({{"do", "log"}});
    OpenSettings(game);
    // Here the switch was off for the whole logged stretch, so no sound at all may appear.
    EXPECT_TRUE(game.Do({{"do", "log"}})["sounds"].empty());
    auto look = game.Look();
    auto* knob = Harness::Find(look, "buttonImage");
    auto* off = Harness::Find(look, "soundToggle");
    ASSERT_TRUE(knob && off);
    // Off means the knob sits on the left: its left edge lies before the middle of the toggle. For
    // a toggle at 600 that is 120 wide, the edge must be below 660.
    EXPECT_LT((*knob)["rect"][0].get<double>(), (*off)["rect"][0].get<double>() + (*off)["rect"][2].get<double>() / 2);

    game.Tap("soundToggle");
    game.Wait(0.5);
    EXPECT_EQ(game.Pref("IsSoundEnabled"), 1);
    CloseSettings(game);
    EXPECT_TRUE(Played(game.Do({{"do", "log"}}), "GeneralClose"));
}

TEST(SettingsScenario, MusicAndRemindersAreStoredAndTheLanguageButtonOpensTheChoice)
{
    Harness game("settings-switches");
    game.ToMenu(4);
    OpenSettings(game);
    auto look = game.Look();
    EXPECT_EQ(Text(look, "titleText"), "Settings");
    EXPECT_EQ(Text(look, "languageButton"), "English");
    // A player who is not signed in is offered the sign-in, not the profile.
    EXPECT_NE(Harness::Find(look, "loginButton"), nullptr);
    EXPECT_EQ(Harness::Find(look, "profileButton"), nullptr);

    game.Tap("musicToggle");
    // An odd number of taps: on to off, to on, and to off again, so 0 is stored at the end.
    game.Tap("notificationToggle");
    game.Tap("notificationToggle");
    game.Tap("notificationToggle");
    game.Wait(0.5);
    EXPECT_EQ(game.Pref("IsMusicEnabled"), 0);
    EXPECT_EQ(game.Pref("IsNotificationsEnabled"), 0);
    // The fallback of 1 lets this pass when the sound switch was never stored; it fails only if
    // the other switches changed it.
    EXPECT_EQ(game.Pref("IsSoundEnabled", 1), 1);

    game.Tap("languageButton");
    game.Wait(1);
    // The list runs from the bottom popup to the top one, so the settings stay open beneath the
    // choice.
    EXPECT_EQ(game.Look()["popups"], json::array({"SettingsPopupView", "LanguagePopupView"}));
    game.Tap("DE");
    game.Wait(0.5);
    game.Tap("confirmButton");
    game.Wait(2);
    look = game.Look();
    EXPECT_EQ(look["popups"], json::array({"SettingsPopupView"}));
    // The popup below followed the choice.
    EXPECT_EQ(Text(look, "languageButton"), "Deutsch");
    EXPECT_EQ(Text(look, "titleText"), "Einstellungen");

    game.Tap("loginButton");
    game.Wait(1);
    EXPECT_EQ(game.Look()["popups"].back(), "RegisterPopupView");
}

TEST(SettingsScenario, TheCopyFeedbackAndPrivacyButtonsReachTheClipboardAndTheUrlOpener)
{
    Harness game("settings-links");
    game.ToMenu(4);
    OpenSettings(game);
    const std::string id = LSh::UserId();
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(Text(game.Look(), "userIdText"), "User ID: " + id);

    game.Tap("userIdCopyButton");
    game.Wait(0.5);
    EXPECT_EQ(game.App().Services().Clipboard->GetText(), "User ID: " + id);
    EXPECT_TRUE(ContainsText(game.Look()["nodes"], "User ID copied to clipboard"));

    game.Do({{"do", "log"}});
    game.Tap("feedbackButton");
    game.Tap("termsAndConditionsButton");
    auto urls = game.Do({{"do", "log"}})["urls"];
    ASSERT_EQ(urls.size(), 2u) << urls.dump();
    const std::string mail = urls[0];
    // rfind from position 0 matches only at the very start, so this is a prefix check.
    EXPECT_EQ(mail.rfind("mailto:support@tamarind.example?subject=Tamarind%20Feedback&body=Please%20do%20not", 0), 0u)
        << mail;
    // The mail body is percent-encoded: %0D%0A is a line break, %20 a space and %3A a colon. The
    // id is put in as it is, which holds as long as it has no character that needs encoding.
    EXPECT_NE(mail.find("%0D%0AUser%20ID%3A%20" + id + "%0D%0A------------------"), std::string::npos) << mail;
    EXPECT_EQ(urls[1], "https://tamarind.example/privacypolicy");
}

TEST(SettingsScenario, TheAdminPanelSetsLevelAndGoldAndQuitsAfterNewGroupsOnly)
{
    Harness game("admin-panel");
    game.ToMenu(4);
    TapAdminCode(game);
    auto look = game.Look();
    ASSERT_EQ(look["popups"], json::array({"AdminPopupView"}));
    EXPECT_EQ(Text(look, "levelInputField"), "4");
    // Only the leading part is compared, so whatever follows the third dot may differ between
    // builds.
    EXPECT_EQ(Text(look, "version").substr(0, 6), "0.1.0.");
    EXPECT_NE(Text(look, "abTestSummary").find("No notifications configured!"), std::string::npos);

    // Each keystroke that makes a new positive number applies it.
    TypeInto(game, "levelInputField", "\b2");
    EXPECT_EQ(game.Pref("Level_EN"), 2);
    game.Do({{"do", "type"}, {"text", "5"}});
    EXPECT_EQ(game.Pref("Level_EN"), 25);
    game.Do({{"do", "type"}, {"text", "\b\bx"}});
    EXPECT_EQ(game.Pref("Level_EN"), 25);
    // Eight backspaces clear any balance of up to eight digits before the new one is typed.
    TypeInto(game, "goldInputField", std::string(8, '\b') + "777");
    EXPECT_EQ(game.Pref("GoldAmount"), 777);

    // The frame-rate button cycles 15, 30, 45, 60, the screen's rate, the default.
    for (int rate :
         {15, 30, 45, 60, Engine::FramePacing::DisplayRefreshRate, Engine::FramePacing::PlatformDefault, 15}) {
        // The first tap must give 15, so the cycle has to start from the default; the second 15 at
        // the end of the list shows that it wraps around.
        game.Tap("dynamicFPSTest");
        EXPECT_EQ(Engine::FramePacing::TargetFrameRate, rate);
    }
    EXPECT_TRUE(ContainsText(game.Look()["nodes"], "Target FPS: 15"));
    // The rate is a static shared by the whole process and the cycle left it at 15, so it is put
    // back for the tests that follow.
    Engine::FramePacing::TargetFrameRate = Engine::FramePacing::PlatformDefault;

    auto reply = game.Do({{"do", "back"}});
    game.Wait(1.5);
    EXPECT_FALSE(reply.contains("quit"));
    look = game.Look();
    EXPECT_EQ(look["popups"], json::array());
    // The menu behind the panel shows the level set there, without a restart.
    EXPECT_EQ(Text(look, "playButton"), "LEVEL 25");

    // New A/B groups: the game quits as the panel closes.
    TapAdminCode(game);
    ASSERT_EQ(game.Look()["popups"], json::array({"AdminPopupView"}));
    game.Tap("resetAb");
    // Choosing new groups does not quit by itself; the panel has to close first.
    EXPECT_FALSE(game.Wait(0.5).contains("quit"));
    game.Do({{"do", "back"}});
    // The quit is reported in the reply to this wait, while the panel closes, so the reply to the
    // back command is not kept.
    reply = game.Wait(2);
    EXPECT_EQ(reply.value("quit", false), true) << reply.dump();
}

TEST(SettingsScenario, TheOfflineScreenShowsItsMessageAndItsCloseButtonDoesNothing)
{
    Harness game("offline-screen");
    game.ToMenu(4);
    game.Do({{"do", "open"}, {"view", "RequireInternetConnectionView"}});
    game.Wait(1);
    auto look = game.Look();
    EXPECT_EQ(look["screen"], "RequireInternetConnectionView");
    EXPECT_TRUE(ContainsText(look["nodes"], "No connection"));
    EXPECT_TRUE(ContainsText(look["nodes"], "Please check your internet connection and try again."));
    game.Tap("closeButton");
    game.Wait(1);
    EXPECT_EQ(game.Look()["screen"], "RequireInternetConnectionView");
    auto* offline = UI::RequireInternetConnectionView::Find();
    ASSERT_NE(offline, nullptr);
    // Two seconds have passed since the screen opened, about 20 watches at that pace; 15 leaves
    // some slack.
    EXPECT_GE(offline->Watches(), 15); // every 0.1 s while it is open
    game.Do({{"do", "open"}, {"view", "MainView"}});
    game.Wait(1);
    EXPECT_EQ(game.Look()["screen"], "MainView");
    // Counted after the main view has taken over: an equal count one second later shows that the
    // watching stopped. The view is still read through the earlier pointer, so it must outlive its
    // time on screen.
    const int watches = offline->Watches();
    game.Wait(1);
    EXPECT_EQ(offline->Watches(), watches);
}
