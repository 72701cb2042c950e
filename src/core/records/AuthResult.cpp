/*
 * Converts a sign-in result to and from JSON, sealing its two token fields on the way out and
 * unsealing them on the way in. Writing turns a token into null or an object with one sealed
 * member. Reading tells the stored forms apart by their JSON type and reports a token it cannot
 * accept as an nlohmann exception.
 */
#include "core/records/AuthResult.h"

#include "engine/Log.h"
#include "platform/SecretBox.h"

#include <nlohmann/json.hpp>

namespace Tamarind {

namespace {
// A sealed token is an object, so it can never be mistaken for a token
// kept in the clear, which is a plain text.
constexpr const char* SealedMember = "sealed";

nlohmann::json SealedToken(const std::optional<std::string>& token)
{
    // An absent token becomes null, which keeps it distinct from an empty one, sealed like other
    // text.
    if (!token) return nullptr;
    return {{SealedMember, Platform::SecretBox::ForDataFolder().Seal(*token)}};
}

std::optional<std::string> OpenedToken(const nlohmann::json& json, const char* member)
{
    auto it = json.find(member);
    if (it == json.end() || it->is_null()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    if (!it->is_object() || !it->contains(SealedMember) || !(*it)[SealedMember].is_string())
        throw nlohmann::json::type_error::create(302, "a sign-in token must be a text or a sealed text", &*it);
    std::optional<std::string> token;
    // A SecretBoxError leaves token empty and so ends in the warning and exception below; other
    // exceptions pass straight through.
    try {
        token = Platform::SecretBox::ForDataFolder().Open((*it)[SealedMember].get<std::string>());
    } catch (const Platform::SecretBoxError&) {}
    if (!token) {
        Engine::Log::Warning("[AuthResult] The stored sign-in result cannot be unsealed; it reads as none.");
        throw nlohmann::json::other_error::create(501, "a sign-in token cannot be unsealed", &*it);
    }
    return token;
}
} // namespace

void to_json(nlohmann::json& json, const AuthResult& value)
{
    json = nlohmann::json{{"LoginType", value.LoginType},
                          {"AccessToken", SealedToken(value.AccessToken)},
                          {"SocialId", SealedToken(value.SocialId)},
                          {"IsSuccess", value.IsSuccess}};
}

void from_json(const nlohmann::json& json, AuthResult& value)
{
    if (!json.is_object()) throw nlohmann::json::type_error::create(302, "AuthResult must be an object", &json);
    // A missing plain member keeps what value already holds, whereas a missing token is reset to
    // nullopt.
    value.LoginType = json.value("LoginType", value.LoginType);
    value.IsSuccess = json.value("IsSuccess", value.IsSuccess);
    value.AccessToken = OpenedToken(json, "AccessToken");
    value.SocialId = OpenedToken(json, "SocialId");
}

} // namespace Tamarind
