/*
 * Sets up a headless mini game that a test can drive frame by frame. The constructor installs the
 * store, clock, services and word list, then builds the scene; Open takes the broker's puzzle
 * through the cells, header and timer as a level start does, and the remaining helpers draw, tap,
 * solve and read back analytics. Time moves through Step, which keeps the virtual clock and the
 * scene together. The store, the services, the asset root and the log listener are global, so the
 * destructor puts them back before the members behind them die.
 */
#pragma once
// The mini game in a scene without the board's views: its broker, timer and
// header as the gameplay screen makes them, a word list in a resource
// folder, a wallet, an analytics journal, and stand-in cells (one per
// letter, in a row) where the crossword view would lay its own.

#include "../../../TempFolder.h"
#include "core/economy/Wallet.h"
#include "core/economy/WalletStore.h"
#include "core/state/AppState.h"
#include "core/state/Bootstrap.h"
#include "core/state/RunState.h"
#include "core/storage/LS.h"
#include "core/storage/LocalStorageManager.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/Assets.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/controls/Button.h"
#include "gameplay/crossword/LetterBox.h"
#include "gameplay/crossword/mini/MiniGameBroker.h"
#include "gameplay/crossword/mini/MiniGameHeader.h"
#include "gameplay/crossword/mini/MiniGameTimer.h"
#include "gameplay/crossword/mini/MiniLevelService.h"
#include "platform/Preferences.h"
#include "platform/Services.h"
#include "platform/desktop/AnalyticsJournal.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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
using Engine::Vec2;

// A cell that records what the broker and the timer ask of it.
class FakeLetterBox final : public LetterBox {
public:
    // Counts the not-found appearances. Disappear and DisappearWithAnimation share the counter
    // below, so a test sees that a cell went, not which of the two calls took it away.
    int appeared = 0;
    int disappeared = 0;
    std::vector<std::pair<Vec2, Vec2>> flights; // the mini game's reveals: from, towards

    // The state queries have fixed answers and their setters drop the value, so a cell is at no
    // time empty, secret or moving, whatever it was told before.
    bool IsEmpty() const override { return false; }
    void SetIsEmpty(bool) override {}
    bool IsSecret() const override { return false; }
    void SetIsSecret(bool) override {}
    bool IsMoving() const override { return false; }
    void SetIsMoving(bool) override {}
    void DestroySelf() override { GetNode().Destroy(); }
    void Disappear() override { ++disappeared; }
    void DisappearWithAnimation() override { ++disappeared; }
    void DisappearBeforeBrillience(float) override {}
    void DisappearBeforeReward() override {}
    void LightOff() override {}
    void LightUp() override {}
    void OnFoundBoxAppear() override {}
    void OnFoundViaHint() override {}
    void OnFoundViaTargetedHint() override {}
    // A find through the wheel marks the cell found but adds no flight, which keeps flights a
    // record of the mini game's own reveals.
    void OnFoundViaWheel(int) override { SetIsFound(true); }
    void OnNotFoundBoxAppear() override { ++appeared; }
    void OnSecretFound(int) override {}
    void OnSolvedByRival() override {}
    void OnSecretSolvedByRival(int) override {}
    void SetTheme(const std::string&) override {}
    void Duplicate() override {}
    void AnimateWordFound() override {}
    void AnimateLast(float) override {}
    void OnSecretFromProgress() override {}
    void OnFoundViaMiniGame(Vec2 from, Vec2 towards) override
    {
        // The cell counts as found as soon as the flight is recorded, without waiting for any
        // animation.
        flights.emplace_back(from, towards);
        SetIsFound(true);
    }
};

class MiniGameFixture : public ::testing::Test {
protected:
    static constexpr float Frame = 1.0f / 60;

    MiniGameFixture()
    {
        // The storage and the services go in before the first component is created, so whatever
        // the components read while the scene is being built comes from this test's store and
        // clock.
        LocalStorageManager::SetStore(store.get());
        services.Clock = &clock;
        services.Analytics = std::make_unique<Platform::AnalyticsJournal>(resources.Path / "analytics.jsonl");
        // The attribution sink is opened on the analytics journal, so the journal has to exist by
        // this line.
        services.AttributionEvents = Platform::OpenAnalyticsSink("attribution", *services.Analytics);
        RunState::Reset();
        Platform::Services::Install(&services);
        AS::Language = Language::EN;
        // Two five-letter and two six-letter words, which gives both lengths a list with an order
        // to check. They are on disk before the Load at the end of the constructor.
        Write("EN", "PLANT\nHOUSE\nGARDEN\nSTREAM\n");
        Engine::Assets::SetRoot(resources.Path);
        // The listener captures this and writes to console, so it must be removed before the
        // fixture goes. Info lines are left out, which makes console a list of the louder
        // messages.
        listener = Engine::Log::AddListener([this](Engine::LogLevel level, std::string_view text) {
            if (level != Engine::LogLevel::Info) console.emplace_back(text);
        });

        auto& game = scene.Root().AddChild("Game");
        game.Rect().Stretch();
        auto& serviceNode = game.AddChild("Services");
        words = &serviceNode.AddComponent<MiniLevelService>();
        wallet = &serviceNode.AddComponent<Wallet>();
        content = &game.AddChild("GameplayView");
        content->Rect().Stretch();
        timer = &MiniGameTimer::Create(*content);
        header = &MiniGameHeader::Create(*content);
        broker = &MiniGameBroker::Create(*content);
        // One frame passes before the words are loaded, so the new components have been through a
        // scene step by then.
        Step();
        words->Load(Language::EN);
    }
    // The body runs before the members are destroyed. The global pointers to services and store
    // are therefore cleared while both still exist, and no later test finds them dangling.
    ~MiniGameFixture() override
    {
        Engine::Log::RemoveListener(listener);
        Engine::Assets::SetRoot(".");
        Platform::Services::Install(nullptr);
        LocalStorageManager::SetStore(nullptr);
        RunState::Reset();
    }

    // Writing a language again replaces its list, since the stream truncates the file. Binary mode
    // keeps the line ends exactly as the test gave them.
    void Write(const std::string& language, std::string_view text)
    {
        const auto path = resources.Path / "MiniLevels" / (language + ".txt");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    void Step()
    {
        // The clock goes first, so code that asks for the time during the scene's step already
        // sees the new frame. 16667 microseconds is 1/60 s rounded, in line with Frame.
        clock.Advance(std::chrono::microseconds(16667));
        scene.Step(Frame);
    }
    void Run(float seconds)
    {
        // Adding 0.5 before the cut rounds to the nearest frame: 0.4 s gives 24.5, hence 24 steps,
        // even if the float product falls a little under 24.
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5f); ++frame) Step();
    }

    // Opens a game as the gameplay screen and the drawer do: the broker's
    // level, a row of cells, the header, the timer and, 0.4 s later, the
    // broker's set-up and the timer's drawing.
    void Open()
    {
        broker->Initialize();
        // The cells belong to their nodes; this list just points at them, and after a second Open
        // it holds the new row alone.
        cells.clear();
        std::vector<LetterBox*> boxes;
        if (auto* puzzle = broker->Puzzle()) {
            auto& board = content->AddChild("board");
            for (const auto& cell : puzzle->GetAllPositions()) {
                auto& node = board.AddChild("cell");
                // Centres lie 200 apart, the width of a cell, so the row has no gaps: X from 0 to
                // 4 gives -400, -200, 0, 200 and 400.
                node.Rect().Place({0.5f, 0.5f}, {200, 200}, {-400.0f + 200 * cell.X, 400});
                auto& box = node.AddComponent<FakeLetterBox>();
                box.Configure(puzzle, "", puzzle->GetLetterAtPosition(cell), cell, {200, 200});
                cells.push_back(&box);
                boxes.push_back(&box);
            }
        }
        // Without a puzzle the list is empty, and the broker and the timer are still run with it,
        // so a test can open a game that has no word.
        broker->SetLetterBoxViews(boxes);
        header->Appear();
        timer->Restart();
        Run(0.4f);
        broker->Configure();
        timer->StartDraw(MiniGameBroker::Gems, boxes);
    }
    // Steps until the drawing has shown the start button; false after 5 s.
    bool DrawToTheEnd()
    {
        // 300 frames of 1/60 s are the 5 s limit. The button is looked for before each step, so
        // nothing moves if it is already shown.
        for (int frame = 0; frame < 300 && !timer->StartButtonShown(); ++frame) Step();
        return timer->StartButtonShown();
    }
    void TapStart()
    {
        // Before the drawing has produced the button there is nothing to tap, and the call does
        // nothing.
        if (auto* button = timer->miniGameStartButton.Get()) button->OnClick();
    }
    void FindTheWord()
    {
        auto* puzzle = broker->Puzzle();
        // A failed ASSERT leaves this helper, not the test that called it; the calling test goes
        // on with its next line.
        ASSERT_NE(puzzle, nullptr);
        puzzle->Solve(MiniGameBroker::MiniGameWord);
        broker->CheckCompleted();
    }
    // The challenge events sent since the last call.
    std::vector<nlohmann::json> Challenges()
    {
        std::vector<nlohmann::json> found;
        // TakeNew hands over the other events as well, and they are dropped here, so a test that
        // wants those must read the journal itself before calling this.
        for (const auto& event : services.Analytics->TakeNew())
            if (event.value("name", "") == "oneWordChallenge") found.push_back(event["params"]);
        return found;
    }

    // Members are destroyed in reverse order, and this order relies on it: the scene goes before
    // the services and the clock it was built on, and the folder goes last.
    TempFolder resources;
    std::unique_ptr<Platform::Preferences> store = Platform::MemoryPreferences();
    Engine::VirtualClock clock{Engine::WallTime{}};
    Platform::Services services;
    Engine::Scene scene{clock};
    Engine::Node* content = nullptr;
    MiniLevelService* words = nullptr;
    Wallet* wallet = nullptr;
    MiniGameTimer* timer = nullptr;
    MiniGameHeader* header = nullptr;
    MiniGameBroker* broker = nullptr;
    std::vector<FakeLetterBox*> cells;
    std::vector<std::string> console;
    int listener = 0;
};

} // namespace MiniGameTest
