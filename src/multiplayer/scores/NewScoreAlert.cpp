/*
 * Writes the alert with ordered_json, which keeps keys in insertion order where the plain json
 * type would sort them.
 */
#include "multiplayer/scores/NewScoreAlert.h"

#include <nlohmann/json.hpp>

namespace Tamarind {

std::string NewScoreAlert::ToJson() const
{
    nlohmann::ordered_json scores = nlohmann::ordered_json::object();
    // Keyed by board id, so a repeated id would keep its first place and take the later points.
    for (auto& [board, points] : Scores) scores[board] = points;
    nlohmann::ordered_json json = {{"UserId", UserId},
                                   {"UserName", UserName},
                                   {"Language", static_cast<int>(Language)},
                                   {"Scores", std::move(scores)},
                                   {"AlertId", AlertId}};
    return json.dump();
}

} // namespace Tamarind
