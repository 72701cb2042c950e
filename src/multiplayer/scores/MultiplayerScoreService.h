#pragma once
// MultiplayerScoreService: the player's match points (+1 for a won match,
// -1 for one left), kept like brilliance as a weekly, a monthly and an
// all-time record, never below zero. They reach the server only inside the
// player's match record, as the alert GetAlert() builds.

#include "multiplayer/scores/PeriodScoreService.h"

#include <string>

namespace Tamarind {

class MultiplayerScoreService : public PeriodScoreService<MultiplayerScoreService> {
public:
    static std::string AlltimeLeaderBoardName() { return Book().Ids().AllTime; }
    static std::string WeeklyLeaderBoardName() { return Book().Ids().Weekly; }
    static std::string MonthlyLeaderBoardName() { return Book().Ids().Monthly; }

    static Score GetWeekly() { return Book().Weekly(); }
    static Score GetMonthly() { return Book().Monthly(); }
    static Score GetAllTime() { return Book().AllTime(); }
    static int Current() { return GetAllTime().Points; }

    // To all three records, each floored at 0, then a forced flush.
    static void AddScore(int score);
    static NewScoreAlert GetAlert() { return Book().Alert(); }

    static ScoreBook& Book();
};

} // namespace Tamarind
