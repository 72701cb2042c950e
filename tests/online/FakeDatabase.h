#pragma once
// A small in-memory cloud database for the repository tests: a JSON tree,
// reads and writes by path, the server-timestamp placeholder replaced by a
// set server time, and switches that make every call, or only the reads,
// fail as an unreachable cloud would. No listeners.

#include "platform/cloud/CloudDatabase.h"
#include "platform/cloud/CloudError.h"
#include "platform/cloud/CloudPath.h"

#include <nlohmann/json.hpp>

namespace Tamarind::Testing {

class FakeDatabase final : public Platform::CloudDatabase {
public:
    nlohmann::json tree = nlohmann::json::object();
    bool offline = false;
    bool readsFail = false;
    std::int64_t serverMillis = 0; // what a written placeholder becomes
    int writes = 0;

    Engine::Task<Platform::DataSnapshot> Get(const std::string& path) override
    {
        if (offline || readsFail) return Refuse<Platform::DataSnapshot>();
        auto pointer = Pointer(path);
        if (!tree.contains(pointer)) return Engine::FromResult(Platform::DataSnapshot());
        return Engine::FromResult(Platform::DataSnapshot(path.substr(path.rfind('/') + 1), tree.at(pointer)));
    }
    Engine::Task<void> Set(const std::string& path, const nlohmann::json& value) override
    {
        if (offline) return Refuse<void>();
        ++writes;
        tree[Pointer(path)] = Platform::IsServerTimestamp(value) ? nlohmann::json(serverMillis) : value;
        return Engine::CompletedTask();
    }
    Engine::Task<void> SetRawJson(const std::string& path, const std::string& json) override
    {
        try {
            return Set(path, nlohmann::json::parse(json));
        } catch (const nlohmann::json::exception& e) {
            return Engine::Task<void>::FromException(
                Platform::CloudError(Platform::CloudErrorCode::InvalidArgument, e.what()));
        }
    }
    Engine::Task<void> Remove(const std::string& path) override
    {
        if (offline) return Refuse<void>();
        tree.erase(path); // top-level only; enough here
        return Engine::CompletedTask();
    }
    std::string NewPushKey() override { return "key" + std::to_string(++keys); }
    Platform::ListenerId ListenValue(const std::string&, Platform::DatabaseListener) override { return 0; }
    Platform::ListenerId ListenChildAdded(const std::string&, Platform::DatabaseListener) override { return 0; }
    void RemoveListener(Platform::ListenerId) override {}
    void SetPersistenceEnabled(bool) override {}

private:
    static nlohmann::json::json_pointer Pointer(const std::string& path)
    {
        return nlohmann::json::json_pointer("/" + path);
    }
    template <class T>
    static Engine::Task<T> Refuse()
    {
        return Engine::Task<T>::FromException(Platform::CloudError(Platform::CloudErrorCode::Unavailable, "offline"));
    }
    int keys = 0;
};

} // namespace Tamarind::Testing
