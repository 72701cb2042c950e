/*
 * Builds a scene in which crossword tests can solve words and then read back what was played. The
 * fixture wires an audio service to a recording device and a bootstrap node into the scene, and
 * offers a small puzzle with one recording cell per grid position. Sounds collect in the device
 * and cell animations in one shared list, and the two Take methods hand each list over and empty
 * it, so a test sees only what happened since its last look. Time moves only through Run, which
 * advances the clock and the scene together.
 */
#pragma once
// The crossword screen's rules in a small scene: local storage in memory,
// every sound recorded, a 3 x 3 puzzle (CAT across the top, TOP down its
// right edge, the bonus words POT and AT) and cells that write down what
// they are asked to play.

#include "../../core/storage/StorageFixture.h"
#include "content/crossword/CrosswordPuzzle.h"
#include "content/crossword/CrosswordPuzzleRepository.h"
#include "core/audio/AudioService.h"
#include "core/state/Bootstrap.h"
#include "engine/Assets.h"
#include "engine/Clock.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/audio/AudioDevice.h"
#include "gameplay/crossword/LetterBox.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace Tamarind::Testing {

// Only one-shot clips are kept, in the order they are played. Source number, volume, music and
// stops are dropped, so tests can check which sounds played but not how loud or from which source.
class RecordingDevice final : public Engine::AudioDevice {
public:
    std::vector<std::string> clips;
    void PlayOneShot(int, const std::string& id, float) override { clips.push_back(id); }
    void StopSource(int) override {}
    void PlayMusic(const std::string&, bool) override {}
    void StopMusic() override {}
    bool MusicPlaying() const override { return false; }
};

// A cell that notes "x-y Call(argument)" for each animation it is asked for.
class RecordedBox final : public Gameplay::LetterBox {
public:
    // Points at the fixture's shared list, not owned. While it is null, Note drops the call, so a
    // cell works before Cells has connected it.
    std::vector<std::string>* calls = nullptr;
    bool empty = false;

    bool IsEmpty() const override { return empty; }
    void SetIsEmpty(bool value) override { empty = value; }
    bool IsSecret() const override { return false; }
    void SetIsSecret(bool) override {}
    bool IsMoving() const override { return false; }
    void SetIsMoving(bool) override {}
    void DestroySelf() override {}
    void Disappear() override {}
    void DisappearWithAnimation() override { Note("DisappearWithAnimation"); }
    void DisappearBeforeBrillience(float) override { Note("DisappearBeforeBrillience"); }
    void DisappearBeforeReward() override {}
    void LightOff() override {}
    void LightUp() override {}
    void OnFoundBoxAppear() override {}
    void OnFoundViaHint() override { Note("Hint"); }
    void OnFoundViaTargetedHint() override {}
    void OnFoundViaWheel(int charIdx) override { Note(fmt::format("Wheel({})", charIdx)); }
    void OnNotFoundBoxAppear() override {}
    void OnSecretFound(int) override {}
    void OnSolvedByRival() override { Note("Rival"); }
    void OnSecretSolvedByRival(int) override {}
    void SetTheme(const std::string&) override {}
    void Duplicate() override { Note("Duplicate"); }
    void AnimateWordFound() override {}
    void AnimateLast(float delay) override { Note(fmt::format("Last({:.2f})", delay)); }
    void OnSecretFromProgress() override {}
    void OnFoundViaMiniGame(Engine::Vec2, Engine::Vec2) override {}

private:
    void Note(const std::string& what)
    {
        if (calls) calls->push_back(Id() + " " + what);
    }
};

class ScreenFixture : public StorageFixture {
protected:
    ScreenFixture()
    {
        auto& node = scene.Root().AddChild("Audio");
        // The node is off while the component is filled, so the sounds and both sources are in
        // place when it is switched on.
        node.SetActive(false);
        auto& audio = node.AddComponent<Services::AudioService>();
        // Starts at 1 to leave out the enum's value 0. Each sound's only clip is its own enum
        // name, which is why tests can compare clips with names such as "Error4".
        for (int i = 1; i < AudioCount; ++i) audio.Sounds.push_back({std::string(AudioName(static_cast<Audio>(i)))});
        audio.soundSource = AudioSource::Effects(device, 0);
        audio.soundSource2 = AudioSource::Effects(device, 1);
        node.SetActive(true);
        scene.Root().AddChild("Bootstrap").AddComponent<Bootstrap>();
        // The environment variable wins over the path compiled in, so the same binary can run
        // against another resource folder.
        const char* folder = std::getenv("TAMARIND_TEST_RESOURCES");
        resources = folder ? folder : TAMARIND_RESOURCES;
        Engine::Assets::SetRoot(resources);
    }
    ~ScreenFixture() override
    {
        // The instance and the asset root are global and outlive the fixture, so both are put back
        // for the next test.
        Bootstrap::SetInstance(nullptr);
        Engine::Assets::SetRoot(".");
    }
    // The built resources: texts and levels.
    static bool HasResources() { return Engine::Assets::Exists("LanguageData/EN/strings"); }

    // CAT across the top row, TOP down the right column from the T; POT and
    // AT are the level's bonus words.
    static CrosswordPuzzle SmallPuzzle()
    {
        Level level(Language::EN, "CATOP", 3, 3);
        level.Add(Word("CAT", Direction::Horizontal, 0, 0));
        // Starts at (2, 0), the cell of CAT's T, so both words share it. The grid then has five
        // letters and four blanks: (0, 1), (1, 1), (0, 2) and (1, 2).
        level.Add(Word("TOP", Direction::Vertical, 2, 0));
        level.Add(Word("POT", Direction::None, -1, -1));
        level.Add(Word("AT", Direction::None, -1, -1));
        level.SetByteArray(std::vector<std::uint8_t>{1, 2, 3});
        return CrosswordPuzzleRepository::CreateCrosswordPuzzle(level, "");
    }

    // One recorded cell per position of the grid, row by row, under parent.
    std::vector<Gameplay::LetterBox*> Cells(Engine::Node& parent, CrosswordPuzzle& puzzle)
    {
        std::vector<Gameplay::LetterBox*> cells;
        for (int y = 0; y < puzzle.Dimensions.Y; ++y)
            for (int x = 0; x < puzzle.Dimensions.X; ++x) {
                auto& box = parent.AddChild(fmt::format("cell{}-{}", x, y)).AddComponent<RecordedBox>();
                box.calls = &calls;
                box.Configure(&puzzle, "", puzzle.GetLetterAtPosition({x, y}), {x, y}, {100, 100});
                // A blank position reads as a space and is marked empty, but it still gets a cell,
                // so the result has Dimensions.X * Dimensions.Y entries.
                box.empty = box.Letter() == U' ';
                cells.push_back(&box);
            }
        return cells;
    }

    void Run(float seconds)
    {
        // Adding 0.5 before the cast rounds to the nearest frame: 0.1 s gives 6.5, cut to 6
        // frames, and 3.9 s gives 234.
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) {
            clock.Advance(std::chrono::microseconds(16667));
            scene.Step(1.0f / 60);
        }
    }
    std::vector<std::string> TakeSounds() { return std::exchange(device.clips, {}); }
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    std::filesystem::path resources;
    RecordingDevice device;
    // Must stay above the scene, which is constructed with a reference to it.
    Engine::VirtualClock clock{Engine::WallTime{}};
    Engine::Scene scene{clock};
    std::vector<std::string> calls;
};

} // namespace Tamarind::Testing
