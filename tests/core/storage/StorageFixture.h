#pragma once
// A fresh memory store behind local storage, the run state of a new program
// with English as the application-state language, and the console collected,
// for every storage test.

#include "core/state/AppState.h"
#include "core/state/RunState.h"
#include "core/storage/LocalStorageManager.h"
#include "engine/Log.h"
#include "platform/Preferences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tamarind::Testing {

class StorageFixture : public ::testing::Test {
protected:
    StorageFixture()
    {
        RunState::Reset();
        LocalStorageManager::SetStore(store.get());
        AS::Language = Language::EN;
        logListener = Engine::Log::AddListener([this](Engine::LogLevel level, std::string_view text) {
            if (level == Engine::LogLevel::Error) errors.emplace_back(text);
        });
    }
    ~StorageFixture() override
    {
        Engine::Log::RemoveListener(logListener);
        LocalStorageManager::SetStore(nullptr);
        LocalStorageManager::SetClock(nullptr);
        LocalStorageManager::FlushChanges();
        RunState::Reset();
    }

    // The raw entry, as the store holds it.
    Platform::PrefValue Raw(const std::string& key) const
    {
        auto value = store->Get(key);
        EXPECT_TRUE(value.has_value()) << key << " is not stored";
        return value.value_or(Platform::PrefValue{});
    }

    std::unique_ptr<Platform::Preferences> store = Platform::MemoryPreferences();
    std::vector<std::string> errors;
    int logListener = 0;
};

} // namespace Tamarind::Testing
