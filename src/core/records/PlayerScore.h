#pragma once
// The player's multiplayer standing as a match server would hand it over.
// Local storage keeps it whole as JSON text; the game only asks whether one
// is stored (the server clock's foreground refresh runs only then).

#include "core/records/Score.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace Tamarind {

// Why a player was banned from the boards; stored, never acted on.
enum class BanReason : int {
    NoBan = 0,
    InappropriateUserName = 1,
    Reason1 = 2,
    Reason2 = 3,
    Reason3 = 4,
    Reason4 = 5,
    Reason5 = 6,
    Reason6 = 7,
    Reason7 = 8,
    Reason8 = 9,
    Reason9 = 10,
};

struct PlayerScore {
    int RatingOrder = 0;
    bool IsBot = false;
    std::string UserName;
    std::string UserId;
    int GamesWon = 0;
    int ScoreBoardId = 0;
    int AvatarId = 0;
    Tamarind::BanReason BanReason = Tamarind::BanReason::NoBan;

    // A board row for the local player: its id and name from the profile,
    // the games won as points and the rating order as rank.
    Score ToScore() const;

    bool operator==(const PlayerScore&) const = default;
};

void to_json(nlohmann::json& json, const PlayerScore& value);
// Accepts any object, so a value written by a later version still reads.
void from_json(const nlohmann::json& json, PlayerScore& value);

} // namespace Tamarind
