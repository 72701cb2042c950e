#pragma once
// The stored result of the last sign-in. Local storage keeps it whole as JSON
// text; the sign-in feature completes its fields.

#include "core/records/AuthType.h"

#include <nlohmann/json_fwd.hpp>

namespace Tamarind {

struct AuthResult {
    AuthType LoginType = AuthType::Anonymous;

    bool operator==(const AuthResult&) const = default;
};

void to_json(nlohmann::json& json, const AuthResult& value);
// A missing member keeps its default; a member of the wrong kind throws.
void from_json(const nlohmann::json& json, AuthResult& value);

} // namespace Tamarind
