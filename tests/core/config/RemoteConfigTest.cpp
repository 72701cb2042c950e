/*
 * Checks how remote values are looked up, converted, read from a source and written to files. A
 * lookup tries the section of the chosen language, then Global, then the default given by the
 * caller, whose type also decides the conversion. Cases either install sections directly with
 * UpdateConfig or serve them through a source and run Initialize. Sections, source and language
 * are shared by the whole process, so a case sets up what it reads.
 */
#include "ConfigFixture.h"

#include "core/config/Config.h"
#include "platform/DataDir.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

using namespace Tamarind;
using Setup::RemoteConfig;

namespace {

class RemoteConfigTest : public Testing::ConfigFixture {
protected:
    // Runs Initialize() to its end on the main thread's queue.
    bool Initialize()
    {
        // This thread is the bound main thread, so it has to run the queue itself while it waits
        // for the task.
        auto task = RemoteConfig::Initialize();
        while (!task.IsDone()) Engine::MainThread::RunPending();
        return task.Result();
    }
};

TEST_F(RemoteConfigTest, LanguageSectionThenGlobalThenDefault)
{
    EXPECT_EQ(RemoteConfig::GetValue<int>("A", 7), 7); // nothing installed yet
    RemoteConfig::UpdateConfig("Global", {{"A", "1"}, {"B", "2"}});
    RemoteConfig::UpdateConfig("DE", {{"A", "10"}});
    RemoteConfig::UpdateConfig("EN", {{"C", "30"}});

    AS::Language = Language::DE;
    EXPECT_EQ(RemoteConfig::GetValue<int>("A", 0), 1) << "before the first language only Global counts";

    // From here on the 10 in DE hides the 1 in Global.
    ChooseFirstLanguage(Language::DE);
    EXPECT_EQ(RemoteConfig::GetValue<int>("A", 0), 10);
    EXPECT_EQ(RemoteConfig::GetValue<int>("B", 0), 2) << "a section without the key falls back to Global";
    EXPECT_EQ(RemoteConfig::GetValue<int>("C", 0), 0) << "another language's section is never consulted";
    EXPECT_EQ(RemoteConfig::GetValue<int>("D", 4), 4);

    AS::Language = Language::FR; // changed, its section not arrived
    EXPECT_EQ(RemoteConfig::GetValue<int>("A", 0), 1);
    // The same key gave 0 under DE. Finding 30 now shows that the value was there and only the
    // language kept it from being used.
    AS::Language = Language::EN;
    EXPECT_EQ(RemoteConfig::GetValue<int>("C", 0), 30);
}

TEST_F(RemoteConfigTest, TextsConvertToTheDefaultsTypeInTheInvariantLocale)
{
    RemoteConfig::UpdateConfig("Global", {{"five", "5"},
                                          {"spaced", " 12 "},
                                          {"letters", "abc"},
                                          {"point", "2.5"},
                                          {"comma", "2,5"},
                                          {"big", "99999999999"},
                                          {"plus", "+3"},
                                          {"empty", ""},
                                          {"inf", "inf"}});
    struct Case {
        const char* key;
        int asInt;
        double asDouble;
    };
    // An int needs the whole text to be an integer in range, so "2.5" and "99999999999" give the
    // default -1, though both convert as double. Surrounding spaces and a leading plus are
    // accepted. A comma is not a decimal point, and "inf" is refused even for double.
    const Case cases[] = {
        {"five", 5, 5.0},   {"spaced", 12, 12.0}, {"letters", -1, -1.0},
        {"point", -1, 2.5}, {"comma", -1, -1.0},  {"big", -1, 99999999999.0},
        {"plus", 3, 3.0},   {"empty", -1, -1.0},  {"inf", -1, -1.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RemoteConfig::GetValue<int>(c.key, -1), c.asInt) << c.key;
        EXPECT_DOUBLE_EQ(RemoteConfig::GetValue<double>(c.key, -1.0), c.asDouble) << c.key;
    }
    EXPECT_FLOAT_EQ(RemoteConfig::GetValue<float>("five", 0.0f), 5.0f);
    // Too large for a 32-bit int, whose maximum is 2147483647, but it fits 64 bits.
    EXPECT_EQ(RemoteConfig::GetValue<std::int64_t>("big", 0), 99999999999);
    EXPECT_EQ(RemoteConfig::GetValue("letters", "x"), "abc");
    // For a text the empty string is a value of its own; only the numeric types fall back to the
    // default.
    EXPECT_EQ(RemoteConfig::GetValue("empty", "x"), "");
}

TEST_F(RemoteConfigTest, ConfigurationValuesAndSwitches)
{
    // No section is installed yet, so these are the built-in defaults.
    EXPECT_EQ(Config::HighFrameRate(), 60);
    EXPECT_EQ(Config::WelcomeGiftGoldAmount(), 150);
    EXPECT_EQ(Config::MultiplayerWeeklyUserCount(), 16000);
    EXPECT_FLOAT_EQ(Config::BotRequestWaitTimeOneVOne(), 5.0f);
    EXPECT_TRUE(Config::ConsentFormOn());
    EXPECT_TRUE(Config::HasUnlimitedRewarded());
    EXPECT_EQ(Config::MultiplayerGameReference(), "game");

    struct Case {
        const char* value;
        bool on;
    };
    // A switch is on for the integer 1 and off for any other integer listed here. Text that is not
    // an integer, which includes "1.0", leaves the default, and that is on for both switches.
    for (const Case c : {Case{"1", true}, Case{"0", false}, Case{"2", false}, Case{"-1", false}, Case{"abc", true},
                         Case{"1.0", true}}) {
        RemoteConfig::UpdateConfig("Global", {{"HasUnlimitedRewarded", c.value}, {Config::ConsentFormOnKey, c.value}});
        EXPECT_EQ(Config::HasUnlimitedRewarded(), c.on) << c.value;
        EXPECT_EQ(Config::ConsentFormOn(), c.on) << c.value;
    }
    // Numbers replace the defaults, 5 by 8 and 16000 by 20, while the letter under bCNT3 cannot be
    // converted and leaves 643000 in place.
    RemoteConfig::UpdateConfig("Global", {{"BotRequestWaitTimeOneVOne", "8"}, {"CNT1", "20"}, {"bCNT3", "x"}});
    EXPECT_FLOAT_EQ(Config::BotRequestWaitTimeOneVOne(), 8.0f);
    EXPECT_EQ(Config::MultiplayerWeeklyUserCount(), 20);
    EXPECT_EQ(Config::BrillianceAlltimeUserCount(), 643000);
}

TEST_F(RemoteConfigTest, InitializeReadsGlobalAndTheLanguageAndWritesTheirFiles)
{
    ChooseFirstLanguage(Language::DE);
    ServeSections({{"Global", {{"X", "1"}}}, {"DE", {{"X", "2"}}}});
    EXPECT_TRUE(Initialize());
    EXPECT_EQ(RemoteConfig::GetValue<int>("X", 0), 2);
    // Compared as parsed JSON, so the layout of the file does not matter. The value stays the
    // string "1" and is not turned into a number.
    auto global = nlohmann::json::parse(Platform::DataDir::ReadFile(folder.Path / "Global-config.json"));
    EXPECT_EQ(global, nlohmann::json({{"X", "1"}}));
    EXPECT_TRUE(std::filesystem::exists(folder.Path / "DE-config.json"));

    // A second read replaces the section and its file.
    ServeSections({{"Global", {{"X", "3"}}}, {"DE", {}}});
    // The new DE section is empty. Were it merged into the old one, X would still be 2; because it
    // replaces it, the lookup falls through to 3 in Global.
    EXPECT_TRUE(Initialize());
    EXPECT_EQ(RemoteConfig::GetValue<int>("X", 0), 3);
    EXPECT_EQ(nlohmann::json::parse(Platform::DataDir::ReadFile(folder.Path / "DE-config.json")),
              nlohmann::json::object());
}

TEST_F(RemoteConfigTest, AFailedLanguageReadAnswersFalseAndKeepsGlobal)
{
    ChooseFirstLanguage(Language::FR);
    ServeSections({{"Global", {{"X", "1"}}}}); // no FR: its read fails
    EXPECT_FALSE(Initialize());
    EXPECT_TRUE(Logged("RemoteConfig could not be initialized"));
    // Global was installed although the call as a whole answered false, so a caller can still use
    // its values after a failure.
    EXPECT_EQ(RemoteConfig::GetValue<int>("X", 0), 1);

    // An empty source has no functions to call. Initialize must answer false and log this, not
    // throw.
    Setup::RemoteConfig::SetSource({});
    // Without this the line logged by the first failure would satisfy the second check too.
    lines.clear();
    EXPECT_FALSE(Initialize()) << "no source at all";
    EXPECT_TRUE(Logged("RemoteConfig could not be initialized"));
}

TEST_F(RemoteConfigTest, BeforeTheFirstLanguageOnlyGlobalIsRead)
{
    ServeSections({{"Global", {{"X", "1"}}}}); // a language read would fail
    // The source has no language section, so a true result shows that none was asked for.
    EXPECT_TRUE(Initialize());
    EXPECT_EQ(RemoteConfig::Section("EN"), nullptr);
}

TEST_F(RemoteConfigTest, ASectionFileThatCannotBeWrittenIsLoggedAndTheSectionStays)
{
    // A file where the folder should be.
    auto blocked = folder.Path / "blocked";
    {
        std::ofstream(blocked) << "x";
    }
    // The path names a regular file, so no section file can be created beneath it.
    RemoteConfig::SetConfigPath(blocked.string());
    RemoteConfig::UpdateConfig("Global", {{"X", "9"}});
    // The section is kept in memory whether or not its file could be written.
    EXPECT_EQ(RemoteConfig::GetValue<int>("X", 0), 9);
    EXPECT_TRUE(Logged("RemoteConfig could not write the Global section file"));
}

TEST_F(RemoteConfigTest, TheLanguageReadGoesToTheLanguageOfItsStart)
{
    ChooseFirstLanguage(Language::DE);
    // Keeps the read open until SetResult, which leaves room to change the language while it is
    // running.
    Engine::TaskSource<Setup::ConfigSection> pending;
    Setup::RemoteConfig::Source source;
    // Only the language read is provided, as UpdateLanguageConfig is the only call made here.
    source.Get = [&](Language) { return pending.GetTask(); };
    Setup::RemoteConfig::SetSource(source);
    auto task = RemoteConfig::UpdateLanguageConfig();
    AS::Language = Language::EN; // the player moved on while the read ran
    pending.SetResult({{"X", "5"}});
    while (!task.IsDone()) Engine::MainThread::RunPending();
    // The result must be filed under DE, the language when the read began. Filed under the current
    // language, German values would be served to an English player.
    ASSERT_NE(RemoteConfig::Section("DE"), nullptr);
    EXPECT_EQ(RemoteConfig::Section("EN"), nullptr);
}

} // namespace
