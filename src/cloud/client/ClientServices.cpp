/*
 * Maps database, sign-in and file calls onto JSON requests for a shared CloudClient. A method
 * builds an object with an "op" and its arguments, Ask sends it, and a small lambda turns the
 * answer into the task's value. Get and the writes test their path first; listeners leave that to
 * CloudClient::Listen. The user and session token live in the client, so the sign-in methods
 * update it through SignedIn and SignedOut.
 */
#include "cloud/client/ClientServices.h"

#include "cloud/wire/Base64.h"
#include "platform/cloud/CloudError.h"
#include "platform/cloud/CloudPath.h"

#include <fmt/format.h>

namespace Tamarind::Cloud {

using nlohmann::json;
using Platform::CloudError;
using Platform::CloudErrorCode;

namespace {
// Gives nothing for a good path and an already failed task for a bad one. Callers return that task
// as it is, so no request is sent and the error arrives through the task, not as an exception.
template <class T>
std::optional<Engine::Task<T>> BadPath(const std::string& path)
{
    if (Platform::IsValidPath(path)) return std::nullopt;
    return Engine::Task<T>::FromException(
        CloudError(CloudErrorCode::InvalidArgument, fmt::format("Invalid database path \"{}\".", path)));
}

std::string LastKey(const std::string& path)
{
    auto keys = Platform::SplitPath(path);
    return keys.empty() ? std::string() : keys.back();
}
} // namespace

const char* ProviderName(Platform::AuthProvider provider)
{
    switch (provider) {
    case Platform::AuthProvider::Google: return "google";
    case Platform::AuthProvider::Facebook: return "facebook";
    case Platform::AuthProvider::Apple: return "apple";
    }
    return "unknown";
}

Engine::Task<Platform::DataSnapshot> ClientDatabase::Get(const std::string& path)
{
    if (auto bad = BadPath<Platform::DataSnapshot>(path)) return *bad;
    // The key is worked out now and kept by value, since path is a reference that may be gone when
    // the answer comes. An answer without "value" gives a null snapshot.
    return Ask<Platform::DataSnapshot>(
        *client, {{"op", "get"}, {"path", path}}, CallKind::Read,
        [key = LastKey(path)](const json& a) { return Platform::DataSnapshot(key, a.value("value", json())); });
}

Engine::Task<void> ClientDatabase::Write(const std::string& path, json request)
{
    if (auto bad = BadPath<void>(path)) return *bad;
    return Ask<void>(*client, std::move(request), CallKind::Write, [](const json&) {});
}

Engine::Task<void> ClientDatabase::Set(const std::string& path, const json& value)
{
    return Write(path, {{"op", "set"}, {"path", path}, {"value", value}});
}

Engine::Task<void> ClientDatabase::SetRawJson(const std::string& path, const std::string& text)
{
    return Write(path, {{"op", "set"}, {"path", path}, {"raw", text}});
}

Engine::Task<void> ClientDatabase::Remove(const std::string& path)
{
    return Write(path, {{"op", "remove"}, {"path", path}});
}

Platform::ListenerId ClientDatabase::ListenValue(const std::string& path, Platform::DatabaseListener listener)
{
    return client->Listen(false, path, std::move(listener));
}

Platform::ListenerId ClientDatabase::ListenChildAdded(const std::string& path, Platform::DatabaseListener listener)
{
    return client->Listen(true, path, std::move(listener));
}

Engine::Task<Platform::CloudUser> ClientAuth::SignIn(json request)
{
    auto c = client;
    return Ask<Platform::CloudUser>(*client, std::move(request), CallKind::Auth, [c](const json& a) {
        // The client is updated before the task gets its value, so CurrentUser() already shows
        // this user when the caller goes on. An answer without a uid or token throws, and Ask
        // makes that a failed task.
        c->SignedIn(a);
        auto& u = a.at("user");
        return Platform::CloudUser{u.at("uid").get<std::string>(), u.value("name", ""), u.value("anonymous", true)};
    });
}

Engine::Task<Platform::CloudUser> ClientAuth::SignInAnonymously()
{
    json request = {{"op", "signin"}, {"anonymous", true}};
    if (auto token = client->SessionToken(); !token.empty()) request["token"] = token;
    return SignIn(std::move(request));
}

Engine::Task<Platform::CloudUser> ClientAuth::SignInWithCredential(const Platform::ProviderCredential& credential)
{
    if (credential.Provider == Platform::AuthProvider::Apple)
        return Engine::Task<Platform::CloudUser>::FromException(
            CloudError(CloudErrorCode::InvalidArgument, "Sign-in with Apple is not offered."));
    return SignIn({{"op", "signin"}, {"provider", ProviderName(credential.Provider)}, {"token", credential.Token}});
}

void ClientAuth::SignOut()
{
    // Cleared first, so a reconnection inside Call finds no user to resume. The local sign-out
    // holds whatever the service answers.
    client->SignedOut();
    client->Call({{"op", "signout"}}, CallKind::Auth, [](const json*, std::exception_ptr) {});
}

Engine::Task<void> ClientAuth::DeleteUser()
{
    auto c = client;
    // Unlike in SignOut, the local user goes only once the service has agreed; after an error it
    // stays signed in.
    return Ask<void>(*client, {{"op", "deleteUser"}}, CallKind::Auth, [c](const json&) { c->SignedOut(); });
}

Engine::Task<std::vector<std::uint8_t>> ClientFiles::Download(const std::string& path, std::size_t maxBytes)
{
    using Bytes = std::vector<std::uint8_t>;
    // File paths may hold dots; the service checks them.
    return Ask<Bytes>(*client, {{"op", "download"}, {"path", path}, {"max", maxBytes}}, CallKind::Files,
                      [maxBytes](const json& a) {
                          auto bytes = DecodeBase64(a.value("data", ""));
                          if (!bytes)
                              throw CloudError(CloudErrorCode::Internal, "The cloud sent a file that cannot be read.");
                          // The limit was sent along, but the decoded bytes are tested too: with
                          // maxBytes 1000, 1000 bytes pass and 1001 fail.
                          if (bytes->size() > maxBytes)
                              throw CloudError(CloudErrorCode::TooLarge, "The file is over its size limit.");
                          return std::move(*bytes);
                      });
}

} // namespace Tamarind::Cloud
