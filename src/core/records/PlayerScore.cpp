/*
 * Carries the stored multiplayer standing to and from JSON and turns it into a board row. The two
 * JSON functions share their key names, so a field added to one must be added to the other or it
 * is lost on a round trip.
 */
#include "core/records/PlayerScore.h"

#include "core/storage/LSh.h"

#include <nlohmann/json.hpp>

namespace Tamarind {

Score PlayerScore::ToScore() const
{
    // LeaderBoardId and IB keep their defaults, so the row names no board until the caller sets
    // one.
    Score score;
    score.UserName = LSh::UserName();
    score.UserId = LSh::UserId();
    score.Points = GamesWon;
    score.Order = RatingOrder;
    score.AvatarId = AvatarId;
    return score;
}

void to_json(nlohmann::json& json, const PlayerScore& value)
{
    json = nlohmann::json{{"RatingOrder", value.RatingOrder}, {"IsBot", value.IsBot},
                          {"UserName", value.UserName},       {"UserId", value.UserId},
                          {"GamesWon", value.GamesWon},       {"ScoreBoardId", value.ScoreBoardId},
                          {"AvatarId", value.AvatarId},       {"BanReason", static_cast<int>(value.BanReason)}};
}

void from_json(const nlohmann::json& json, PlayerScore& value)
{
    if (!json.is_object()) throw nlohmann::json::type_error::create(302, "PlayerScore must be an object", &json);
    // Filled aside and moved at the end: a field of the wrong type makes value() throw, and the
    // target then stays unchanged.
    PlayerScore read;
    read.RatingOrder = json.value("RatingOrder", 0);
    read.IsBot = json.value("IsBot", false);
    read.UserName = json.value("UserName", std::string());
    read.UserId = json.value("UserId", std::string());
    read.GamesWon = json.value("GamesWon", 0);
    read.ScoreBoardId = json.value("ScoreBoardId", 0);
    read.AvatarId = json.value("AvatarId", 0);
    read.BanReason = static_cast<Tamarind::BanReason>(json.value("BanReason", 0));
    value = std::move(read);
}

} // namespace Tamarind
