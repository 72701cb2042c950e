#pragma once
// Tracking: every analytics event the game sends, built in one place so that
// callers only name the event and pass what they know. Tables go to the
// attribution service with their parameters in the order they are added;
// level milestones go to the social network's app events and, by name, to
// the cloud's analytics; the ad-revenue estimate goes to the social network
// as a purchase.
//
// The game-start, game-closed and completion events of both boards also keep
// the gameplay statistics behind them (GameplayStats). Their builders never
// throw: an error is logged and the event is not sent. Main thread only.

#include "core/language/Language.h"
#include "core/storage/catalogue/Countries.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace Tamarind {
class LevelInformation;
struct WordQuizQuestion;
} // namespace Tamarind

namespace Tamarind::Services {

class Tracking {
public:
    using Table = nlohmann::ordered_json;

    // Levels whose completion is a milestone of its own.
    static bool IsMilestoneLevel(int level);
    static constexpr const char* RevenueCurrency = "USD";

    // Crossword board (match and mini game): "gameStartMP" in a match.
    static void TrackGameStart(const LevelInformation& level);
    // Blocks board, at level start and on return from the background.
    static void TrackGameStart(int levelId, const std::string& levelHash, Language language);
    static void TrackGameClosed(const LevelInformation& level);
    // Blocks board, going to the background during an unfinished level.
    static void TrackGameClosed(int levelId, const std::string& levelHash, Language language);
    static void TrackPuzzleCompleted(const LevelInformation& level);
    // Blocks board, on the level's last word.
    static void TrackPuzzleCompleted(int levelId, const std::string& levelHash, Language language);

    static void TrackLevelReach(const LevelInformation& level);
    static void TrackLevelReach(int levelId, Language language);
    static void TrackEarnedMoney(int levelId, Language language);

    static void TrackOneWordChallenge(int levelId, int duration, const std::string& word, int reward);
    static void TrackRateInAppStore();
    static void TrackFeedback(const std::string& feedbackText);
    static void TrackAppOpenThroughNotification();
    static void TrackABTest(const std::string& type, int result);
    static void TrackTrivia(const WordQuizQuestion& question, int correctCount, int wrongCount, bool correctAnswer,
                            bool userSkipped);
    static void TrackAdminOpen();
    static void TrackLevelsetDownload(Language lang, const std::string& levelsetName);

    // Offered for the developers; nothing in the game sends them.
    static void TrackClaimGold();
    static void TrackCardDownload(int cardId);
    static void TrackUnmatchedWords(int level, const std::string& levelHash);
    static void TrackABTestForceDefault(const std::string& type, int result);
    static void TrackTopUser();
    static void TrackPackSelection(const Table& table);
    static void TrackGoldGiven(int amount, const std::string& reason);
    static void TrackRewardedVideoFail(int remainingSpin, const std::string& errorDesc, int errorCode);
    static void TrackOfflineBan(bool isBan);
    static void TrackCountry(Countries country);

    // One table under one name to the attribution service.
    static void SendAttributionEvent(std::string_view name, const Table& table);
};

} // namespace Tamarind::Services
