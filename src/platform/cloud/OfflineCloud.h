#pragma once
// The cloud when there is none (--cloud none): every call fails at once with
// CloudError(Unavailable), as a phone without a connection would. Listeners
// get one error event on the main thread. Push keys are still made locally,
// since a client makes them without the server. With the service's fault set
// to "hang", calls never answer instead.

#include "platform/cloud/CloudAuth.h"
#include "platform/cloud/CloudDatabase.h"
#include "platform/cloud/CloudFiles.h"
#include "platform/cloud/PushKeyGenerator.h"

#include <atomic>
#include <memory>

namespace Tamarind::Engine {
class Clock;
}

namespace Tamarind::Platform {

class FaultRegistry;

class OfflineDatabase final : public CloudDatabase {
public:
    OfflineDatabase(const Engine::Clock& clock, const FaultRegistry* faults = nullptr);

    Engine::Task<DataSnapshot> Get(const std::string& path) override;
    Engine::Task<void> Set(const std::string& path, const nlohmann::json& value) override;
    Engine::Task<void> SetRawJson(const std::string& path, const std::string& json) override;
    Engine::Task<void> Remove(const std::string& path) override;
    std::string NewPushKey() override;
    ListenerId ListenValue(const std::string& path, DatabaseListener listener) override;
    ListenerId ListenChildAdded(const std::string& path, DatabaseListener listener) override;
    void RemoveListener(ListenerId id) override;
    void SetPersistenceEnabled(bool enabled) override { persistence = enabled; }
    bool PersistenceEnabled() const { return persistence; }

private:
    template <class T>
    Engine::Task<T> Refuse(const std::string& path) const;
    ListenerId Listen(const std::string& path, DatabaseListener listener);

    const Engine::Clock& clock;
    const FaultRegistry* faults;
    PushKeyGenerator pushKeys;
    // Shared with the posted events, which may run after RemoveListener.
    struct Listeners;
    std::shared_ptr<Listeners> listeners;
    std::atomic<bool> persistence = true;
};

class OfflineAuth final : public CloudAuth {
public:
    explicit OfflineAuth(const FaultRegistry* faults = nullptr) : faults(faults) {}
    Engine::Task<CloudUser> SignInAnonymously() override;
    Engine::Task<CloudUser> SignInWithCredential(const ProviderCredential& credential) override;
    std::optional<CloudUser> CurrentUser() const override { return std::nullopt; }
    void SignOut() override {}
    Engine::Task<void> DeleteUser() override;

private:
    const FaultRegistry* faults;
};

class OfflineFiles final : public CloudFiles {
public:
    explicit OfflineFiles(const FaultRegistry* faults = nullptr) : faults(faults) {}
    Engine::Task<std::vector<std::uint8_t>> Download(const std::string& path, std::size_t maxBytes) override;

private:
    const FaultRegistry* faults;
};

// The message every offline call fails with.
extern const char* const OfflineMessage;

} // namespace Tamarind::Platform
