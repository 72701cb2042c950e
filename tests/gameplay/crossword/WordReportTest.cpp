// Word reports as the popups send them: the record's shape, a thank-you only
// for a write the cloud confirmed, the failure toast for one that failed or
// never answered, no write for a word the level knows, and a selection of
// two letters or fewer counted as none.

#include "gameplay/crossword/reports/WordReport.h"
#include "core/component/TamBehaviour.h"
#include "core/state/RunState.h"
#include "core/storage/LocalStorageManager.h"
#include "engine/Clock.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "platform/Preferences.h"
#include "platform/Services.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using namespace Tamarind;
using namespace Tamarind::Gameplay;
using Outcome = WordReport::Outcome;

class Host final : public TamBehaviour {};

// Each test runs against process-wide hooks that the constructor points at members of this fixture
// and the destructor takes back. Time is virtual and moves only inside Send, so waiting out the
// missing answer costs no real seconds.
class WordReportTest : public ::testing::Test {
protected:
    WordReportTest()
    {
        // Members are built before this body runs, so the store, clock and services already exist
        // when raw pointers to them are installed.
        LocalStorageManager::SetStore(store.get());
        services.Clock = &clock;
        RunState::Reset();
        Platform::Services::Install(&services);
        CrosswordPuzzle puzzle;
        puzzle.LevelHash = "EN_7_c0ffee";
        puzzle.BonusWords = {"TEA"};
        ReportData::Puzzle = puzzle;
        // Both hooks are copied before a replacement goes in; a copy taken after the assignment
        // below would restore the test's own lambda.
        saved = WordReport::Writer();
        savedToaster = WordReport::Toaster();
        // A keyed toast is recorded by the key's name and an unkeyed one by its literal text, so
        // one list can hold both "ingame40" and "Please enter a word!".
        WordReport::Toaster() = [this](std::optional<TextNames> key, const std::string& literal, float) {
            toasts.push_back(key ? std::string(TextName(*key)) : literal);
        };
        scene.Step(1.0f / 60); // the host comes to life
    }
    ~WordReportTest() override
    {
        // The replaced hooks capture this fixture, so they have to be gone before its members are
        // destroyed.
        WordReport::Writer() = saved;
        WordReport::Toaster() = savedToaster;
        ReportData::Puzzle.reset();
        Platform::Services::Install(nullptr);
        LocalStorageManager::SetStore(nullptr);
        RunState::Reset();
    }
    // Sends word and steps frames of 1/60 s for up to five seconds of the clock.
    std::optional<Outcome> Send(const std::string& word, ReportType type)
    {
        // Stays empty until the routine reports back. If it never does, the loop still ends after
        // 300 frames, and the empty optional fails the caller's comparison instead of hanging the
        // test.
        std::optional<Outcome> outcome;
        host.StartRoutine(WordReport::Send(&host, word, type, [&](Outcome o) { outcome = o; }));
        for (int frame = 0; frame < 300 && !outcome; ++frame) {
            clock.Advance(std::chrono::microseconds(16667));
            scene.Step(1.0f / 60);
        }
        return outcome;
    }
    // The writer answers with what make gives; every record is kept.
    void Writes(std::function<Engine::Task<void>()> make)
    {
        // The record is stored before make is asked for its answer, so a refused or unanswered
        // write counts as one record too. The lambda holds its own copy of make because it
        // outlives this call.
        WordReport::Writer() = [this, make](ReportModel model) {
            records.push_back(model);
            return make();
        };
    }

    std::unique_ptr<Platform::Preferences> store = Platform::MemoryPreferences();
    Engine::VirtualClock clock{Engine::WallTime{}};
    Platform::Services services;
    // Declaration order matters: the scene is built on the clock, and host refers to a component
    // reached through the scene.
    Engine::Scene scene{clock};
    Host& host = scene.Root().AddChild("host").AddComponent<Host>();
    std::vector<ReportModel> records;
    std::function<Engine::Task<void>(ReportModel)> saved;
    std::function<void(std::optional<TextNames>, const std::string&, float)> savedToaster;
    std::vector<std::string> toasts;
    // Nothing completes this source, so its task stays pending for good.
    Engine::TaskSource<void> never;
};

TEST_F(WordReportTest, TheRecordCarriesTheFieldsInTheirOrder)
{
    // An ordered_json keeps the keys as they stand in the text; the plain json type would sort
    // them and hide a change of order.
    auto json = nlohmann::ordered_json::parse(WordReport::Record("TAMARIND", ReportType::InvalidWord).ToJson());
    std::vector<std::string> keys;
    for (auto& [key, value] : json.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"Language", "LevelHash", "Word", "Type", "LevelId", "UserId", "Date"}));
    EXPECT_EQ(json["Language"], "EN");
    EXPECT_EQ(json["LevelHash"], "EN_7_c0ffee");
    EXPECT_EQ(json["Word"], "TAMARIND");
    EXPECT_EQ(json["Type"], "InvalidWord");
    EXPECT_TRUE(json["LevelId"].is_number_integer());
    EXPECT_TRUE(json["UserId"].is_string());
    EXPECT_EQ(WordReport::Record("X", ReportType::WordMissing).Type, "WordMissing");
}

TEST_F(WordReportTest, OnlyAConfirmedWriteIsThanked)
{
    struct Case {
        const char* what;
        std::function<Engine::Task<void>()> answer;
        Outcome expected;
        const char* toast;
    };
    // The answers are functions, so a task is made only when the writer is called. The unanswered
    // case fits into Send's limit: 3 s is about 180 of its 300 frames.
    std::vector<Case> cases = {
        {"confirmed", [] { return Engine::CompletedTask(); }, Outcome::Sent, "ingame40"},
        {"refused", [] { return Engine::Task<void>::FromException(std::runtime_error("TooMany")); }, Outcome::Failed,
         "reportNotSentMsg"},
        {"no answer in 3 s", [this] { return never.GetTask(); }, Outcome::Failed, "reportNotSentMsg"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one fixture; without clearing, the second would count two records and
        // two toasts.
        records.clear();
        toasts.clear();
        Writes(c.answer);
        EXPECT_EQ(Send("SALAM", ReportType::WordMissing), c.expected);
        EXPECT_EQ(records.size(), 1u);
        EXPECT_EQ(toasts, std::vector<std::string>{c.toast});
    }
}

TEST_F(WordReportTest, AKnownWordIsThankedUnsentAndAShortSelectionIsNone)
{
    // This writer would confirm anything, so an empty record list means that it was not called,
    // not that a write failed.
    Writes([] { return Engine::CompletedTask(); });
    EXPECT_EQ(Send("TEA", ReportType::WordMissing), Outcome::Known) << "a bonus word of the level";
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(toasts, std::vector<std::string>{"ingame40"});
    // An invalid-word report is of a word the level has: it is sent.
    EXPECT_EQ(Send("TEA", ReportType::InvalidWord), Outcome::Sent);
    EXPECT_EQ(records.size(), 1u);

    records.clear();
    toasts.clear();
    // "ÇƏ" is two letters but four bytes in UTF-8, so a length check on bytes would let it
    // through.
    for (const char* word : {"", "AB", "ÇƏ"})
        for (auto type : {ReportType::WordMissing, ReportType::InvalidWord}) {
            SCOPED_TRACE(word);
            EXPECT_EQ(Send(word, type), Outcome::Empty);
        }
    EXPECT_TRUE(records.empty());
    // The text depends on the report type. The first send is a WordMissing and the last an
    // InvalidWord, so front and back show one of each.
    EXPECT_EQ(toasts.front(), "Please enter a word!");
    EXPECT_EQ(toasts.back(), "Please select a word!");
    EXPECT_FALSE(WordReport::IsEmpty("ÇƏK")) << "three letters of two bytes each count as three";
}

} // namespace
