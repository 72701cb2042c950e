// The stored form is an outside interface (the backup, the driver and older
// installs read it), so full names and encodings are pinned here exactly.

#include "StorageFixture.h"

#include "core/storage/LS.h"
#include "core/storage/catalogue/GameFlags.h"
#include "core/storage/catalogue/SKe.h"

#include <functional>

using namespace Tamarind;
using Tamarind::Platform::PrefValue;

namespace {

class StoredForm : public Testing::StorageFixture {};

// One row of the table: write makes a single storage call, name is the full entry name it must
// produce, and stored is the exact raw value.
struct Case {
    const char* what;
    std::function<void()> write;
    const char* name;
    // Compared together with its kind, so the int 1, the float 1 and the text "1" all differ.
    PrefValue stored;
};

TEST_F(StoredForm, FullNamesAndEncodings)
{
    // Ticks are tenths of a microsecond from the start of year 1: 739,684 whole days of
    // 864,000,000,000 ticks plus 67,230 seconds of 10,000,000 give the expected
    // 639087648300000000.
    auto when = DateTime::FromFields(2026, 3, 10, 18, 40, 30);
    // A name is the base, then the language, then the level, joined by underscores. The expected
    // names and values are written out by hand, because a change in either means that entries
    // already stored no longer read back.
    const std::vector<Case> cases = {
        {"per-language int", [] { LS::Set(SKe::Level, 12); }, "Level_EN", 12},
        {"per-level key always at level 0", [] { LS::Set(SKe::SinglePlayerProgress, LevelSaveData{}); },
         "SinglePlayerProgress_EN_0",
         std::string(R"({"wordsInLevel":[],"foundLevelWords":[],"foundExtraWords":[],"letterHints":{},)"
                     R"("tileHints":{},"boardData":null})")},
        {"int beside its level list", [] { LS::Set(SKe::ProgressAnimationPlayedFor, 4); },
         "ProgressAnimationPlayedFor_EN", 4},
        {"level list under the shared base name",
         [] {
             // The int and the list share a base name and stay apart only through the level
             // suffix, _EN against _EN_12. The full name is built here because a write through the
             // key itself would go to level 0.
             LS::Set(SKe::ActedProgressItems.KeyByLanguageLevel(Language::EN, 12),
                     std::optional(std::vector{ProgressItemType::Gift, ProgressItemType::WordQuiz}));
         },
         "ProgressAnimationPlayedFor_EN_12", std::string("[2,6]")},
        {"milestone under its raw name", [] { LS::Milestone(Milestone::FirstLanguageSelected); },
         "GameMilestone__FirstLanguageSelected", 1},
        {"event count under its raw name", [] { LS::AddEvent(GameEvent::MultiplayerFirstGamePlay); },
         "GameEvent__MultiplayerFirstGamePlay", 1},
        {"bool true", [] { LS::Set(SKe::IsSoundEnabled, true); }, "IsSoundEnabled", 1},
        {"bool false", [] { LS::Set(SKe::AdminUnlocked, false); }, "AdminUnlocked", 0},
        {"flag", [] { LS::SetFlag(GameFlags::GlobalABTestInitialized, true); }, "GlobalABTestInitialized", 1},
        {"enum as its number", [] { LS::Set(SKe::LevelsetStatus, LevelsetStatus::Unhealty); }, "LevelsetStatus_EN", 3},
        {"negative enum", [] { LS::Set(SKe::UserCountry, Countries::Asked); }, "UserCountry", -1},
        {"long as decimal text", [] { LS::Set<std::int64_t>("Stamp", -9'000'000'000'123LL); }, "Stamp",
         std::string("-9000000000123")},
        {"date as ticks", [&] { LS::Set(SKe::DailyGiftLastGiven, when); }, "DailyGiftLastGiven",
         std::string("639087648300000000")},
        {"smallest date", [] { LS::Set(SKe::LastSpinDate, DateTime::MinValue()); }, "LastSpinDate", std::string("0")},
        {"double narrowed to float", [] { LS::Set<double>("Ratio", 0.1); }, "Ratio", 0.1f},
        {"float", [] { LS::Set(SKe::PiggBankGoldAmount, 12.5f); }, "PiggBankGoldAmount", 12.5f},
        {"text", [] { LS::Set(SKe::UserName, "Ayşe"); }, "UserName", std::string("Ayşe")},
        {"null text", [] { LS::Set<const char*>("Nothing", nullptr); }, "Nothing", std::string()},
        {"record as JSON", [] { LS::Set(SKe::AuthResult, AuthResult{AuthType::Google}); }, "AuthResult",
         std::string(R"({"AccessToken":null,"IsSuccess":false,"LoginType":2,"SocialId":null})")},
        {"none record as empty text", [] { LS::Set(SKe::Brilliance, std::nullopt); }, "Brilliance", std::string()},
        {"language list as numbers",
         [] { LS::Set(SKe::UsedLanguages, std::optional(std::vector{Language::EN, Language::DE})); }, "UsedLanguages",
         std::string("[7,6]")},
        {"stored language", [] { LS::Set(SKe::Language, Language::TR); }, "Language", 29},
    };
    for (const auto& c : cases) {
        // Clearing first makes the size check below count this row's entries alone, so a write
        // that also left a second entry is caught.
        store->DeleteAll();
        c.write();
        EXPECT_EQ(Raw(c.name), c.stored) << c.what;
        EXPECT_EQ(store->All().size(), 1u) << c.what << " wrote more than one entry";
    }
}

TEST_F(StoredForm, LanguageAndLevelPartsFollowTheApplicationState)
{
    // The last flag adds both a language and a level part, though the flag before it is false.
    // With no level given the part is 0, as in P_DE_0.
    auto p = SKUtil::CreateKey<int>("P", 0, false, true);
    EXPECT_EQ(p.Key(), "P_EN_0");
    EXPECT_EQ(p.KeyByLanguageLevel(Language::EN, 12), "P_EN_12");
    EXPECT_EQ(p.KeyByLanguage(Language::DE), "P_DE_0");

    // With both flags off, the language and level passed in are ignored.
    auto plain = SKUtil::CreateKey<int>("Plain", 0, false, false);
    EXPECT_EQ(plain.KeyByLanguageLevel(Language::TR, 9), "Plain");

    // Names are built at the call, not when the key is created, so the existing Level key follows
    // the switch; an explicit language overrides the state.
    AS::Language = Language::DE;
    EXPECT_EQ(SKe::Level.Key(), "Level_DE");
    EXPECT_EQ(SKe::Level.KeyByLanguage(Language::FR), "Level_FR");
    // A language outside the table still names an entry of its own.
    EXPECT_EQ(SKe::Level.KeyByLanguage(static_cast<Language>(200)), "Level_200");
}

// Enum values are stored by number, so inserting a member in the middle would give old entries
// another meaning. Milestones and events put the member's name into the entry name, so there a
// rename would lose the entry.
TEST_F(StoredForm, CountriesKeepTheirNumbers)
{
    EXPECT_EQ(static_cast<int>(Countries::CH), 8);
    EXPECT_EQ(static_cast<int>(Countries::US), 43);
    EXPECT_EQ(static_cast<int>(Countries::EG), 54);
    EXPECT_EQ(static_cast<int>(LevelsetStatus::NotAsked), 5);
    EXPECT_EQ(static_cast<int>(Milestone::WelcomeGiftCompleted), 14);
    EXPECT_EQ(LS::EventKey(GameEvent::FirstExtraWord), "GameEvent__FirstExtraWord");
    EXPECT_EQ(LS::MilestoneKey(Milestone::Hint2TutorialCompleted), "GameMilestone__Hint2TutorialCompleted");
}

} // namespace
