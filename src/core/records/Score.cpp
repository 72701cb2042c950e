/*
 * Carries a board row to and from JSON under fixed key names, which stored data depends on.
 * Renaming a key makes older rows read back with that field's default.
 */
#include "core/records/Score.h"

#include <nlohmann/json.hpp>

namespace Tamarind {

void to_json(nlohmann::json& json, const Score& value)
{
    json = nlohmann::json{{"UserName", value.UserName},
                          {"UserId", value.UserId},
                          {"Points", value.Points},
                          {"Order", value.Order},
                          {"AvatarId", value.AvatarId},
                          {"LeaderBoardId", value.LeaderBoardId},
                          {"IB", value.IB}};
}

void from_json(const nlohmann::json& json, Score& value)
{
    // Without this check value() would still throw on a non-object, but with a less telling
    // message.
    if (!json.is_object()) throw nlohmann::json::type_error::create(302, "Score must be an object", &json);
    // A missing key yields its default, while a present key of the wrong type throws; the local
    // copy keeps the target whole in that case.
    Score read;
    read.UserName = json.value("UserName", std::string());
    read.UserId = json.value("UserId", std::string());
    read.Points = json.value("Points", 0);
    read.Order = json.value("Order", 0);
    read.AvatarId = json.value("AvatarId", 0);
    read.LeaderBoardId = json.value("LeaderBoardId", std::string());
    read.IB = json.value("IB", false);
    value = std::move(read);
}

} // namespace Tamarind
