#pragma once
// The names of the score boards of a date: one all-time board and one per
// calendar month and per week, so that every player's board changes at the
// same moment. Weeks start on Monday, but week 1 is the one holding 1 January
// however short it is; the last days of December can fall in week 53 or 54,
// and the days of a week that straddles New Year belong to two boards.

#include "core/time/DateTime.h"

#include <string>
#include <string_view>

namespace Tamarind {

struct ScoreBoardIds {
    std::string AllTime;
    std::string Monthly;
    std::string Weekly;

    bool operator==(const ScoreBoardIds&) const = default;

    // suffix tells the kinds of score apart: "" for brilliance,
    // "_Multiplayer" for match points.
    static ScoreBoardIds For(DateTime date, std::string_view suffix);
    // (day of the year from 0 + weekday of 1 January from Monday) / 7 + 1.
    static int WeekOfYear(DateTime date);
};

inline constexpr std::string_view BrillianceBoardSuffix = "";
inline constexpr std::string_view MultiplayerBoardSuffix = "_Multiplayer";

} // namespace Tamarind
