/*
 * Gives each analytics test a fresh world: the constructor points the process-wide store,
 * services, language and ad totals at members of the fixture or at fixed values, and the
 * destructor takes the pointers away again. Time moves only when a test calls Advance or sets the
 * clock, so durations come out exact. A test drives the statistics, then looks at stored keys
 * through Text and Int or at the journal through Events and Lines.
 */
#pragma once
// A game's analytics without a scene: a memory preference store, a virtual
// clock, and the three sinks over one journal in a temporary folder.

#include "../TempFolder.h"
#include "core/state/AppState.h"
#include "core/state/Bootstrap.h"
#include "core/state/RunState.h"
#include "core/storage/LocalStorageManager.h"
#include "engine/Clock.h"
#include "online/ads/AdsTracker.h"
#include "online/analytics/GameplayStats.h"
#include "platform/Preferences.h"
#include "platform/Services.h"
#include "platform/desktop/AnalyticsJournal.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace Tamarind::Tests {

class AnalyticsFixture : public ::testing::Test {
protected:
    TempFolder folder;
    std::unique_ptr<Platform::Preferences> store = Platform::MemoryPreferences();
    // 2026-03-10 18:40:30 UTC.
    Engine::VirtualClock clock{Engine::WallTime{std::chrono::seconds(1773168030)}};
    Platform::Services services;

    AnalyticsFixture()
    {
        LocalStorageManager::SetStore(store.get());
        services.Clock = &clock;
        services.DeviceId = "0123456789abcdef0123456789abcdef";
        services.Analytics = std::make_unique<Platform::AnalyticsJournal>(folder.Path / "analytics.jsonl");
        // The three sinks write through the journal, so it must exist before they are opened;
        // dereferencing the empty pointer would be undefined.
        services.AttributionEvents = Platform::OpenAnalyticsSink("attribution", *services.Analytics);
        services.SocialEvents = Platform::OpenAnalyticsSink("social", *services.Analytics);
        services.CloudEvents = Platform::OpenAnalyticsSink("cloud", *services.Analytics);
        RunState::Reset();
        Platform::Services::Install(&services);
        AS::Language = Language::EN;
        Services::GameplayStats::ForgetWordTracker();
        // Flush empties the counts per kind of ad; its result is dropped. It leaves the two totals
        // alone, so the next line clears those.
        Services::AdsTracker::Flush();
        Services::AdsTracker::AdCount = Services::AdsTracker::TotalEarnedMoney = 0;
    }
    // Runs while the members still live, so no global pointer outlasts the store or the services
    // it points to.
    ~AnalyticsFixture() override
    {
        Platform::Services::Install(nullptr);
        LocalStorageManager::SetStore(nullptr);
        RunState::Reset();
    }

    void Advance(double seconds)
    {
        // The cast truncates to the clock's own tick and keeps fractions of a second, which the
        // rounding tests need.
        clock.Advance(std::chrono::duration_cast<Engine::Duration>(std::chrono::duration<double>(seconds)));
    }
    std::string Text(const std::string& key) { return LocalStorageManager::GetString(key, "<none>"); }
    int Int(const std::string& key) { return LocalStorageManager::GetInt(key, -1); }
    nlohmann::json Events() { return services.Analytics->TakeNew(); }
    // The journal's file, every line in the order of its members.
    std::vector<nlohmann::ordered_json> Lines()
    {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream file(folder.Path / "analytics.jsonl");
        for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }
};

} // namespace Tamarind::Tests
