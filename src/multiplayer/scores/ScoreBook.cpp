/*
 * Keeps three stored records in step with the boards of the current date. Reads go through Read,
 * which decides whether a stored record still counts and fills in the current profile; changes
 * start from such a read and store the result. Reading alone never writes, so a new period reaches
 * storage with the first Add.
 */
#include "multiplayer/scores/ScoreBook.h"

#include "core/storage/LS.h"
#include "core/storage/LSh.h"
#include "core/storage/catalogue/SKe.h"
#include "multiplayer/scores/ServerTimeService.h"
#include "online/repositories/Guid.h"

#include <algorithm>

namespace Tamarind {

ScoreBoardIds ScoreBook::Ids() const { return ScoreBoardIds::For(ServerTimeService::Now(), boardSuffix); }

Score ScoreBook::Read(const RecordKey& key, const std::string& boardId, bool periodic) const
{
    auto stored = LS::Get(key);
    // A periodic record counts only under its own board: one stored for "2024_19_Weekly" is passed
    // over once the id is "2024_20_Weekly". The all-time record is taken whatever board id it
    // carries.
    if (!stored || (periodic && stored->LeaderBoardId != boardId)) {
        Score fresh;
        fresh.UserName = LSh::UserName();
        fresh.UserId = LSh::UserId();
        fresh.AvatarId = LS::Get(SKe::AvatarId);
        fresh.LeaderBoardId = boardId;
        return fresh;
    }
    stored->UserId = LSh::UserId();
    stored->UserName = LSh::UserName();
    stored->AvatarId = LS::Get(SKe::AvatarId);
    return *stored;
}

Score ScoreBook::Weekly() const { return Read(weekly, Ids().Weekly, true); }
Score ScoreBook::Monthly() const { return Read(monthly, Ids().Monthly, true); }
Score ScoreBook::AllTime() const { return Read(allTime, Ids().AllTime, false); }

void ScoreBook::Add(int amount, bool floorAtZero)
{
    auto week = Weekly();
    auto month = Monthly();
    auto all = AllTime();
    for (Score* record : {&week, &month, &all}) {
        record->Points += amount;
        // Each record is floored by itself, so they can move by different amounts: with -1, an
        // all-time 5 becomes 4 while a fresh week stays at 0.
        if (floorAtZero) record->Points = std::max(record->Points, 0);
    }
    // Storing the whole record also saves the board id and profile that Read filled in, which is
    // how an outdated period is replaced.
    LS::Set(weekly, std::optional(week));
    LS::Set(monthly, std::optional(month));
    LS::Set(allTime, std::optional(all));
}

void ScoreBook::SetAllTime(int points)
{
    auto all = AllTime();
    all.Points = points;
    LS::Set(allTime, std::optional(all));
}

NewScoreAlert ScoreBook::Alert() const { return AlertOf(Weekly(), Monthly(), AllTime()); }

// Takes the records as arguments, so a flush can send the very ones it has already read. Each
// board id comes from its record and not from a new look at the clock.
NewScoreAlert ScoreBook::AlertOf(const Score& week, const Score& month, const Score& all)
{
    return NewScoreAlert{.UserId = LSh::UserId(),
                         .UserName = LSh::UserName(),
                         .Language = LSh::Language(),
                         .Scores = {{all.LeaderBoardId, all.Points},
                                    {week.LeaderBoardId, week.Points},
                                    {month.LeaderBoardId, month.Points}},
                         .AlertId = Guid::NewGuid()};
}

} // namespace Tamarind
