/*
 * Adds brilliance to one static ScoreBook, storing first and then asking for an unforced flush,
 * because the flush reads its points back from the book.
 */
#include "multiplayer/scores/BrillianceScoreService.h"

namespace Tamarind {

ScoreBook& BrillianceScoreService::Book()
{
    static ScoreBook book(SKe::Brilliance, SKe::MonthlyBrilliance, SKe::WeeklyBrilliance, BrillianceBoardSuffix);
    return book;
}

void BrillianceScoreService::AddBrilliance(int score)
{
    Book().Add(score, false);
    FlushIfPresent(false);
}

void BrillianceScoreService::SetBrillience(int score)
{
    Book().SetAllTime(score);
    FlushIfPresent(false);
}

} // namespace Tamarind
