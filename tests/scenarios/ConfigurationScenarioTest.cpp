/*
 * Checks where a remote setting takes its value from and what a fresh install is granted. The
 * tests write sections to the driver's cloud and choose a language, either in the prefs or through
 * the language popup, and then read probe keys back through RemoteConfig. The sections and prefs
 * are set before the first long wait, so that the start finds them in place.
 */
#include "ScenarioHarness.h"

#include "core/config/RemoteConfig.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Tamarind;
using Scenarios::Harness;
using json = nlohmann::json;

TEST(ConfigurationScenario, TheLanguageSectionOverridesGlobalWhichOverridesTheDefault)
{
    Harness game("configuration");
    game.Do({{"do", "cloud"}, {"path", "config/global"}, {"set", {{"ProbeA", "1"}, {"ProbeB", "2"}}}});
    game.Do({{"do", "cloud"}, {"path", "config/DE"}, {"set", {{"ProbeA", "7"}}}});
    // Marks the first language choice as made, so the start leads to the main screen without taps.
    // Language 6 reads the DE section.
    game.Do({{"do", "prefs"}, {"set", {{"GameMilestone__FirstLanguageSelected", 1}, {"Language", 6}}}});
    game.Wait(3.0);
    EXPECT_EQ(game.Look()["screen"], "MainView");
    EXPECT_EQ(Setup::RemoteConfig::GetValue<std::int32_t>("ProbeA", 0), 7); // the German section
    EXPECT_EQ(Setup::RemoteConfig::GetValue<std::int32_t>("ProbeB", 0), 2); // else "Global"
    EXPECT_EQ(Setup::RemoteConfig::GetValue<std::int32_t>("ProbeC", 5), 5); // else the default
    EXPECT_TRUE(std::filesystem::exists(game.DataDir() / "Global-config.json"));
    EXPECT_TRUE(std::filesystem::exists(game.DataDir() / "DE-config.json"));
}

TEST(ConfigurationScenario, AFreshInstallGrantsTheProfilesInstallGold)
{
    Harness game("install-gold");
    game.Do({{"do", "prefs"}, {"set", {{"GameMilestone__FirstLanguageSelected", 1}}}});
    game.Wait(3.0);
    auto prefs = game.Do({{"do", "prefs"}})["prefs"];
    EXPECT_EQ(prefs["GoldAmount"], 200); // profile A
    EXPECT_EQ(prefs["InstallationVersion"], 46);
}

TEST(ConfigurationScenario, ALaterLanguageChoiceReadsThatLanguagesSectionAtOnce)
{
    Harness game("configuration-change");
    game.Do({{"do", "cloud"}, {"path", "config/global"}, {"set", {{"ProbeA", "1"}}}});
    game.Do({{"do", "cloud"}, {"path", "config/TR"}, {"set", {{"ProbeA", "9"}}}});
    // Language 7 is given no section here, so ProbeA falls back to the global 1, although the TR
    // section already waits in the cloud with 9.
    game.Do({{"do", "prefs"}, {"set", {{"GameMilestone__FirstLanguageSelected", 1}, {"Language", 7}}}});
    game.Wait(3.0);
    EXPECT_EQ(Setup::RemoteConfig::GetValue<std::int32_t>("ProbeA", 0), 1);
    game.Do({{"do", "open"}, {"view", "LanguagePopupView"}});
    game.Wait(1);
    game.Tap("TR");
    game.Wait(0.6);
    game.Tap("confirmButton");
    game.Wait(0.5);
    EXPECT_EQ(Setup::RemoteConfig::GetValue<std::int32_t>("ProbeA", 0), 9) << "the Turkish section, in this run";
    EXPECT_TRUE(std::filesystem::exists(game.DataDir() / "TR-config.json"));
}
