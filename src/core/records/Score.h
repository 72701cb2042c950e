#pragma once
// A leaderboard row, and the player's own kept score of one board.
// Local storage keeps it whole as JSON text under its field names, which are
// also the names the boards in the cloud use.

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace Tamarind {

struct Score {
    std::string UserName;
    std::string UserId;
    int Points = 0;
    int Order = 0; // rank, 1 for the top; 0 while none is known
    int AvatarId = 0;
    std::string LeaderBoardId; // the board the points count for
    bool IB = false;           // kept for the boards' format; the game never uses it

    bool operator==(const Score&) const = default;
};

void to_json(nlohmann::json& json, const Score& value);
// Accepts any object (missing fields keep their defaults), so a value written
// by a later version still reads.
void from_json(const nlohmann::json& json, Score& value);

} // namespace Tamarind
