#pragma once
// ScoreBook: the player's own weekly, monthly and all-time record of one kind
// of score, kept in local storage. Each read names the boards afresh from the
// server clock, so a record of an earlier week or month reads as a new one
// at zero (the stale record stays stored until the next write replaces it),
// and the profile fields are always the player's current ones.

#include "core/records/Score.h"
#include "core/storage/StorageKey.h"
#include "multiplayer/scores/NewScoreAlert.h"
#include "multiplayer/scores/ScoreBoardIds.h"

#include <optional>
#include <string_view>

namespace Tamarind {

class ScoreBook {
public:
    using RecordKey = StorageKey<std::optional<Score>>;

    ScoreBook(RecordKey& allTime, RecordKey& monthly, RecordKey& weekly, std::string_view boardSuffix)
        : allTime(allTime), monthly(monthly), weekly(weekly), boardSuffix(boardSuffix)
    {}

    ScoreBoardIds Ids() const;
    Score Weekly() const;
    Score Monthly() const;
    Score AllTime() const;

    // Adds to all three records and stores them (weekly, monthly, all
    // time); floorAtZero keeps each at 0 or more.
    void Add(int amount, bool floorAtZero);
    // The all-time points only; the periods keep theirs.
    void SetAllTime(int points);
    // The three records as the match record carries them, under a new id.
    NewScoreAlert Alert() const;
    static NewScoreAlert AlertOf(const Score& weekly, const Score& monthly, const Score& allTime);

private:
    Score Read(const RecordKey& key, const std::string& boardId, bool periodic) const;

    RecordKey& allTime;
    RecordKey& monthly;
    RecordKey& weekly;
    std::string_view boardSuffix;
};

} // namespace Tamarind
