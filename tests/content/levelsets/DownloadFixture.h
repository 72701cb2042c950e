/*
 * Installs the services, store and app state that download code reaches through globals, and takes
 * them down again after each test. Tests fill the cloud through the raw database and files
 * pointers, then drive everything with Step or Run. Nothing advances between those calls on the
 * scene's side, so a test decides how many frames a download gets.
 */
#pragma once
// A scene with the workers and the download services over ThreadedCloud, on
// a virtual clock: each frame lets the workers and the cloud's answer thread
// finish what is due, as the game's frame loop does.

#include "../../TempFolder.h"
#include "ThreadedCloud.h"
#include "core/state/AppState.h"
#include "core/state/RunState.h"
#include "core/storage/LocalStorageManager.h"
#include "core/workers/Worker.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "platform/DataDir.h"
#include "platform/Preferences.h"
#include "platform/Services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tamarind::Testing {

class DownloadFixture : public ::testing::Test {
protected:
    TempFolder folder;
    // Declared before the services, which own the two cloud doubles that refer to it, so it is
    // destroyed after them.
    AnswerThread answers;
    ThreadedDatabase* database = nullptr;
    ThreadedFiles* files = nullptr;
    Platform::Services services;
    std::unique_ptr<Platform::Preferences> store = Platform::MemoryPreferences();
    Engine::VirtualClock clock{Engine::WallTime{}};
    Engine::Scene scene{clock};
    Engine::Node& node = scene.Root().AddChild("services");
    std::vector<std::string> errors;
    // Collects error lines for the tests. It captures this, so the destructor has to remove it
    // before the members go.
    int listener = Engine::Log::AddListener([this](Engine::LogLevel level, std::string_view text) {
        if (level == Engine::LogLevel::Error) errors.emplace_back(text);
    });

    DownloadFixture()
    {
        Engine::MainThread::Bind();
        services.Clock = &clock;
        services.Data = std::make_unique<Platform::DataDir>(folder.Path);
        auto db = std::make_unique<ThreadedDatabase>(answers);
        // The raw pointer is taken before the move, which leaves db empty.
        database = db.get();
        services.Database = std::move(db);
        auto fs = std::make_unique<ThreadedFiles>(answers);
        files = fs.get();
        services.Files = std::move(fs);
        Platform::Services::Install(&services);
        RunState::Reset();
        LocalStorageManager::SetStore(store.get());
        AS::Language = Language::EN;
        AS::HasGameLoaded = true;
        AS::IsCloudReady = true;
        node.AddComponent<Worker>();
    }
    ~DownloadFixture() override
    {
        // Stopping the pool and draining the answers comes first, so that no answer still runs
        // while the services and the store are being taken away.
        if (auto* worker = Worker::Find()) worker->Pool().RequestStop();
        answers.WaitIdle();
        Engine::Log::RemoveListener(listener);
        LocalStorageManager::SetStore(nullptr);
        Platform::Services::Install(nullptr);
        RunState::Reset();
    }

    void Step()
    {
        clock.Advance(std::chrono::microseconds(16667));
        // The order matters: workers settle first because their reads queue answers, the answers
        // drain next, and the scene then steps with those results in.
        if (auto* worker = Worker::Find()) worker->Pool().WaitUntilSettled(std::chrono::milliseconds(500));
        answers.WaitIdle();
        scene.Step(1.0f / 60);
    }
    void Run(float seconds)
    {
        // Adding 0.5 rounds to the nearest frame: 1.5 seconds make 90 frames and 2.5 seconds 150.
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) Step();
    }
    std::filesystem::path DataPath(const std::string& relative) const { return folder.Path / relative; }
};

} // namespace Tamarind::Testing
