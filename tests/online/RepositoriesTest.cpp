/*
 * Runs the cloud repositories, and RemoteConfig on top of them, against the in-memory database.
 * The fixture installs the database as a service and wires RemoteConfig's source to
 * RemoteConfigRepository, so a value travels from the JSON tree through the repository into a
 * section and its file. Tests fill the tree or switch it offline, then wait for the returned tasks
 * by pumping the main thread. A task that should fail is asked for its fault and not awaited.
 */
#include "FakeDatabase.h"

#include "../TempFolder.h"
#include "core/common/Common.h"
#include "core/config/RemoteConfig.h"
#include "core/state/AppState.h"
#include "core/storage/LS.h"
#include "core/storage/LocalStorageManager.h"
#include "engine/MainThread.h"
#include "online/repositories/RemoteConfigRepository.h"
#include "online/repositories/ReportRepository.h"
#include "online/repositories/WordQuizQuestion.h"
#include "online/repositories/WordQuizQuestionRepository.h"
#include "platform/DataDir.h"
#include "platform/Preferences.h"
#include "platform/Services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

using namespace Tamarind;
using Setup::RemoteConfig;
using json = nlohmann::json;

namespace {

class Repositories : public ::testing::Test {
protected:
    Repositories()
    {
        // Await pumps the main thread's queue from the test's own thread, so that thread is bound
        // before any task is made.
        Engine::MainThread::Bind();
        LocalStorageManager::SetStore(store.get());
        auto db = std::make_unique<Testing::FakeDatabase>();
        // The services own the database. This plain pointer is kept so that tests can edit the
        // tree, and it holds as long as the services do.
        database = db.get();
        services.Database = std::move(db);
        Platform::Services::Install(&services);
        RemoteConfig::Reset();
        RemoteConfig::SetConfigPath(folder.Path.string());
        // RemoteConfig knows no repository by itself; these three functions are its only road to
        // the cloud here.
        RemoteConfig::SetSource({
            .GetGlobal = [] { return RemoteConfigRepository::GetGlobal(); },
            .Get = [](Language l) { return RemoteConfigRepository::Get(l); },
            .CheckForAdBan = [](std::string m) { return RemoteConfigRepository::CheckForAdBan(m); },
        });
    }
    // RemoteConfig, the installed services, the store and the language are global, so they are put
    // back before the members they refer to are destroyed.
    ~Repositories() override
    {
        RemoteConfig::Reset();
        RemoteConfig::SetSource({});
        Platform::Services::Install(nullptr);
        LocalStorageManager::SetStore(nullptr);
        AS::Language = Language::AZ;
    }
    // Loops until the task is done, so a task that never finishes would hang the test. The return
    // type passes on whatever Result gives, possibly a reference into the task; with a temporary
    // task the value must be used or copied in the same expression.
    template <class T>
    static decltype(auto) Await(const Engine::Task<T>& task)
    {
        while (!task.IsDone()) Engine::MainThread::RunPending();
        return task.Result();
    }

    std::unique_ptr<Platform::Preferences> store = Platform::MemoryPreferences();
    Platform::Services services;
    Testing::FakeDatabase* database = nullptr;
    TempFolder folder;
};

TEST_F(Repositories, ConfigurationSectionsBecomeTexts)
{
    // Scalars become their JSON text, a string keeps its own text without quotes, and a null entry
    // is dropped, so "gone" is missing below.
    database->tree["config"] = {{"global", {{"n", 5}, {"f", 2.5}, {"s", "x"}, {"b", true}, {"gone", nullptr}}},
                                {"DE", ""}};
    auto global = Await(RemoteConfigRepository::GetGlobal());
    EXPECT_EQ(global, (Setup::ConfigSection{{"n", "5"}, {"f", "2.5"}, {"s", "x"}, {"b", "true"}}));
    EXPECT_TRUE(Await(RemoteConfigRepository::Get(Language::DE)).empty()) << "empty JSON";
    EXPECT_TRUE(Await(RemoteConfigRepository::Get(Language::FR)).empty()) << "absent node";
    EXPECT_FALSE(Await(RemoteConfigRepository::CheckForAdBan("Pixel")));

    // An object or a list inside a section cannot become a text, and a number or a non-empty text
    // is no section at all. Each makes the task fail, whereas the empty text above counted as an
    // empty section.
    for (json bad : {json{{"nested", {{"a", 1}}}}, json{{"list", {1, 2}}}, json(7), json("text")}) {
        database->tree["config"]["EN"] = bad;
        auto task = RemoteConfigRepository::Get(Language::EN);
        Engine::MainThread::RunPending();
        EXPECT_TRUE(task.IsFaulted()) << bad.dump();
    }
    database->offline = true;
    // The fault is there as soon as the call returns, with no pumping between.
    EXPECT_TRUE(RemoteConfigRepository::GetGlobal().IsFaulted());
}

// The whole road: cloud sections, the German section once the first language
// was chosen, "Global" before, the default where neither has the key, and the
// section files in the data folder.
TEST_F(Repositories, ConfigurationFromTheCloudByLanguage)
{
    database->tree["config"] = {{"global", {{"WelcomeGiftGoldAmount", 300}, {"MaxAvatarId", 40}}},
                                {"DE", {{"WelcomeGiftGoldAmount", 250}}}};
    AS::Language = Language::DE;
    EXPECT_TRUE(Await(RemoteConfig::Initialize()));
    // The German section holds 250, but it is left out until the milestone is set, so the global
    // 300 wins over the default 150.
    EXPECT_EQ(RemoteConfig::GetValue<int>("WelcomeGiftGoldAmount", 150), 300) << "no first language yet";
    EXPECT_FALSE(std::filesystem::exists(folder.Path / "DE-config.json"));

    LS::Milestone(Milestone::FirstLanguageSelected);
    EXPECT_TRUE(Await(RemoteConfig::Initialize()));
    // Three levels of lookup: German 250 before global 300, global 40 where German has no key, and
    // the caller's 30 where neither has one.
    EXPECT_EQ(RemoteConfig::GetValue<int>("WelcomeGiftGoldAmount", 150), 250);
    EXPECT_EQ(RemoteConfig::GetValue<int>("MaxAvatarId", 30), 40);
    EXPECT_EQ(RemoteConfig::GetValue<int>("MiniGameTime", 30), 30);
    auto de = json::parse(Platform::DataDir::ReadFile(folder.Path / "DE-config.json"));
    // The file keeps values as texts, so the cloud's number 250 comes back as "250"; GetValue<int>
    // turns it into a number.
    EXPECT_EQ(de, json({{"WelcomeGiftGoldAmount", "250"}}));
    EXPECT_TRUE(std::filesystem::exists(folder.Path / "Global-config.json"));

    // Offline: the read fails, what was installed stays in use.
    database->offline = true;
    // A failed read answers false and must not clear the sections, or the value below would fall
    // back to 150.
    EXPECT_FALSE(Await(RemoteConfig::Initialize()));
    EXPECT_EQ(RemoteConfig::GetValue<int>("WelcomeGiftGoldAmount", 150), 250);
}

TEST_F(Repositories, ReportsGoUnderNewGuidsInFieldOrder)
{
    ReportModel report{"EN", "EN_12", "TAMARIND", "WordMissing", 12, "user-1", {}};
    // Two installs whose shared generators start alike still write two reports.
    Common::Random().Seed(7);
    Await(ReportRepository().Send(report));
    Common::Random().Seed(7);
    Await(ReportRepository().Send(report));
    ASSERT_EQ(database->tree["reports"].size(), 2u);
    // The fixed 4 and the [89ab] are the version and variant digits of a random GUID.
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    for (auto& [key, value] : database->tree["reports"].items()) {
        EXPECT_TRUE(std::regex_match(key, guid)) << key;
        EXPECT_EQ(value["Word"], "TAMARIND");
        EXPECT_EQ(value["LevelId"], 12);
    }
    // The database tree sorts its keys, so field order can only be seen in the text. Position 1
    // means Language comes straight after the opening brace.
    auto text = report.ToJson();
    EXPECT_EQ(text.find("\"Language\""), 1u);
    EXPECT_LT(text.find("\"UserId\""), text.find("\"Date\""));
    // The model was given no date, yet the text must carry a full one with a numeric offset from
    // UTC.
    EXPECT_TRUE(std::regex_search(text, std::regex(R"("Date":"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d")"))) << text;

    database->offline = true;
    auto failed = ReportRepository().Send(report);
    Engine::MainThread::RunPending();
    EXPECT_TRUE(failed.IsFaulted());
}

TEST_F(Repositories, QuizQuestionsAsRawJsonOrNone)
{
    // A missing node is no error: the task succeeds and holds no value.
    EXPECT_FALSE(Await(WordQuizQuestionRepository::Get(Language::EN)).has_value());
    WordQuizQuestion q{1, 3, "A ___ day", "sunny", "sunly", Language::EN};
    database->tree["questions"]["EN"] = {{"1", q}};
    auto raw = Await(WordQuizQuestionRepository::Get(Language::EN));
    ASSERT_TRUE(raw.has_value());
    // The repository hands over the node as unparsed text, so the question is read back here to
    // show that nothing was lost.
    auto back = json::parse(*raw).at("1").get<WordQuizQuestion>();
    EXPECT_EQ(back.Question, "A ___ day");
    EXPECT_EQ(back.Language, Language::EN);
    // The language is written as its number, not as its name.
    EXPECT_EQ(json(q)["Language"], 7);
    // All other fields are valid, so only the 99 can cause the throw. A number that belongs to no
    // language is refused during conversion and does not become an invalid enum value.
    EXPECT_THROW((json{{"QuestionNo", 1},
                       {"LevelNo", 1},
                       {"Question", ""},
                       {"CorrectAnswer", ""},
                       {"WrongAnswer", ""},
                       {"Language", 99}}
                      .get<WordQuizQuestion>()),
                 json::exception);
}

} // namespace
