/*
 * Runs the audio service against a device that records its calls as text, so a case compares
 * strings such as "0:Coin@1" for source, clip and volume. Make wires a service on an inactive
 * node; MakeCreated then activates the node, which runs the creation callback, and discards the
 * calls recorded so far. Error lines from the log are collected beside the device calls. Storage
 * is held in memory because the service takes its sound and music switches from there.
 */
#include "core/audio/AudioService.h"
#include "core/storage/LS.h"
#include "core/storage/LocalStorageManager.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/audio/AudioDevice.h"
#include "platform/Preferences.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

using namespace Tamarind;
using Tamarind::Services::AudioService;

namespace {

// Remembers every call with its source and volume.
class RecordingDevice final : public Engine::AudioDevice {
public:
    std::vector<std::string> calls;
    std::string music;
    void PlayOneShot(int source, const std::string& id, float volume) override
    {
        calls.push_back(fmt::format("{}:{}@{}", source, id, volume));
    }
    void StopSource(int source) override { calls.push_back(fmt::format("stop {}", source)); }
    void PlayMusic(const std::string& id, bool loop) override
    {
        calls.push_back(fmt::format("music {}{}", id, loop ? " loop" : ""));
        // The kept name is what MusicPlaying answers from, so the service sees music as running
        // until StopMusic clears it.
        music = id;
    }
    void StopMusic() override
    {
        calls.push_back("stop music");
        music.clear();
    }
    bool MusicPlaying() const override { return !music.empty(); }
    // Returns the calls and leaves the list empty, so each check sees only what happened since the
    // previous Take.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

// Starts at 1 to skip None, which has no clip. The list therefore holds AudioCount - 1 entries.
std::vector<SoundClip> AllClips()
{
    std::vector<SoundClip> clips;
    for (int i = 1; i < AudioCount; ++i) clips.push_back({std::string(AudioName(static_cast<Audio>(i)))});
    return clips;
}

class AudioServiceTest : public ::testing::Test {
protected:
    std::unique_ptr<Platform::Preferences> store = Platform::MemoryPreferences();
    Engine::VirtualClock clock{Engine::WallTime{}};
    Engine::Scene scene{clock};
    RecordingDevice device;
    std::vector<std::string> errors;
    // Must stay below errors: the listener writes to that vector, which has to exist before a log
    // line can arrive.
    int listener = Engine::Log::AddListener([this](Engine::LogLevel level, std::string_view text) {
        if (level == Engine::LogLevel::Error) errors.emplace_back(text);
    });

    AudioServiceTest() { LocalStorageManager::SetStore(store.get()); }
    // The log and the storage manager outlive the fixture. One holds a callback capturing this,
    // the other a pointer into store, so both are released here while the members still exist.
    ~AudioServiceTest() override
    {
        Engine::Log::RemoveListener(listener);
        LocalStorageManager::SetStore(nullptr);
    }

    // A service on an inactive node: its creation callback has not run yet.
    AudioService& Make(std::vector<SoundClip> clips = AllClips())
    {
        auto& node = scene.Root().AddChild("Audio");
        // Deactivated before the component is added; otherwise the creation callback would run
        // before the clips and sources below are set.
        node.SetActive(false);
        auto& audio = node.AddComponent<AudioService>();
        audio.Sounds = std::move(clips);
        // The numbers 0 and 1 are what the device records in front of the colon, which tells the
        // two effect sources apart.
        audio.soundSource = AudioSource::Effects(device, 0);
        audio.soundSource2 = AudioSource::Effects(device, 1);
        audio.musicSource = AudioSource::Music(device);
        return audio;
    }
    AudioService& MakeCreated(std::vector<SoundClip> clips = AllClips())
    {
        auto& audio = Make(std::move(clips));
        audio.GetNode().SetActive(true);
        device.Take();
        return audio;
    }
};

TEST_F(AudioServiceTest, EveryIdButNonePlaysItsOwnClipOnItsSource)
{
    auto& audio = Make();
    audio.PlaySound(Audio::None);
    audio.PlaySound2(Audio::None);
    EXPECT_FALSE(audio.HasSoundMap()); // None asks for nothing, not even the map
    EXPECT_TRUE(device.Take().empty());

    // Asked before the creation callback, a sound still finds its clip.
    audio.PlaySound(Audio::Air, 0.4f);
    EXPECT_EQ(device.Take(), std::vector<std::string>{"0:Air@0.4"});
    audio.GetNode().SetActive(true);
    device.Take();

    for (int i = 1; i < AudioCount; ++i) {
        auto id = static_cast<Audio>(i);
        audio.PlaySound(id);
        audio.PlaySound2(id);
        auto name = std::string(AudioName(id));
        ASSERT_EQ(device.Take(), (std::vector<std::string>{"0:" + name + "@1", "1:" + name + "@1"})) << name;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(AudioServiceTest, LetterTonesWalkTheirListsAndWrapAround)
{
    auto& audio = MakeCreated();
    struct Case {
        int value;
        bool forward;
        const char* clip;
    };
    // Forward tones are a list of ten from Letter0: position 11 gives (11 - 1) % 10 = 0, and 23
    // gives 2. Backward tones are a list of nine from LetterReverse1: position 10 gives (10 - 1) %
    // 9 = 0, the first entry, and 20 gives 1, the second.
    for (auto c : {Case{1, true, "Letter0"}, Case{10, true, "Letter9"}, Case{11, true, "Letter0"},
                   Case{23, true, "Letter2"}, Case{1, false, "LetterReverse1"}, Case{9, false, "LetterReverse9"},
                   Case{10, false, "LetterReverse1"}, Case{20, false, "LetterReverse2"}}) {
        audio.PlayLetterSound(c.value, c.forward);
        EXPECT_EQ(device.Take(), std::vector<std::string>{fmt::format("0:{}@1", c.clip)})
            << c.value << (c.forward ? " forward" : " backward");
    }
    // Positions count from 1, so 0 lies before the list. It is logged as an error and no sound
    // reaches the device.
    audio.PlayLetterSound(0, true);
    EXPECT_TRUE(device.Take().empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "[AudioService] No letter tone for position 0");
}

TEST_F(AudioServiceTest, SwitchesComeFromStorageAndSilenceTheirSounds)
{
    // Stored before the service is made, so that it starts with both switches off.
    LS::Set(SKe::IsSoundEnabled, false);
    LS::Set(SKe::IsMusicEnabled, false);
    auto& audio = MakeCreated();
    audio.PlaySound(Audio::Coin);
    audio.PlaySound2(Audio::MagicChimes2);
    audio.PlayLetterSound(3, true);
    audio.PlayMusic(Audio::BKGMusic);
    EXPECT_TRUE(device.Take().empty());

    audio.SetIsSoundEnabled(true);
    audio.PlaySound(Audio::Coin);
    EXPECT_EQ(device.Take(), std::vector<std::string>{"0:Coin@1"});

    audio.SetIsMusicEnabled(true); // nothing plays: nothing to stop, nothing started
    EXPECT_TRUE(device.Take().empty());
    audio.PlayMusic(Audio::BKGMusic);
    // None neither starts anything nor stops the running track, so the device has still seen a
    // single music call.
    audio.PlayMusic(Audio::None);
    EXPECT_EQ(device.Take(), std::vector<std::string>{"music BKGMusic loop"});
    audio.SetIsMusicEnabled(true); // whatever the value, the music stops
    EXPECT_EQ(device.Take(), std::vector<std::string>{"stop music"});
}

TEST_F(AudioServiceTest, MissingClipsAreReportedOnceAndThenStaySilent)
{
    auto clips = AllClips();
    std::erase_if(clips, [](const SoundClip& c) { return c.Name == "Win" || c.Name == "Letter3"; });
    clips.insert(clips.begin(), SoundClip{}); // an empty entry is skipped, not matched
    auto& audio = MakeCreated(clips);
    // Both errors are there before any sound is asked for, because the gaps are found at creation.
    // The count stays at two below even though both missing clips are then requested.
    EXPECT_EQ(errors, (std::vector<std::string>{"Audio Letter3 could not be found", "Audio Win could not be found"}));
    audio.PlaySound(Audio::Win);
    // Position 4 is Letter3, which was removed, so it stays silent; position 5 is Letter4 and
    // plays.
    audio.PlayLetterSound(4, true);
    audio.PlayLetterSound(5, true);
    EXPECT_EQ(device.Take(), std::vector<std::string>{"0:Letter4@1"});
    EXPECT_EQ(errors.size(), 2u);

    // No clips at all: every id is missing and the game runs silent.
    errors.clear();
    auto& silent = MakeCreated({});
    EXPECT_EQ(errors.size(), static_cast<std::size_t>(AudioCount - 1));
    silent.PlaySound(Audio::Coin);
    EXPECT_TRUE(device.Take().empty());
}

TEST_F(AudioServiceTest, GoingToTheBackgroundStopsBothEffectSourcesOnly)
{
    auto& audio = MakeCreated();
    audio.PlayMusic(Audio::BKGMusic);
    device.Take();
    // Called directly in place of a real switch to the background. The absence of a "stop music"
    // call is part of the check.
    audio.OnPauseChanged(true);
    EXPECT_EQ(device.Take(), (std::vector<std::string>{"stop 0", "stop 1"}));
    audio.OnPauseChanged(false);
    audio.PlaySound(Audio::Letter0);
    EXPECT_EQ(device.Take(), std::vector<std::string>{"0:Letter0@1"});
    EXPECT_EQ(device.music, "BKGMusic");
}

} // namespace
