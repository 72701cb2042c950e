#include "core/records/LevelSaveData.h"

#include <nlohmann/json.hpp>

namespace Tamarind {

void to_json(nlohmann::json& json, const LevelSaveData&) { json = nlohmann::json::object(); }

void from_json(const nlohmann::json& json, LevelSaveData&)
{
    if (!json.is_object()) throw nlohmann::json::type_error::create(302, "LevelSaveData must be an object", &json);
}

} // namespace Tamarind
