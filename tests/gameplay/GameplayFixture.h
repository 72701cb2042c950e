/*
 * Points the process-wide settings (preferences store, platform services, language, asset root,
 * word tables, log listener) at members of one fixture, and puts them back when it ends. The
 * constructor works in a fixed order: globals first, then the data files and their loading, then
 * the scene with its navigation, and the game service last. Tests take a ready board from
 * ThreeWords or lay out their own with Board, describe a level with Level, and move time on with
 * Step. Warnings and errors logged meanwhile gather in a list that a test can check.
 */
#pragma once
// A blocks board in a scene without its views: local storage in memory, a
// small dictionary, navigation with the blocks screen current and two popups
// (the first-word tutorial and another), and the game service, whose signals
// the tests read.

#include "../TempFolder.h"
#include "BoardRows.h"
#include "content/blocks/AllWordsStorage.h"
#include "core/navigation/GamePopupView.h"
#include "core/navigation/GameScreen.h"
#include "core/navigation/UINavigation.h"
#include "core/state/AppState.h"
#include "core/state/RunState.h"
#include "core/storage/LocalStorageManager.h"
#include "engine/Assets.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/audio/AudioDevice.h"
#include "engine/ui/Graphic.h"
#include "gameplay/blocks/WordBlocksGameService.h"
#include "platform/Preferences.h"
#include "platform/Services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace GameplayTest {

using namespace Tamarind;
using namespace Tamarind::Blocks;

// Stand-ins registered under the real views' ids.
class WordBlocksGameView : public UI::GameView<WordBlocksGameView> {};
class GameplayTutorialView2 : public UI::GamePopupView<GameplayTutorialView2> {};
class OtherPopupView : public UI::GamePopupView<OtherPopupView> {};

// Remembers the clips asked for.
class RecordingDevice final : public Engine::AudioDevice {
public:
    // Ids in the order they were asked for, repeats included. Only PlayOneShot adds to it; music
    // calls leave no trace.
    std::vector<std::string> clips;
    void PlayOneShot(int, const std::string& id, float) override { clips.push_back(id); }
    void StopSource(int) override {}
    void PlayMusic(const std::string&, bool) override {}
    void StopMusic() override {}
    bool MusicPlaying() const override { return false; }
};

// CAT along the bottom row, SUN down column 0, DOG up column 3.
inline LevelSaveData ThreeWords()
{
    LevelSaveData save;
    // The last string becomes row 0, so C is at row 0, column 0 and S at row 3. D ends the bottom
    // row and also starts DOG, which climbs to G at row 2, column 3.
    save.boardData = Board({U"S...", U"U..G", U"N..O", U"CATD"});
    return save;
}

inline BlocksLevelData Level(std::vector<std::string> words, std::optional<std::string> hint = std::nullopt)
{
    return BlocksLevelData(1, {std::move(words), std::move(hint)});
}

class ServiceFixture : public ::testing::Test {
protected:
    ServiceFixture()
    {
        LocalStorageManager::SetStore(store.get());
        services.Clock = &clock;
        RunState::Reset();
        Platform::Services::Install(&services);
        AS::Language = Language::EN;
        // AT and GOD can be read on the ThreeWords board too, inside CAT and down column 3, but
        // the level file below does not name them. That gives tests real words that are not level
        // words.
        Write(resources.Path / "BlocksWordsData/EN/all_words.txt", "AT|1\nCAT|1\nDOG|1\nGOD|1\nSUN|1\n");
        Write(resources.Path / "BlockLocalLevels/EN.json", R"({"1": "CAT|DOG|SUN*Pets"})");
        Engine::Assets::SetRoot(resources.Path);
        AllWordsStorage::LoadLanguage(Language::EN);
        // The callback captures this fixture, so it must be removed before the fixture goes.
        listener = Engine::Log::AddListener([this](Engine::LogLevel level, std::string_view text) {
            if (level != Engine::LogLevel::Info) console.emplace_back(text);
        });

        game.Rect().Stretch();
        nav = &game.AddComponent<UI::UINavigation>();
        auto& screens = game.AddChild("Screens");
        auto& screen = screens.AddChild("WordBlocksGameView");
        screen.AddComponent<Engine::CanvasGroup>();
        screen.AddComponent<UI::GameScreen>();
        screen.AddComponent<WordBlocksGameView>();
        auto& popups = game.AddChild("Popups");
        AddPopup<GameplayTutorialView2>(popups, "GameplayTutorialView2");
        AddPopup<OtherPopupView>(popups, "OtherPopupView");
        // Called once both roots have their children, and before the first move to a screen.
        nav->Initialize({&screens, &popups});
        nav->ToScreen<WordBlocksGameView>();
        // Added only after the blocks screen has become current, so the service never runs a frame
        // without it.
        service = &screen.AddComponent<WordBlocksGameService>();
        Step();
    }
    ~ServiceFixture() override
    {
        // The listener goes first because it writes to the console list, which is destroyed before
        // the scene; a warning logged during teardown would otherwise reach a dead list.
        Engine::Log::RemoveListener(listener);
        Engine::Assets::SetRoot(".");
        AllWordsStorage::LoadLanguage(Language::RU); // nothing there: leaves the tables empty
        Platform::Services::Install(nullptr);
        LocalStorageManager::SetStore(nullptr);
        RunState::Reset();
    }

    static void Write(const std::filesystem::path& path, std::string_view text)
    {
        // An ofstream does not create folders. The temporary stream below closes at the end of its
        // statement, so the file is complete before anything loads it.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    template <class T>
    void AddPopup(Engine::Node& root, const std::string& name)
    {
        auto& node = root.AddChild(name);
        // Switched off before the view component is added, so the popup starts out hidden.
        node.SetActive(false);
        node.AddChild("Content").AddComponent<Engine::CanvasGroup>();
        node.AddComponent<T>();
    }
    void Step()
    {
        clock.Advance(std::chrono::microseconds(16667));
        scene.Step(1.0f / 60);
    }

    TempFolder resources;
    std::unique_ptr<Platform::Preferences> store = Platform::MemoryPreferences();
    Engine::VirtualClock clock{Engine::WallTime{}};
    Platform::Services services;
    Engine::Scene scene{clock};
    // A reference into the scene, so it has to be declared after it.
    Engine::Node& game = scene.Root().AddChild("Game");
    UI::UINavigation* nav = nullptr;
    WordBlocksGameService* service = nullptr;
    std::vector<std::string> console;
    int listener = 0;
};

} // namespace GameplayTest
