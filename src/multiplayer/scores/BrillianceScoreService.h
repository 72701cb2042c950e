#pragma once
// BrillianceScoreService: the brilliance the player earns with every
// finished campaign level (its letter count), kept as a weekly, a monthly
// and an all-time record for the boards of the same names. The records are
// plain storage, so they read and grow without the scene service; the
// service adds the flush.

#include "multiplayer/scores/PeriodScoreService.h"

#include <string>

namespace Tamarind {

class BrillianceScoreService : public PeriodScoreService<BrillianceScoreService> {
public:
    static std::string AlltimeLeaderBoardName() { return Book().Ids().AllTime; }
    static std::string WeeklyLeaderBoardName() { return Book().Ids().Weekly; }
    static std::string MonthlyLeaderBoardName() { return Book().Ids().Monthly; }

    static Score GetWeeklyBrillience() { return Book().Weekly(); }
    static Score GetMonthlyBrillience() { return Book().Monthly(); }
    static Score GetBrillience() { return Book().AllTime(); }
    static int Current() { return GetBrillience().Points; }

    // To all three records, then a flush when one is due.
    static void AddBrilliance(int score);
    // The all-time points, as a restored backup has them; the periods keep theirs.
    static void SetBrillience(int score);

    static ScoreBook& Book();
};

} // namespace Tamarind
