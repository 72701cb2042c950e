#include "core/records/AuthResult.h"

#include <nlohmann/json.hpp>

namespace Tamarind {

void to_json(nlohmann::json& json, const AuthResult& value) { json = nlohmann::json{{"LoginType", value.LoginType}}; }

void from_json(const nlohmann::json& json, AuthResult& value)
{
    if (!json.is_object()) throw nlohmann::json::type_error::create(302, "AuthResult must be an object", &json);
    value.LoginType = json.value("LoginType", value.LoginType);
}

} // namespace Tamarind
