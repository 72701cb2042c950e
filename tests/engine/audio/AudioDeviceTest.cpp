/*
 * Plays sounds through the null device and through the mixer on SDL's dummy output, then compares
 * the recorded names and the logged errors. The fixture writes one good and one broken sound into
 * a temp folder of its own process and points Assets at it. While a test runs, a log listener
 * collects error texts.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/Assets.h"
#include "engine/Log.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

using namespace Tamarind::Engine;
namespace fs = std::filesystem;

namespace {

// A short mono 16-bit sine as a WAV file.
void WriteTone(const fs::path& file, float seconds, float hertz)
{
    const int rate = 22050;
    int samples = static_cast<int>(rate * seconds);
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The size of all that follows this field: 36 header bytes and two a sample. 0.05 s gives 1102
    // samples, so 36 + 2204 = 2240.
    u32(36 + samples * 2);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(samples * 2);
    for (int i = 0; i < samples; ++i)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(2 * 3.14159f * hertz * i / rate))));
}

class AudioDeviceTest : public ::testing::Test {
protected:
    fs::path root = fs::temp_directory_path() / ("tamarind-audio-" + std::to_string(::getpid()));
    // Read while the fixture is constructed, before SetUp changes the root, so TearDown can put it
    // back.
    fs::path previous = Assets::Root();
    std::vector<std::string> errors;
    int listener = 0;
    void SetUp() override
    {
        fs::create_directories(root / "Sounds");
        WriteTone(root / "Sounds/click.wav", 0.05f, 880);
        std::ofstream(root / "Sounds/broken.ogg") << "not a sound";
        Assets::SetRoot(root);
        // No sound card on a build machine: SDL's dummy output mixes all the same.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        listener = Log::AddListener([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) errors.emplace_back(text);
        });
    }
    void TearDown() override
    {
        Log::RemoveListener(listener);
        Assets::SetRoot(previous);
        fs::remove_all(root);
    }
};

TEST_F(AudioDeviceTest, NullDeviceRecordsWhatWasPlayed)
{
    NullAudioDevice device;
    device.PlayEffect("click");
    device.PlayMusic("theme");
    device.SetMuted(true);
    // Muting silences but does not stop the record: "win" is still listed.
    device.PlayEffect("win");
    EXPECT_EQ(device.CurrentMusic(), "theme");
    EXPECT_EQ(device.TakePlayed(), (std::vector<std::string>{"click", "theme", "win"}));
    // Taking the list also empties it.
    EXPECT_TRUE(device.TakePlayed().empty());
    device.SetEffectsVolume(3);
    // Volumes are clamped to 1.
    EXPECT_EQ(device.EffectsVolume(), 1);
}

TEST_F(AudioDeviceTest, MixerPlaysClipsAndReportsBadOnesOnce)
{
    auto device = CreateAudioDevice();
    // The null device records names too, so the count below would not show that the mixer ran.
    ASSERT_EQ(dynamic_cast<NullAudioDevice*>(device.get()), nullptr) << "the dummy output should open";
    device->PlayEffect("click");
    device->PlayEffect("click");
    device->PlayEffect("click"); // a third takes the older source
    device->PlayEffect("missing");
    device->PlayEffect("missing");
    device->PlayEffect("broken");
    device->PlayMusic("broken");
    // Sounds that fail to load are recorded as well: six effects and one piece of music.
    EXPECT_EQ(device->TakePlayed().size(), 7u);
    // One error a name, although "broken" was asked for both as an effect and as music.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("missing"), std::string::npos);
    EXPECT_NE(errors[1].find("broken"), std::string::npos);
    device->SetMuted(true);
    device->StopEffects();
}

} // namespace
