#pragma once
// The crossword grid in a small scene of its own: a broker of no mode whose
// level holds a puzzle drawn from rows of letters, the grid made by its own
// Create under a screen-sized content node, the sound service with a
// recording device, and progress in a memory store.

#include "../../core/storage/StorageFixture.h"
#include "../GameplayFixture.h"
#include "content/crossword/CrosswordPuzzle.h"
#include "core/audio/AudioService.h"
#include "core/state/Bootstrap.h"
#include "engine/Clock.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/RichText.h"
#include "gameplay/crossword/CrosswordView.h"
#include "gameplay/crossword/GameBroker.h"
#include "gameplay/crossword/LetterBox.h"
#include "gameplay/crossword/LetterBoxManager.h"

#include <chrono>
#include <string>
#include <vector>

namespace BoardTest {

using namespace Tamarind;
using namespace Tamarind::Gameplay;

class CountingBroker final : public Gameplay::GameBroker {
public:
    int checks = 0;
    void Initialize() override {}
    void SolveWord(const std::string&) override {}
    bool CheckCompleted() override
    {
        ++checks;
        return false;
    }
    void CompleteTheGame(bool, bool) override {}
    void ExitTheGame() override {}
};

// Rows of letters, '.' for a blank: every run of two or more letters across
// or down is a word.
inline CrosswordPuzzle Puzzle(const std::vector<std::u32string>& rows)
{
    CrosswordPuzzle puzzle;
    const int height = static_cast<int>(rows.size());
    const int width = height ? static_cast<int>(rows[0].size()) : 0;
    puzzle.Dimensions = {width, height};
    auto at = [&](int x, int y) { return x < width && y < height ? rows[y][x] : U'.'; };
    auto addRun = [&](std::vector<Cell> cells) {
        if (cells.size() < 2) return;
        std::u32string word;
        for (auto c : cells) word += at(c.X, c.Y);
        puzzle.Lookup.Set(Engine::EncodeUtf8(word), cells);
    };
    for (int y = 0; y < height; ++y) {
        std::vector<Cell> run;
        for (int x = 0; x <= width; ++x) {
            if (at(x, y) != U'.') run.push_back({x, y});
            else addRun(std::exchange(run, {}));
        }
    }
    for (int x = 0; x < width; ++x) {
        std::vector<Cell> run;
        for (int y = 0; y <= height; ++y) {
            if (at(x, y) != U'.') run.push_back({x, y});
            else addRun(std::exchange(run, {}));
        }
    }
    for (const auto& [word, cells] : puzzle.Lookup.Entries())
        for (auto c : cells) puzzle.PositionToLetter[c] = at(c.X, c.Y);
    return puzzle;
}

class BoardFixture : public Testing::StorageFixture {
protected:
    BoardFixture()
    {
        Bootstrap::GameMode = GameMode::SinglePlayer;
        content.Rect().Stretch();
        auto& audioNode = scene.Root().AddChild("Audio");
        audioNode.SetActive(false);
        audio = &audioNode.AddComponent<Services::AudioService>();
        for (auto id : {Audio::LetterFoundClick, Audio::Special27, Audio::MagicChimes2})
            audio->Sounds.push_back({std::string(AudioName(id))});
        audio->soundSource = AudioSource::Effects(device, 0);
        audio->soundSource2 = AudioSource::Effects(device, 1);
        audioNode.SetActive(true);
        view = &CrosswordView::Create(content);
        Step();
    }
    ~BoardFixture() override
    {
        CrosswordView::SetInstance(nullptr);
        LetterBoxManager::SetInstance(nullptr);
        Services::AudioService::SetInstance(nullptr);
        Bootstrap::GameMode = GameMode::SinglePlayer;
    }

    // The broker takes the puzzle, the view is bound to it and makes its cells.
    void Lay(const std::vector<std::u32string>& rows)
    {
        LevelInformation level;
        level.SetPuzzle(Puzzle(rows));
        broker.SetLevelInformation(std::move(level));
        view->Initialize(broker);
        view->Create();
    }
    LetterBox* CellAt(int x, int y) const
    {
        for (auto* cell : view->LetterBoxes())
            if (cell->Position() == Cell{x, y}) return cell;
        return nullptr;
    }
    void Step()
    {
        clock.Advance(std::chrono::microseconds(16667));
        scene.Step(1.0f / 60);
    }
    void Run(float seconds)
    {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) Step();
    }

    Engine::VirtualClock clock{Engine::WallTime{}};
    Engine::Scene scene{clock};
    Engine::Node& content = scene.Root().AddChild("content");
    GameplayTest::RecordingDevice device;
    Services::AudioService* audio = nullptr;
    CountingBroker& broker = scene.Root().AddChild("broker").AddComponent<CountingBroker>();
    CrosswordView* view = nullptr;
};

} // namespace BoardTest
