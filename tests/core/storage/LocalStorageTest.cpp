/*
 * Exercises local storage from the typed LS calls down to the raw entries in a memory store. Tests
 * write through LS or LocalStorageManager and read back, or plant a raw entry and check what the
 * typed read makes of it. The fixture gives each test an empty store and English as the language.
 * Catalogue keys and their listener lists are shared between tests, so a test that connects a
 * listener to one must also disconnect it.
 */
#include "StorageFixture.h"

#include "core/storage/LS.h"
#include "core/storage/catalogue/GameFlags.h"
#include "core/storage/catalogue/SKe.h"

#include <stdexcept>
#include <thread>

using namespace Tamarind;

namespace {

class LocalStorage : public Testing::StorageFixture {};

TEST_F(LocalStorage, FreshInstallReadsEveryDefault)
{
    EXPECT_EQ(LS::Get(SKe::Level), 1);
    EXPECT_EQ(LS::Get(SKe::Language), Language::EN);
    EXPECT_TRUE(LS::Get(SKe::IsSoundEnabled));
    EXPECT_TRUE(LS::Get(SKe::IsMusicEnabled));
    EXPECT_TRUE(LS::Get(SKe::IsNotificationsEnabled));
    for (auto* key : {&SKe::HintAmount, &SKe::TargetedHintAmount, &SKe::WandAmount, &SKe::BlocksHintAmount,
                      &SKe::BlocksHint2Amount, &SKe::BlocksShuffleAmount})
        EXPECT_EQ(LS::Get(*key), 1) << key->Name();
    EXPECT_EQ(LS::Get(SKe::AvatarId), -1);
    EXPECT_EQ(LS::Get(SKe::CacheBoxMaxGold), -1);
    EXPECT_EQ(LS::Get(SKe::AllowedOfflineTime), 14400);
    EXPECT_EQ(LS::Get(SKe::MaxWheelLetter), 3);
    EXPECT_EQ(LS::Get(SKe::LevelsetStatus), LevelsetStatus::NotAsked);
    EXPECT_EQ(LS::Get(SKe::MultiplayerGameType), MultiplayerGameType::OneVOne);
    EXPECT_EQ(LS::Get(SKe::UserCountry), Countries::Unknown);
    EXPECT_EQ(LS::Get(SKe::UserName), "Player");
    EXPECT_EQ(LS::Get(SKe::PiggBankGoldAmount), 0.0f);
    for (auto* key : {&SKe::InstallationDate, &SKe::LastSpinDate, &SKe::SpinnerRenewalTime, &SKe::LuckyWheelShowTime,
                      &SKe::DailyGiftLastGiven})
        EXPECT_EQ(LS::Get(*key), DateTime::MinValue()) << key->Name();
    // These keys hold optionals whose default is none, so a fresh install can be told apart from a
    // stored default-built record.
    EXPECT_FALSE(LS::Get(SKe::AuthResult));
    EXPECT_FALSE(LS::Get(SKe::Brilliance));
    EXPECT_FALSE(LS::Get(SKe::MultiplayerScore));
    EXPECT_FALSE(LS::Get(SKe::UsedLanguages));
    EXPECT_FALSE(LS::Get(SKe::AnsweredGrammarQuestions));
    EXPECT_FALSE(LS::Get(SKe::SinglePlayerProgress));
    EXPECT_FALSE(LS::HasFlag(GameFlags::LanguageABTestInitialized));
    // Reads must not store the defaults they return; otherwise a later change of a default would
    // not reach installs that had merely read the key.
    EXPECT_TRUE(store->All().empty()) << "reading wrote something";
}

// The entry name takes its language part from AS::Language at the moment of the call. 40 goes to
// Level_EN and 7 to Level_DE, so neither write disturbs the other, and GetByLanguage reaches the
// German one without switching.
TEST_F(LocalStorage, PerLanguageValuesAreIndependent)
{
    LS::Set(SKe::Level, 40);
    AS::Language = Language::DE;
    EXPECT_EQ(LS::Get(SKe::Level), 1);
    LS::Set(SKe::Level, 7);
    AS::Language = Language::EN;
    EXPECT_EQ(LS::Get(SKe::Level), 40);
    EXPECT_EQ(LS::GetByLanguage(SKe::Level, Language::DE), 7);
}

TEST_F(LocalStorage, ValuesReadBackAsWritten)
{
    LS::Set(SKe::InstallationDate, DateTime::MaxValue());
    EXPECT_EQ(LS::Get(SKe::InstallationDate), DateTime::MaxValue());
    LS::Set<std::int64_t>("Big", std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(LS::Get<std::int64_t>("Big", 0), std::numeric_limits<std::int64_t>::min());
    LS::Set<double>("Ratio", 0.1);
    // A double passes through a float slot, so 0.1 returns as 0.1f widened, about 0.10000000149,
    // and not as the 0.1 written.
    EXPECT_EQ(LS::Get<double>("Ratio", 0), static_cast<double>(0.1f));
    LS::Set(SKe::AuthResult, AuthResult{AuthType::Facebook});
    EXPECT_EQ(LS::Get(SKe::AuthResult), AuthResult{AuthType::Facebook});
    LS::Set(SKe::UsedLanguages, std::optional(std::vector{Language::EN, Language::DE}));
    EXPECT_EQ(LS::Get(SKe::UsedLanguages), std::optional(std::vector{Language::EN, Language::DE}));
    LS::Set(SKe::AnsweredGrammarQuestions, std::optional(std::vector{3, 1, 4}));
    EXPECT_EQ(LS::Get(SKe::AnsweredGrammarQuestions), std::optional(std::vector{3, 1, 4}));
    LS::Set(SKe::MultiplayerScoreNWeekly, Score{});
    EXPECT_EQ(LS::Get(SKe::MultiplayerScoreNWeekly), Score{});
    LS::Set(SKe::MultiplayerScore, PlayerScore{});
    EXPECT_EQ(LS::Get(SKe::MultiplayerScore), PlayerScore{});
    LS::Set(SKe::SinglePlayerProgress, LevelSaveData{});
    EXPECT_EQ(LS::Get(SKe::SinglePlayerProgress), LevelSaveData{});
    LS::Set(SKe::SinglePlayerProgress, std::nullopt); // cleared after a finished level
    EXPECT_FALSE(LS::Get(SKe::SinglePlayerProgress));
    LS::Set(SKe::UserCountry, static_cast<Countries>(99)); // no member, still kept as its number
    EXPECT_EQ(LS::Get(SKe::UserCountry), static_cast<Countries>(99));
}

// Whatever a damaged or foreign entry holds, the read gives the key's default
// (only an empty text is a value of its own).
TEST_F(LocalStorage, UnreadableValuesReadAsTheDefault)
{
    // A number in an int slot is readable, so 2 gives false and not the default true; the text
    // below is the wrong kind for a bool and falls back to true.
    store->SetInt("IsSoundEnabled", 2);
    EXPECT_FALSE(LS::Get(SKe::IsSoundEnabled)) << "only 1 is true";
    store->SetString("IsMusicEnabled", "1");
    EXPECT_TRUE(LS::Get(SKe::IsMusicEnabled)) << "wrong slot kind";

    store->SetString("Level_EN", "12");
    EXPECT_EQ(LS::Get(SKe::Level), 1);
    store->SetInt("UserName", 3);
    EXPECT_EQ(LS::Get(SKe::UserName), "Player");
    store->SetString("UserName", "");
    EXPECT_EQ(LS::Get(SKe::UserName), "");

    // A date is read only if the whole text is a tick count in range. These fail in turn as empty,
    // not a number, trailing letters, leading space, beyond 64 bits, negative, and one tick past
    // the end of year 9999 (3,652,059 days of 864,000,000,000 ticks).
    for (const char* text : {"", "soon", "12abc", " 12", "99999999999999999999", "-1", "3155378976000000000"}) {
        store->SetString("LastSpinDate", text);
        EXPECT_EQ(LS::Get(SKe::LastSpinDate), DateTime::MinValue()) << '"' << text << '"';
    }
    store->SetString("Big", "99999999999999999999");
    EXPECT_EQ(LS::Get<std::int64_t>("Big", 5), 5);

    // Empty, cut off, of the wrong shape, with a name where LoginType is stored as a number, and
    // null: each reads as no record rather than a partly filled one.
    for (const char* text : {"", "{", "[1,2]", R"({"LoginType":"Google"})", "null"}) {
        store->SetString("AuthResult", text);
        EXPECT_FALSE(LS::Get(SKe::AuthResult)) << text;
    }
    store->SetString("AuthResult", R"({"Future":true})");
    EXPECT_EQ(LS::Get(SKe::AuthResult), AuthResult{}) << "a record from a later version still reads";
    store->SetString("UsedLanguages", R"(["EN"])");
    EXPECT_FALSE(LS::Get(SKe::UsedLanguages));

    store->SetInt("Language", 300); // cannot be a language at all
    EXPECT_EQ(LS::Get(SKe::Language), Language::EN);
    store->SetFloat("LevelsetStatus_EN", 2);
    EXPECT_EQ(LS::Get(SKe::LevelsetStatus), LevelsetStatus::NotAsked);
}

// Both writes of 5 reach a and then b, since an unchanged value still notifies; 9 is silent; with
// a gone, 6 gives b6; with both gone, 7 gives nothing. Removing b a second time has no effect.
TEST_F(LocalStorage, ListenersHearEveryWriteInOrderWithTheValuePassed)
{
    std::vector<std::string> heard;
    auto a = LS::RegisterListenerOn(SKe::GoldAmount, [&](int v) { heard.push_back("a" + std::to_string(v)); });
    auto b = LS::RegisterListenerOn(SKe::GoldAmount, [&](int v) {
        heard.push_back("b" + std::to_string(v));
        EXPECT_EQ(LS::Get(SKe::GoldAmount), v) << "listeners run after the value is stored";
    });
    LS::Set(SKe::GoldAmount, 5);
    LS::Set(SKe::GoldAmount, 5);
    LS::Set<std::int32_t>("GoldAmount", 9); // a ready-made name calls no listener
    LS::RemoveListenerOn(SKe::GoldAmount, a);
    LS::Set(SKe::GoldAmount, 6);
    LS::RemoveListenerOn(SKe::GoldAmount, b);
    LS::RemoveListenerOn(SKe::GoldAmount, b);
    LS::Set(SKe::GoldAmount, 7);
    EXPECT_EQ(heard, (std::vector<std::string>{"a5", "b5", "a5", "b5", "b6"}));
    EXPECT_EQ(SKe::GoldAmount.ValueListeners.Count(), 0u);
}

TEST_F(LocalStorage, AThrowingListenerIsLoggedAndTheRestStillRun)
{
    std::vector<int> heard;
    // Scoped connections drop out when the test ends, so the shared key keeps no lambda that
    // refers to the dead local vector.
    auto first = SKe::AvatarId.ValueListeners.ConnectScoped([&](int v) { heard.push_back(v); });
    auto faulty = SKe::AvatarId.ValueListeners.ConnectScoped([](int) { throw std::runtime_error("view is gone"); });
    auto last = SKe::AvatarId.ValueListeners.ConnectScoped([&](int v) { heard.push_back(v * 10); });
    LS::Set(SKe::AvatarId, 3);
    EXPECT_EQ(heard, (std::vector{3, 30}));
    EXPECT_EQ(LS::Get(SKe::AvatarId), 3);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("AvatarId"), std::string::npos);
    EXPECT_NE(errors[0].find("view is gone"), std::string::npos);
}

TEST_F(LocalStorage, ListenersMayChangeTheListWhileTheyRun)
{
    std::vector<std::string> heard;
    ListenerId second = 0;
    auto firstConn = SKe::OfflineBan.ValueListeners.ConnectScoped([&](int) {
        heard.push_back("first");
        SKe::OfflineBan.ValueListeners.Disconnect(second);
        SKe::OfflineBan.ValueListeners.Connect([&](int) { heard.push_back("added"); });
    });
    second = SKe::OfflineBan.ValueListeners.Connect([&](int) { heard.push_back("second"); });
    // This write runs only the first listener: the second is disconnected before its turn, and the
    // one added during the run has to wait for a later write.
    LS::Set(SKe::OfflineBan, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
    firstConn.Reset();
    // Ids are handed out in sequence, so the listener added in the callback has the id after
    // second. It must go, as it refers to the local heard.
    SKe::OfflineBan.ValueListeners.Disconnect(second + 1); // the one added inside
    EXPECT_EQ(SKe::OfflineBan.ValueListeners.Count(), 0u);
}

TEST_F(LocalStorage, ConcurrentRegistrationLosesNone)
{
    auto key = SKUtil::CreateKey<int>("Concurrent", 0, false, false);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) key.ValueListeners.Connect([](int) {});
        });
    // Joining first makes the count final and keeps key alive while the threads use it; 8 threads
    // of 200 connections give 1600.
    for (auto& t : threads) t.join();
    EXPECT_EQ(key.ValueListeners.Count(), 1600u);
}

TEST_F(LocalStorage, MilestonesAreOneWayAndEventsCount)
{
    EXPECT_FALSE(LS::HasMilestoneReached(Milestone::FirstLanguageSelected));
    LS::Milestone(Milestone::FirstLanguageSelected);
    LS::Milestone(Milestone::FirstLanguageSelected);
    EXPECT_TRUE(LS::HasMilestoneReached(Milestone::FirstLanguageSelected));
    EXPECT_FALSE(LS::HasMilestoneReached(Milestone::GameInstalled));

    EXPECT_FALSE(LS::HasEvent(GameEvent::MultiplayerFirstGamePlay));
    for (int i = 0; i < 3; ++i) LS::AddEvent(GameEvent::MultiplayerFirstGamePlay);
    EXPECT_EQ(LS::EventCount(GameEvent::MultiplayerFirstGamePlay), 3);
    EXPECT_TRUE(LS::HasEvent(GameEvent::MultiplayerFirstGamePlay));

    // Plants the largest 32-bit count, 2147483647; one more event must leave it positive, or
    // HasEvent would forget that the event happened.
    store->SetInt(LS::EventKey(GameEvent::TutorialCompleted), std::numeric_limits<std::int32_t>::max());
    LS::AddEvent(GameEvent::TutorialCompleted);
    EXPECT_TRUE(LS::HasEvent(GameEvent::TutorialCompleted)) << "a full count must not wrap to negative";
}

TEST_F(LocalStorage, DailyValuesLapseOnTheNextLocalDay)
{
    // One minute before local midnight, so that advancing two minutes changes the day; a value
    // lapses by calendar date, not after 24 hours.
    Engine::LocalFields evening{.year = 2026, .month = 3, .day = 10, .hour = 23, .minute = 59};
    Engine::VirtualClock clock(Engine::FromLocal(evening));
    LocalStorageManager::SetClock(&clock);

    EXPECT_EQ(LocalStorageManager::GetDaily<int>("Gift", -1), -1) << "never stamped";
    LocalStorageManager::SetDaily<int>("Gift", 5);
    EXPECT_EQ(LocalStorageManager::GetDaily<int>("Gift", -1), 5);
    EXPECT_TRUE(store->HasKey("DAY_OF____Gift"));

    // Now it is 00:01 on 11 March. The read itself deletes the lapsed value, so reading a daily
    // value can change the store.
    clock.Advance(std::chrono::minutes(2));
    EXPECT_EQ(LocalStorageManager::GetDaily<int>("Gift", -1), -1);
    EXPECT_FALSE(store->HasKey("Gift"));

    // Clock set back: a stamp in the future keeps its value.
    LocalStorageManager::SetDaily<int>("Gift", 8);
    // The stamp says 11 March and the clock about 29 January; only a stamp older than today
    // lapses.
    clock.SetWall(Engine::FromLocal(evening) - std::chrono::hours(24 * 40));
    EXPECT_EQ(LocalStorageManager::GetDaily<int>("Gift", -1), 8);
}

TEST_F(LocalStorage, BarSeparatedLists)
{
    EXPECT_TRUE(LocalStorageManager::GetList<int>("Ids").empty());
    LocalStorageManager::SaveList<int>("Ids", {3, -1});
    LocalStorageManager::AddToList<int>("Ids", 20);
    LocalStorageManager::ExtenList<int>("Ids", {0, 7});
    EXPECT_EQ(std::get<std::string>(Raw("Ids")), "3|-1|20|0|7");
    EXPECT_EQ(LocalStorageManager::GetList<int>("Ids"), (std::vector{3, -1, 20, 0, 7}));

    // Empty items survive at both ends, so splitting must not drop the text before the first bar
    // or after the last.
    LocalStorageManager::SaveList<std::string>("Words", {"", "kedi", ""});
    EXPECT_EQ(LocalStorageManager::GetList<std::string>("Words"), (std::vector<std::string>{"", "kedi", ""}));
    LocalStorageManager::SaveList<float>("Weights", {0.1f, 2.5f});
    EXPECT_EQ(LocalStorageManager::GetList<float>("Weights"), (std::vector{0.1f, 2.5f}));

    // One bad item empties the whole list; returning 1 and 2 alone would shift positions
    // unnoticed.
    store->SetString("Ids", "1|x|2");
    EXPECT_TRUE(LocalStorageManager::GetList<int>("Ids").empty());
    store->SetInt("Words", 4);
    EXPECT_TRUE(LocalStorageManager::GetList<std::string>("Words").empty());

    LocalStorageManager::SaveList<int>("Ids", {});
    EXPECT_FALSE(store->HasKey("Ids"));
}

// Plain LS writes stay out of the record; the manager's setters add to it when the last argument
// is true. FlushChanges returns the record and empties it, so the next reader starts afresh.
TEST_F(LocalStorage, ChangeRecordFillsOnlyWhenAsked)
{
    LS::Set(SKe::GoldAmount, 10);
    EXPECT_EQ(LocalStorageManager::ChangeTrack(), ChangeTrack{});

    LocalStorageManager::SetInt("GoldAmount", 11, true);
    LocalStorageManager::SetDatetime("LastSpinDate", DateTime::MaxValue(), true);
    LocalStorageManager::SetObject("Brilliance", std::optional(Score{}), true);
    LocalStorageManager::SetObject("AuthResult", std::optional(AuthResult{}), true); // not a score: not recorded
    auto record = LocalStorageManager::FlushChanges();
    EXPECT_EQ(record.Integers, (std::map<std::string, std::int32_t>{{"GoldAmount", 11}}));
    EXPECT_EQ(record.Dates.at("LastSpinDate"), DateTime::MaxValue());
    EXPECT_EQ(record.Scores.size(), 1u);
    EXPECT_TRUE(record.Strings.empty());
    EXPECT_EQ(LocalStorageManager::ChangeTrack(), ChangeTrack{});
}

// Uses TEST because the fixture would install a store. The missing store must show as a
// logic_error and not as a default that looks like a fresh install.
TEST(LocalStorageWithoutStore, SaysSoClearly)
{
    LocalStorageManager::SetStore(nullptr);
    EXPECT_THROW(LS::Get(SKe::Level), std::logic_error);
}

} // namespace
