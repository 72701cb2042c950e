#include "core/records/PlayerScore.h"

#include <nlohmann/json.hpp>

namespace Tamarind {

void to_json(nlohmann::json& json, const PlayerScore&) { json = nlohmann::json::object(); }

void from_json(const nlohmann::json& json, PlayerScore&)
{
    if (!json.is_object()) throw nlohmann::json::type_error::create(302, "PlayerScore must be an object", &json);
}

} // namespace Tamarind
