#pragma once
// AudioDevice: the game's sound output.
//
// Two sources for effects and one for music. An effect plays once on a
// source and overlaps whatever that source already plays (each source mixes
// a few voices, so a quick run of letter tones is never cut short; only when
// all its voices are busy does the oldest give way). PlayEffect takes the
// first source at full volume. Clips are named by id and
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
    static constexpr int VoicesPerSource = 6;

    virtual ~AudioDevice() = default;
    void PlayEffect(const std::string& id) { PlayOneShot(0, id, 1); }
    // source is 0 or 1 (others are clamped); volume 0..1 on top of the effects volume.
    virtual void PlayOneShot(int source, const std::string& id, float volume) = 0;
    // Silences one effect source at once.
    virtual void StopSource(int source) = 0;
    virtual void PlayMusic(const std::string& id, bool loop = true) = 0;
    virtual void StopMusic() = 0;
    virtual bool MusicPlaying() const = 0;
    void StopEffects()
    {
        for (int i = 0; i < EffectSources; ++i) StopSource(i);
    }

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
    void PlayOneShot(int, const std::string& id, float) override { Record(id); }
    void StopSource(int) override {}
    void PlayMusic(const std::string& id, bool = true) override
    {
        Record(id);
        music = id;
    }
    void StopMusic() override { music.clear(); }
    bool MusicPlaying() const override { return !music.empty(); }
    const std::string& CurrentMusic() const { return music; }

private:
    std::string music;
};

// SDL_mixer; falls back to a NullAudioDevice (with a warning) when the
// machine has no audio output.
std::unique_ptr<AudioDevice> CreateAudioDevice();

} // namespace Tamarind::Engine
