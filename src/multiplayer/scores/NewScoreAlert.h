#pragma once
// NewScoreAlert: the player's points on the three current match boards, as
// the player's own match record carries them to the server (the game never
// writes a board). LeaderBoardResult: one board as read back, ranked.

#include "core/language/Language.h"
#include "core/records/Score.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Tamarind {

struct NewScoreAlert {
    std::string UserId;
    std::string UserName;
    Tamarind::Language Language = Tamarind::Language::EN;
    // Board id to points: the all-time, weekly and monthly boards, in that order.
    std::vector<std::pair<std::string, int>> Scores;
    std::string AlertId; // a new random GUID per alert

    // JSON with the field names as keys, Scores as an object in its order and
    // the language as its number.
    std::string ToJson() const;
};

struct LeaderBoardResult {
    bool AmIInLeaderBoard = false;
    Score MyScore;
    std::map<int, Score> LeaderBoard; // rank from 1 to row
};

} // namespace Tamarind
