#include "core/records/Score.h"

#include <nlohmann/json.hpp>

namespace Tamarind {

void to_json(nlohmann::json& json, const Score&) { json = nlohmann::json::object(); }

void from_json(const nlohmann::json& json, Score&)
{
    if (!json.is_object()) throw nlohmann::json::type_error::create(302, "Score must be an object", &json);
}

} // namespace Tamarind
