#pragma once
// AudioDevice: the game's sound output.
//
// Two sources for effects (a new effect takes whichever is free, else the
// one that started first) and one for music. Clips are named by id and
// loaded from the resources ("Sounds/<id>"), once. A NullAudioDevice plays
// nothing but records every id it was asked to play, so headless runs and
// tests can tell which sounds the game made. A missing or damaged clip is
// logged once and then ignored: sound is never worth a crash.

#include <memory>
#include <string>
#include <vector>

namespace Tamarind::Engine {

class AudioDevice {
public:
    static constexpr int EffectSources = 2;

    virtual ~AudioDevice() = default;
    virtual void PlayEffect(const std::string& id) = 0;
    virtual void PlayMusic(const std::string& id, bool loop = true) = 0;
    virtual void StopMusic() = 0;
    virtual void StopEffects() = 0;

    // 0..1 each; mute silences both without losing the volumes.
    void SetEffectsVolume(float v);
    void SetMusicVolume(float v);
    float EffectsVolume() const { return effectsVolume; }
    float MusicVolume() const { return musicVolume; }
    void SetMuted(bool on);
    bool Muted() const { return muted; }

    // Ids asked to play since the last call (effects and music alike).
    std::vector<std::string> TakePlayed();
    const std::vector<std::string>& Played() const { return played; }

    static std::string ResourcePath(const std::string& id) { return "Sounds/" + id; }

protected:
    void Record(const std::string& id) { played.push_back(id); }
    virtual void ApplyVolumes() {}
    float effectsVolume = 1, musicVolume = 1;
    bool muted = false;

private:
    std::vector<std::string> played;
};

class NullAudioDevice final : public AudioDevice {
public:
    void PlayEffect(const std::string& id) override { Record(id); }
    void PlayMusic(const std::string& id, bool = true) override
    {
        Record(id);
        music = id;
    }
    void StopMusic() override { music.clear(); }
    void StopEffects() override {}
    const std::string& CurrentMusic() const { return music; }

private:
    std::string music;
};

// SDL_mixer; falls back to a NullAudioDevice (with a warning) when the
// machine has no audio output.
std::unique_ptr<AudioDevice> CreateAudioDevice();

} // namespace Tamarind::Engine
