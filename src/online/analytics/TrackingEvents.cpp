// The events of the menus, the quiz, the reports and the developers' tools.
#include "online/analytics/Tracking.h"

#include "core/common/Common.h"
#include "core/economy/Wallet.h"
#include "core/state/AppState.h"
#include "core/storage/LSh.h"
#include "engine/Log.h"
#include "online/analytics/GameplayStats.h"
#include "online/repositories/WordQuizQuestion.h"
#include "platform/Services.h"

#include <nlohmann/json.hpp>

#include <array>

namespace Tamarind::Services {

namespace {
using Table = Tracking::Table;

// Reads LSh::Language() on each call, so an event carries the language stored at the moment it is
// sent. TrackLevelsetDownload and TrackUnmatchedWords do not use this helper: the first reports
// the language it is given, the second AS::Language.
std::string_view StoredLanguage() { return LanguageName(LSh::Language()); }

// Member names of the country codes from Unknown (0) on; Asked is -1.
constexpr std::array<std::string_view, 55> CountryNames = {
    "Unknown", "AR", "AT", "AU", "BE", "BG", "BR", "CA", "CH", "CL", "CO", "CR", "CZ", "DE",
    "DK",      "ES", "FI", "FR", "GB", "GR", "HR", "HU", "ID", "IE", "IT", "LT", "MX", "MY",
    "NL",      "NO", "PE", "PL", "PR", "PT", "RO", "RS", "RU", "SE", "SG", "SI", "SK", "TR",
    "UA",      "US", "EC", "AZ", "CY", "IQ", "IN", "BA", "MD", "DZ", "KZ", "MA", "EG"};

// The enumerator's value is the index into CountryNames, so 3 gives "AU" and 54, the last, gives
// "EG". The table is not alphabetical towards its end: a country added to or moved in Countries
// needs the same place here, and sorting the table would send wrong codes.
std::string_view CountryName(Countries country)
{
    int value = static_cast<int>(country);
    // Tested before the range check, which would otherwise turn -1 into an empty name.
    if (value == -1) return "Asked";
    // A value outside the table, such as 55, gives an empty name instead of a read past the end.
    // It also keeps negative values from the cast below, where they would wrap to a huge index.
    if (value < 0 || value >= static_cast<int>(CountryNames.size())) return "";
    return CountryNames[static_cast<std::size_t>(value)];
}
} // namespace

void Tracking::TrackOneWordChallenge(int levelId, int duration, const std::string& word, int reward)
{
    // A brace list whose entries are all pairs starting with a string becomes a JSON object, and
    // Table keeps the pairs in the order written here. Reordering the lines therefore reorders the
    // parameters that are sent.
    SendAttributionEvent("oneWordChallenge", Table{{"timestamp", Common::Timestamp()},
                                                   {"level", levelId},
                                                   {"duration", duration},
                                                   {"word", word},
                                                   {"goldReward", reward},
                                                   {"language", StoredLanguage()}});
}

// Shares the event name "feedback" with TrackFeedback. The "like" parameter tells the two apart:
// true here and without a text, false there and with one.
void Tracking::TrackRateInAppStore()
{
    SendAttributionEvent("feedback", Table{{"timestamp", Common::Timestamp()}, {"like", true}});
}

void Tracking::TrackFeedback(const std::string& feedbackText)
{
    SendAttributionEvent("feedback",
                         Table{{"timestamp", Common::Timestamp()}, {"feedbackText", feedbackText}, {"like", false}});
}

void Tracking::TrackAppOpenThroughNotification()
{
    SendAttributionEvent("notification_open", Table{{"timestamp", Common::Timestamp()}});
}

// Sends the same two parameters as TrackABTestForceDefault; only the event name separates the two
// cases.
void Tracking::TrackABTest(const std::string& type, int result)
{
    SendAttributionEvent("ABTestTrack", Table{{"type", type}, {"result", result}});
}

void Tracking::TrackTrivia(const WordQuizQuestion& question, int correctCount, int wrongCount, bool correctAnswer,
                           bool userSkipped)
{
    // The key "correctAnswer" holds the question's right answer, while the parameter
    // correctAnswer, whether the player got it right, goes out as "userAnsweredCorrectly". The two
    // counts are sent as the caller passes them.
    SendAttributionEvent("triviaTrack", Table{{"language", StoredLanguage()},
                                              {"question", question.Question},
                                              {"correctAnswer", question.CorrectAnswer},
                                              {"wrongAnswer", question.WrongAnswer},
                                              {"questionNo", question.QuestionNo},
                                              {"userCorrectCount", correctCount},
                                              {"userWrongCount", wrongCount},
                                              {"userAnsweredCorrectly", correctAnswer},
                                              {"usedSkipped", userSkipped}});
}

void Tracking::TrackAdminOpen() { SendAttributionEvent("adminOpen", Table{{"language", StoredLanguage()}}); }

void Tracking::TrackLevelsetDownload(Language lang, const std::string& levelsetName)
{
    // The language is the one of the downloaded level set as the caller names it, which need not
    // be the stored one.
    SendAttributionEvent(
        "levelsetDownload",
        Table{{"timestamp", Common::Timestamp()}, {"language", LanguageName(lang)}, {"levelsetName", levelsetName}});
}

void Tracking::TrackClaimGold()
{
    // Both amounts are read during this call, so whether they include a claim depends on the
    // caller having credited it before.
    SendAttributionEvent("claimGold", Table{{"timestamp", Common::Timestamp()},
                                            {"currentGold", LSh::CurrentGoldAmount()},
                                            {"totalPowerup", Wallet::TotalPowerUpAmount()}});
}

void Tracking::TrackCardDownload(int cardId)
{
    SendAttributionEvent("downloadCardImage", Table{{"timestamp", Common::Timestamp()}, {"cardId", cardId}});
}

void Tracking::TrackUnmatchedWords(int level, const std::string& levelHash)
{
    SendAttributionEvent("unmatchedWords", Table{{"timestamp", Common::Timestamp()},
                                                 {"hash", levelHash},
                                                 {"level", level},
                                                 {"words", GameplayStats::GetUnmatchedWords(true)},
                                                 {"language", LanguageName(AS::Language)}});
}

void Tracking::TrackABTestForceDefault(const std::string& type, int result)
{
    SendAttributionEvent("ABTestTrackForceDefault", Table{{"type", type}, {"result", result}});
}

void Tracking::TrackTopUser()
{
    auto* services = Platform::Services::Current();
    // Without platform services the event is still sent, with an empty device id. The result is a
    // constant 1.
    SendAttributionEvent("topUser", Table{{"result", 1}, {"deviceId", services ? services->DeviceId : ""}});
}

// The caller's table goes out as it is: no timestamp or language is added, so the caller has to
// put in whatever the event needs.
void Tracking::TrackPackSelection(const Table& table) { SendAttributionEvent("levelPackSelection", table); }

void Tracking::TrackGoldGiven(int amount, const std::string& reason)
{
    SendAttributionEvent("goldGiven", Table{{"amount", amount}, {"reason", reason}});
}

void Tracking::TrackRewardedVideoFail(int remainingSpin, const std::string& errorDesc, int errorCode)
{
    // "isHundo" is derived from the spin count rather than passed: 0 remaining spins gives true, 3
    // gives false.
    SendAttributionEvent("rewardedVideoFailedToShow", Table{{"remainingSpin", remainingSpin},
                                                            {"errorDesc", errorDesc},
                                                            {"errorCode", errorCode},
                                                            {"isHundo", remainingSpin == 0}});
}

void Tracking::TrackOfflineBan(bool isBan) { SendAttributionEvent("offlineBan", Table{{"isBanned", isBan}}); }

void Tracking::TrackCountry(Countries country)
{
    // The view points at string literals, so it stays valid for the log line and the table. A
    // country outside the name table is still logged and sent, with an empty name.
    auto name = CountryName(country);
    Engine::Log::Info("Tracked country: {}", name);
    SendAttributionEvent("trackCountry", Table{{"language", StoredLanguage()}, {"country", name}});
}

} // namespace Tamarind::Services
