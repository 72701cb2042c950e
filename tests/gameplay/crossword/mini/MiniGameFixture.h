#pragma once
// The mini game's word lists in a scene: the service, with a word list in a
// resource folder.

#include "../../../TempFolder.h"
#include "core/state/AppState.h"
#include "core/state/RunState.h"
#include "core/storage/LS.h"
#include "core/storage/LocalStorageManager.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/Assets.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "gameplay/crossword/mini/MiniLevelService.h"
#include "platform/Preferences.h"
#include "platform/Services.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace MiniGameTest {

using namespace Tamarind;
using namespace Tamarind::Gameplay;

class MiniGameFixture : public ::testing::Test {
protected:
    static constexpr float Frame = 1.0f / 60;

    MiniGameFixture()
    {
        LocalStorageManager::SetStore(store.get());
        services.Clock = &clock;
        RunState::Reset();
        Platform::Services::Install(&services);
        AS::Language = Language::EN;
        Write("EN", "PLANT\nHOUSE\nGARDEN\nSTREAM\n");
        Engine::Assets::SetRoot(resources.Path);
        listener = Engine::Log::AddListener([this](Engine::LogLevel level, std::string_view text) {
            if (level != Engine::LogLevel::Info) console.emplace_back(text);
        });

        auto& game = scene.Root().AddChild("Game");
        game.Rect().Stretch();
        auto& serviceNode = game.AddChild("Services");
        words = &serviceNode.AddComponent<MiniLevelService>();
        Step();
        words->Load(Language::EN);
    }
    ~MiniGameFixture() override
    {
        Engine::Log::RemoveListener(listener);
        Engine::Assets::SetRoot(".");
        Platform::Services::Install(nullptr);
        LocalStorageManager::SetStore(nullptr);
        RunState::Reset();
    }

    void Write(const std::string& language, std::string_view text)
    {
        const auto path = resources.Path / "MiniLevels" / (language + ".txt");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    void Step()
    {
        clock.Advance(std::chrono::microseconds(16667));
        scene.Step(Frame);
    }
    void Run(float seconds)
    {
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5f); ++frame) Step();
    }

    TempFolder resources;
    std::unique_ptr<Platform::Preferences> store = Platform::MemoryPreferences();
    Engine::VirtualClock clock{Engine::WallTime{}};
    Platform::Services services;
    Engine::Scene scene{clock};
    MiniLevelService* words = nullptr;
    std::vector<std::string> console;
    int listener = 0;
};

} // namespace MiniGameTest
