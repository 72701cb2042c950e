/*
 * Adapts a shared CloudClient to three platform interfaces. The classes hold nothing but a pointer
 * to it, so users, listeners and waiting calls live in the client and are the same for adapters
 * made over the same one. Requests go through Ask, which joins the client's callback to a task;
 * listeners, push keys and the current user are passed straight to the client.
 */
#pragma once
// The platform's CloudDatabase, CloudAuth and CloudFiles over one
// CloudClient: each call a request of the protocol, each result a Task.

#include "cloud/client/CloudClient.h"
#include "platform/cloud/CloudFiles.h"

#include <memory>

namespace Tamarind::Cloud {

class ClientDatabase final : public Platform::CloudDatabase {
public:
    explicit ClientDatabase(std::shared_ptr<CloudClient> client) : client(std::move(client)) {}
    Engine::Task<Platform::DataSnapshot> Get(const std::string& path) override;
    Engine::Task<void> Set(const std::string& path, const nlohmann::json& value) override;
    Engine::Task<void> SetRawJson(const std::string& path, const std::string& json) override;
    Engine::Task<void> Remove(const std::string& path) override;
    std::string NewPushKey() override { return client->NewPushKey(); }
    Platform::ListenerId ListenValue(const std::string& path, Platform::DatabaseListener listener) override;
    Platform::ListenerId ListenChildAdded(const std::string& path, Platform::DatabaseListener listener) override;
    void RemoveListener(Platform::ListenerId id) override { client->Unlisten(id); }
    void SetPersistenceEnabled(bool enabled) override { client->SetPersistence(enabled); }

private:
    // Set, SetRawJson and Remove end here. CallKind::Write is what lets the client keep a request
    // through a lost connection when persistence is on.
    Engine::Task<void> Write(const std::string& path, nlohmann::json request);
    std::shared_ptr<CloudClient> client;
};

class ClientAuth final : public Platform::CloudAuth {
public:
    explicit ClientAuth(std::shared_ptr<CloudClient> client) : client(std::move(client)) {}
    Engine::Task<Platform::CloudUser> SignInAnonymously() override;
    Engine::Task<Platform::CloudUser> SignInWithCredential(const Platform::ProviderCredential& credential) override;
    std::optional<Platform::CloudUser> CurrentUser() const override { return client->User(); }
    void SignOut() override;
    Engine::Task<void> DeleteUser() override;
    bool LostStoredUser() const override { return client->LostStoredUser(); }

private:
    Engine::Task<Platform::CloudUser> SignIn(nlohmann::json request);
    std::shared_ptr<CloudClient> client;
};

class ClientFiles final : public Platform::CloudFiles {
public:
    explicit ClientFiles(std::shared_ptr<CloudClient> client) : client(std::move(client)) {}
    Engine::Task<std::vector<std::uint8_t>> Download(const std::string& path, std::size_t maxBytes) override;

private:
    std::shared_ptr<CloudClient> client;
};

// A request whose answer convert() turns into the task's value.
template <class T, class Convert>
Engine::Task<T> Ask(CloudClient& client, nlohmann::json request, CallKind kind, Convert convert)
{
    Engine::TaskSource<T> source;
    client.Call(std::move(request), kind,
                [source, convert](const nlohmann::json* answer, std::exception_ptr error) mutable {
                    // answer is null when error is set, so this must return before convert is
                    // reached.
                    if (error) {
                        source.SetError(error);
                        return;
                    }
                    // An answer may lack what convert reads. The exception must become the task's
                    // error; otherwise it would escape into the client's message handling and
                    // leave the task unfinished.
                    try {
                        // A void task has no value to pass on, but convert still runs for its
                        // effect, as in DeleteUser.
                        if constexpr (std::is_void_v<T>) {
                            convert(*answer);
                            source.SetResult();
                        } else {
                            source.SetResult(convert(*answer));
                        }
                    } catch (...) {
                        source.SetError(std::current_exception());
                    }
                });
    // Call may run the callback before it returns, for instance when the cloud is off, so the task
    // can already be finished here.
    return source.GetTask();
}

const char* ProviderName(Platform::AuthProvider provider);

} // namespace Tamarind::Cloud
