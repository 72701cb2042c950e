/*
 * Passes play and stop calls on to the audio device. An unset source does nothing, and a play call
 * meant for the other kind of source, or with an empty clip, is dropped.
 */
#include "core/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"

namespace Tamarind {

AudioSource AudioSource::Effects(Engine::AudioDevice& device, int index)
{
    AudioSource s;
    s.device = &device;
    s.index = index;
    return s;
}

AudioSource AudioSource::Music(Engine::AudioDevice& device)
{
    AudioSource s;
    s.device = &device;
    s.music = true;
    return s;
}

void AudioSource::PlayOneShot(const SoundClip& oneShot, float volume)
{
    if (!device || music || oneShot.Empty()) return;
    device->PlayOneShot(index, oneShot.Name, volume);
}

void AudioSource::Play()
{
    if (!device || !music || clip.Empty()) return;
    device->PlayMusic(clip.Name, loop);
}

bool AudioSource::IsPlaying() const { return device && music && device->MusicPlaying(); }

void AudioSource::Stop()
{
    if (!device) return;
    // Music is stopped without an index; effect sources are told apart by theirs.
    if (music) device->StopMusic();
    else device->StopSource(index);
}

} // namespace Tamarind
