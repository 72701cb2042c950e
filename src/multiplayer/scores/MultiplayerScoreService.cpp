/*
 * Books match points in one static ScoreBook, floored at zero, and then forces a flush, which
 * reads the updated records from the book.
 */
#include "multiplayer/scores/MultiplayerScoreService.h"

namespace Tamarind {

ScoreBook& MultiplayerScoreService::Book()
{
    static ScoreBook book(SKe::MultiplayerScoreN, SKe::MultiplayerScoreNMonthly, SKe::MultiplayerScoreNWeekly,
                          MultiplayerBoardSuffix);
    return book;
}

void MultiplayerScoreService::AddScore(int score)
{
    Book().Add(score, true);
    FlushIfPresent(true);
}

} // namespace Tamarind
