/*
 * Plays sounds through SDL_mixer. A request is recorded, its id is turned into a loaded clip (from
 * the device's cache or from disk), and the clip goes to the mixer. The volume and mute setters
 * store a value and call ApplyVolumes, which the mixer device overrides to pass the levels on.
 * CreateAudioDevice starts SDL audio and the mixer before it builds the device, whose destructor
 * undoes both.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/Assets.h"
#include "engine/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace Tamarind::Engine {

void AudioDevice::SetEffectsVolume(float v)
{
    // Out-of-range values go to the nearest bound: 1.5 is stored as 1, so MixVolume does not
    // exceed MIX_MAX_VOLUME.
    effectsVolume = std::clamp(v, 0.0f, 1.0f);
    ApplyVolumes();
}
void AudioDevice::SetMusicVolume(float v)
{
    musicVolume = std::clamp(v, 0.0f, 1.0f);
    ApplyVolumes();
}
void AudioDevice::SetMuted(bool on)
{
    muted = on;
    ApplyVolumes();
}

std::vector<std::string> AudioDevice::TakePlayed()
{
    auto out = std::move(played);
    // A moved-from vector has unspecified contents; clearing it ensures no id is reported twice.
    played.clear();
    return out;
}

namespace {
constexpr int MixFrequency = 44100;
constexpr int MixChunkBytes = 1024;

int MixVolume(float v, bool muted) { return muted ? 0 : static_cast<int>(std::lround(v * MIX_MAX_VOLUME)); }

class MixerAudioDevice final : public AudioDevice {
public:
    ~MixerAudioDevice() override
    {
        // Playback stops before the clips it reads are freed, and they are freed while the mixer
        // is still open.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [id, chunk] : chunks) Mix_FreeChunk(chunk);
        for (auto& [id, music] : tracks) Mix_FreeMusic(music);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void PlayEffect(const std::string& id) override
    {
        // Recorded before the lookup, so an id with a missing clip still shows up in TakePlayed.
        Record(id);
        Mix_Chunk* chunk = Chunk(id);
        if (!chunk) return;
        int channel = -1;
        for (int i = 0; i < EffectSources; ++i)
            if (!Mix_Playing(i)) {
                channel = i;
                break;
            }
        if (channel < 0) {
            // Both busy: the older one gives way.
            channel = oldest;
            oldest = (oldest + 1) % EffectSources;
        }
        Mix_HaltChannel(channel);
        Mix_PlayChannel(channel, chunk, 0);
    }

    void PlayMusic(const std::string& id, bool loop) override
    {
        Record(id);
        Mix_Music* music = Track(id);
        if (!music) return;
        // Here the count is total plays, with -1 for endless; Mix_PlayChannel counts extra
        // repeats, hence its 0.
        Mix_PlayMusic(music, loop ? -1 : 1);
        ApplyVolumes();
    }

    void StopMusic() override { Mix_HaltMusic(); }
    void StopEffects() override { Mix_HaltChannel(-1); }

protected:
    void ApplyVolumes() override
    {
        for (int i = 0; i < EffectSources; ++i) Mix_Volume(i, MixVolume(effectsVolume, muted));
        Mix_VolumeMusic(MixVolume(musicVolume, muted));
    }

private:
    // An empty result means "no file". Ids in failed are turned away without another search or log
    // line, for as long as the device lives.
    std::string FileOf(const std::string& id)
    {
        if (failed.contains(id)) return {};
        auto path = Assets::Find(ResourcePath(id));
        if (!path) {
            failed.insert(id);
            Log::Error("Sound \"{}\" not found", id);
            return {};
        }
        return path->string();
    }

    Mix_Chunk* Chunk(const std::string& id)
    {
        if (auto it = chunks.find(id); it != chunks.end()) return it->second;
        auto file = FileOf(id);
        if (file.empty()) return nullptr;
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) {
            failed.insert(id);
            Log::Error("Sound \"{}\" cannot be read: {}", id, Mix_GetError());
            return nullptr;
        }
        // The map owns the clip from here until the destructor; callers only borrow the pointer.
        return chunks[id] = chunk;
    }

    Mix_Music* Track(const std::string& id)
    {
        if (auto it = tracks.find(id); it != tracks.end()) return it->second;
        auto file = FileOf(id);
        if (file.empty()) return nullptr;
        Mix_Music* music = Mix_LoadMUS(file.c_str());
        if (!music) {
            failed.insert(id);
            Log::Error("Music \"{}\" cannot be read: {}", id, Mix_GetError());
            return nullptr;
        }
        return tracks[id] = music;
    }

    std::unordered_map<std::string, Mix_Chunk*> chunks;
    std::unordered_map<std::string, Mix_Music*> tracks;
    std::unordered_set<std::string> failed;
    int oldest = 0;
};
} // namespace

std::unique_ptr<AudioDevice> CreateAudioDevice()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("No sound: {}", SDL_GetError());
        return std::make_unique<NullAudioDevice>();
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MixFrequency, MIX_DEFAULT_FORMAT, 2, MixChunkBytes) != 0) {
        Log::Warning("No sound: {}", Mix_GetError());
        // The silent device does not shut SDL audio down, so it has to happen here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<NullAudioDevice>();
    }
    Mix_AllocateChannels(AudioDevice::EffectSources);
    auto device = std::make_unique<MixerAudioDevice>();
    // muted is already false; the call is made because it runs ApplyVolumes, which sends the
    // starting volumes to the mixer.
    device->SetMuted(false);
    return device;
}

} // namespace Tamarind::Engine
