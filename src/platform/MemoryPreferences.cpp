#include "platform/Preferences.h"

#include <mutex>

namespace Tamarind::Platform {
namespace {

// Lives and dies with the process; the same contract as the file store
// otherwise, so tests of storage logic need no disk.
class MemoryStore final : public Preferences {
public:
    bool HasKey(const std::string& key) const override
    {
        std::lock_guard lock(mutex);
        return values.contains(key);
    }
    std::optional<PrefValue> Get(const std::string& key) const override
    {
        std::lock_guard lock(mutex);
        auto it = values.find(key);
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
    void SetInt(const std::string& key, std::int32_t value) override { Put(key, value); }
    void SetFloat(const std::string& key, float value) override { Put(key, value); }
    void SetString(const std::string& key, const std::string& value) override { Put(key, value); }
    void DeleteKey(const std::string& key) override
    {
        std::lock_guard lock(mutex);
        values.erase(key);
    }
    void DeleteAll() override
    {
        std::lock_guard lock(mutex);
        values.clear();
    }
    void Save() override {}
    // Nothing here outlives a kill; a failure puts back what was there.
    void WriteTogether(const std::function<void()>& writes) override
    {
        auto before = All();
        try {
            writes();
        } catch (...) {
            std::lock_guard lock(mutex);
            values = std::move(before);
            throw;
        }
    }
    std::map<std::string, PrefValue> All() const override
    {
        std::lock_guard lock(mutex);
        return values;
    }

private:
    void Put(const std::string& key, PrefValue value)
    {
        std::lock_guard lock(mutex);
        values[key] = std::move(value);
    }
    mutable std::mutex mutex;
    std::map<std::string, PrefValue> values;
};

} // namespace

std::unique_ptr<Preferences> MemoryPreferences() { return std::make_unique<MemoryStore>(); }

} // namespace Tamarind::Platform
