#pragma once
// AudioSource: one output of the audio device as the scene hands it to the
// audio service — one of the two effect sources, or the music source. A
// default-made source is unset and does nothing, so a service never needs
// to check its settings before it plays or stops.

#include "core/audio/SoundClip.h"

namespace Tamarind::Engine {
class AudioDevice;
}

namespace Tamarind {

class AudioSource {
public:
    AudioSource() = default;
    static AudioSource Effects(Engine::AudioDevice& device, int index);
    static AudioSource Music(Engine::AudioDevice& device);

    bool IsSet() const { return device != nullptr; }
    bool IsMusic() const { return music; }

    // Effect sources: plays once, over whatever the source already plays.
    void PlayOneShot(const SoundClip& clip, float volume);
    // Music source: the clip and looping that Play() starts.
    SoundClip clip;
    bool loop = false;
    void Play();
    // Only the music source knows whether it plays; effects answer false.
    bool IsPlaying() const;
    void Stop();

private:
    Engine::AudioDevice* device = nullptr;
    int index = 0;
    bool music = false;
};

} // namespace Tamarind
