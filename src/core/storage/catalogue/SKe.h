/*
 * Describes stored values without holding them: a field here carries only what is needed to name
 * an entry in the store and the default a read falls back on. SKUtil::CreateKey builds each key,
 * and the key completes its name at every call from AS::Language and, for the two per-level keys,
 * AS::Level. The application state must therefore be set before such a key is used, or the entry
 * of another language or level is read or overwritten. LocalStorageManager picks the encoding from
 * the key's value type.
 */
#pragma once
// The catalogue of every typed value the game keeps in local storage: one key
// per value with its stored name, type, default and per-language and
// per-level flags. Read and write them through LS.
//
// The keys are built in this order the first time the catalogue is used and
// never replaced, so a listener added to a key stays with the one object
// every caller sees. A key's stored name is its field's name, except that
// ActedProgressItems shares the base name ProgressAnimationPlayedFor: the list
// always carries a level part and the integer never does, so they never meet.
// Defaults of none (an empty optional) read as none until a value is written.

#include "core/records/AuthResult.h"
#include "core/records/LevelSaveData.h"
#include "core/records/MultiplayerGameType.h"
#include "core/records/PlayerScore.h"
#include "core/records/ProgressItemType.h"
#include "core/records/Score.h"
#include "core/storage/LocalStorageManager.h"
#include "core/storage/SKUtil.h"
#include "core/storage/catalogue/Countries.h"
#include "core/storage/catalogue/LevelsetStatus.h"
#include "core/time/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tamarind {

// StorageKey cannot be copied, so CreateKey's result is constructed directly in the field and
// callers must hold a key by reference. Changing a stored name or a value type cuts the key off
// from values already saved, which then read as the default. A new record or list type also needs
// its JSON forms instantiated in SKe.cpp, since this header sees only their declarations.
struct SKe {
    static inline StorageKey<bool> AdminUnlocked = SKUtil::CreateKey<bool>("AdminUnlocked", false, false, false);
    static inline StorageKey<std::int32_t> InstallationVersion =
        SKUtil::CreateKey<std::int32_t>("InstallationVersion", 0, false, false);
    static inline StorageKey<DateTime> InstallationDate =
        SKUtil::CreateKey<DateTime>("InstallationDate", DateTime::MinValue(), false, false);
    static inline StorageKey<std::int32_t> GoldAmount = SKUtil::CreateKey<std::int32_t>("GoldAmount", 0, false, false);
    // Progress is separate for each language: with EN current the entry is Level_EN, and a
    // language without an entry starts at 1. Writing this key does not change AS::Level, from
    // which per-level names are built.
    static inline StorageKey<std::int32_t> Level = SKUtil::CreateKey<std::int32_t>("Level", 1, true, false);
    static inline StorageKey<std::string> FoundPositions =
        SKUtil::CreateKey<std::string>("FoundPositions", "", true, false);
    static inline StorageKey<std::string> FoundSecretPositions =
        SKUtil::CreateKey<std::string>("FoundSecretPositions", "", true, false);
    static inline StorageKey<std::string> FoundBonusWords =
        SKUtil::CreateKey<std::string>("FoundBonusWords", "", true, false);
    // Not per language, because its name would then depend on the very value being looked up. The
    // field hides the enum's name inside this struct, hence the Tamarind:: prefix here and in
    // UsedLanguages.
    static inline StorageKey<Tamarind::Language> Language =
        SKUtil::CreateKey<Tamarind::Language>("Language", Tamarind::Language::EN, false, false);
    // None is written as the empty text, and an empty text reads as the default. Only a default of
    // none lets a written none read back as none.
    static inline StorageKey<std::optional<Tamarind::AuthResult>> AuthResult =
        SKUtil::CreateKey<std::optional<Tamarind::AuthResult>>("AuthResult", std::nullopt, false, false);
    // When SetObject is called with saveToMemory, a present score also goes to RecordScore;
    // writing none clears the entry but records nothing.
    static inline StorageKey<std::optional<Score>> Brilliance =
        SKUtil::CreateKey<std::optional<Score>>("Brilliance", std::nullopt, false, false);
    // The week is not part of the name, so the same entry carries over into the next week until it
    // is overwritten.
    static inline StorageKey<std::optional<Score>> WeeklyBrilliance =
        SKUtil::CreateKey<std::optional<Score>>("WeeklyBrilliance", std::nullopt, false, false);
    static inline StorageKey<std::optional<Score>> MonthlyBrilliance =
        SKUtil::CreateKey<std::optional<Score>>("MonthlyBrilliance", std::nullopt, false, false);
    static inline StorageKey<std::optional<Score>> MultiplayerScoreN =
        SKUtil::CreateKey<std::optional<Score>>("MultiplayerScoreN", std::nullopt, false, false);
    static inline StorageKey<std::optional<Score>> MultiplayerScoreNWeekly =
        SKUtil::CreateKey<std::optional<Score>>("MultiplayerScoreNWeekly", std::nullopt, false, false);
    static inline StorageKey<std::optional<Score>> MultiplayerScoreNMonthly =
        SKUtil::CreateKey<std::optional<Score>>("MultiplayerScoreNMonthly", std::nullopt, false, false);
    // A missing entry counts as one hint. Using it up must store 0, because deleting the entry
    // would make it read as 1 again.
    static inline StorageKey<std::int32_t> HintAmount = SKUtil::CreateKey<std::int32_t>("HintAmount", 1, false, false);
    static inline StorageKey<std::int32_t> TargetedHintAmount =
        SKUtil::CreateKey<std::int32_t>("TargetedHintAmount", 1, false, false);
    static inline StorageKey<std::int32_t> WandAmount = SKUtil::CreateKey<std::int32_t>("WandAmount", 1, false, false);
    static inline StorageKey<bool> IsSoundEnabled = SKUtil::CreateKey<bool>("IsSoundEnabled", true, false, false);
    static inline StorageKey<bool> IsMusicEnabled = SKUtil::CreateKey<bool>("IsMusicEnabled", true, false, false);
    static inline StorageKey<bool> IsNotificationsEnabled =
        SKUtil::CreateKey<bool>("IsNotificationsEnabled", true, false, false);
    // "Player" stands in only for a missing or unreadable entry; a stored empty name reads back as
    // empty.
    static inline StorageKey<std::string> UserName = SKUtil::CreateKey<std::string>("UserName", "Player", false, false);
    static inline StorageKey<std::int32_t> AvatarId = SKUtil::CreateKey<std::int32_t>("AvatarId", -1, false, false);
    // Unlike the MultiplayerScoreN keys this one is per language and holds a PlayerScore, which
    // SetObject does not pass to RecordScore.
    static inline StorageKey<std::optional<PlayerScore>> MultiplayerScore =
        SKUtil::CreateKey<std::optional<PlayerScore>>("MultiplayerScore", std::nullopt, true, false);
    static inline StorageKey<std::string> OpponentPasscode =
        SKUtil::CreateKey<std::string>("OpponentPasscode", "", false, false);
    static inline StorageKey<Tamarind::MultiplayerGameType> MultiplayerGameType =
        SKUtil::CreateKey<Tamarind::MultiplayerGameType>("MultiplayerGameType", Tamarind::MultiplayerGameType::OneVOne,
                                                         false, false);
    static inline StorageKey<bool> AmIHostingMultiplayerGame =
        SKUtil::CreateKey<bool>("AmIHostingMultiplayerGame", false, false, false);
    static inline StorageKey<std::string> MultiplayerGameId =
        SKUtil::CreateKey<std::string>("MultiplayerGameId", "", false, false);
    static inline StorageKey<std::int32_t> ScoresGainedFromLastGame =
        SKUtil::CreateKey<std::int32_t>("ScoresGainedFromLastGame", 0, false, false);
    // Reads accept only an entry stored as a float, so an integer written under this name by other
    // means would read as 0.
    static inline StorageKey<float> PiggBankGoldAmount =
        SKUtil::CreateKey<float>("PiggBankGoldAmount", 0.0f, false, false);
    static inline StorageKey<std::int32_t> LuckyWheelSpinCount =
        SKUtil::CreateKey<std::int32_t>("LuckyWheelSpinCount", 0, false, false);
    static inline StorageKey<DateTime> LastSpinDate =
        SKUtil::CreateKey<DateTime>("LastSpinDate", DateTime::MinValue(), false, false);
    static inline StorageKey<DateTime> SpinnerRenewalTime =
        SKUtil::CreateKey<DateTime>("SpinnerRenewalTime", DateTime::MinValue(), false, false);
    // The default is NotAsked (5), not the enum's zero NotExists, so a language without an entry
    // can be told from one whose levelset was found absent.
    static inline StorageKey<Tamarind::LevelsetStatus> LevelsetStatus =
        SKUtil::CreateKey<Tamarind::LevelsetStatus>("LevelsetStatus", Tamarind::LevelsetStatus::NotAsked, true, false);
    static inline StorageKey<std::string> LevelsetName =
        SKUtil::CreateKey<std::string>("LevelsetName", "", true, false);
    static inline StorageKey<std::int32_t> LevelsetCount =
        SKUtil::CreateKey<std::int32_t>("LevelsetCount", 0, true, false);
    static inline StorageKey<float> UserOfflineTime = SKUtil::CreateKey<float>("UserOfflineTime", 0.0f, false, false);
    static inline StorageKey<std::int32_t> AllowedOfflineTime =
        SKUtil::CreateKey<std::int32_t>("AllowedOfflineTime", 14400, false, false);
    static inline StorageKey<std::int32_t> OfflineBan = SKUtil::CreateKey<std::int32_t>("OfflineBan", 0, false, false);
    static inline StorageKey<std::optional<std::vector<Tamarind::Language>>> UsedLanguages =
        SKUtil::CreateKey<std::optional<std::vector<Tamarind::Language>>>("UsedLanguages", std::nullopt, false, false);
    static inline StorageKey<DateTime> LuckyWheelShowTime =
        SKUtil::CreateKey<DateTime>("LuckyWheelShowTime", DateTime::MinValue(), false, false);
    // The default of -1 keeps a missing entry distinct from a stored 0.
    static inline StorageKey<std::int32_t> CacheBoxMaxGold =
        SKUtil::CreateKey<std::int32_t>("CacheBoxMaxGold", -1, false, false);
    static inline StorageKey<std::int32_t> ProgressAnimationPlayedFor =
        SKUtil::CreateKey<std::int32_t>("ProgressAnimationPlayedFor", 0, true, false);
    static inline StorageKey<std::int32_t> MaxWheelLetter =
        SKUtil::CreateKey<std::int32_t>("MaxWheelLetter", 3, true, false);
    static inline StorageKey<std::int32_t> LastGivenMiniIdx5 =
        SKUtil::CreateKey<std::int32_t>("LastGivenMiniIdx5", 0, true, false);
    static inline StorageKey<std::int32_t> LastGivenMiniIdx6 =
        SKUtil::CreateKey<std::int32_t>("LastGivenMiniIdx6", 0, true, false);
    // At level 12 in EN this is ProgressAnimationPlayedFor_EN_12, while the integer key is
    // ProgressAnimationPlayedFor_EN. Dropping the level flag would make both use one entry, each
    // overwriting the other's type.
    static inline StorageKey<std::optional<std::vector<ProgressItemType>>> ActedProgressItems =
        SKUtil::CreateKey<std::optional<std::vector<ProgressItemType>>>("ProgressAnimationPlayedFor", std::nullopt,
                                                                        true, true);
    // Stored as JSON text, so the "|" list methods must not be used on this entry: GetList<int>
    // cannot parse "[3,7]" and returns an empty list, and AddToList with 9 would then replace the
    // text with "9".
    static inline StorageKey<std::optional<std::vector<int>>> AnsweredGrammarQuestions =
        SKUtil::CreateKey<std::optional<std::vector<int>>>("AnsweredGrammarQuestions", std::nullopt, true, false);
    // Each count is an entry of its own with its own durable write, so a stop between two writes
    // can leave the counts out of step.
    static inline StorageKey<std::int32_t> CorrectQuestionCount =
        SKUtil::CreateKey<std::int32_t>("CorrectQuestionCount", 0, true, false);
    static inline StorageKey<std::int32_t> WrongQuestionCount =
        SKUtil::CreateKey<std::int32_t>("WrongQuestionCount", 0, true, false);
    static inline StorageKey<std::int32_t> WordQuizRewardQuestionCount =
        SKUtil::CreateKey<std::int32_t>("WordQuizRewardQuestionCount", 0, true, false);
    // Stored by number, US as 43, so existing codes must keep theirs. A number without a member,
    // such as 55, comes back unchanged and not as Unknown.
    static inline StorageKey<Countries> UserCountry =
        SKUtil::CreateKey<Countries>("UserCountry", Countries::Unknown, false, false);
    static inline StorageKey<DateTime> DailyGiftLastGiven =
        SKUtil::CreateKey<DateTime>("DailyGiftLastGiven", DateTime::MinValue(), false, false);
    // Each level of each language has its own board. Once AS::Level goes from 12 to 13 the key
    // names a new entry and the board of level 12 stays where it was, so clear it before the level
    // changes or through KeyByLanguageLevel.
    static inline StorageKey<std::optional<LevelSaveData>> SinglePlayerProgress =
        SKUtil::CreateKey<std::optional<LevelSaveData>>("SinglePlayerProgress", std::nullopt, true, true);
    static inline StorageKey<std::int32_t> BlocksHintAmount =
        SKUtil::CreateKey<std::int32_t>("BlocksHintAmount", 1, false, false);
    static inline StorageKey<std::int32_t> BlocksHint2Amount =
        SKUtil::CreateKey<std::int32_t>("BlocksHint2Amount", 1, false, false);
    static inline StorageKey<std::int32_t> BlocksShuffleAmount =
        SKUtil::CreateKey<std::int32_t>("BlocksShuffleAmount", 1, false, false);
    // Being a float, it counts exactly only up to 16777216; adding 1 there leaves it unchanged.
    static inline StorageKey<float> AdCount = SKUtil::CreateKey<float>("AdCount", 0.0f, false, false);
    static inline StorageKey<float> TotalEarnedMoney = SKUtil::CreateKey<float>("TotalEarnedMoney", 0.0f, false, false);
};

// Written field by field in the stored order (SKe.cpp).
template <>
std::string ToJsonText<std::optional<LevelSaveData>>(const std::optional<LevelSaveData>& value);

} // namespace Tamarind
