#pragma once
// AudioService: every sound of the game goes through here — short effects
// by Audio id, the letter tones of a selection, and looping music on
// request. It owns the effects and music switches (read from storage at
// creation; whoever changes a switch stores it first and then tells the
// service), so "sound off" is decided in one place. One singleton that lives
// as long as the scene; main thread only.

#include "core/audio/Audio.h"
#include "core/audio/AudioSource.h"
#include "core/component/TamSingleton.h"

#include <map>
#include <optional>
#include <vector>

namespace Tamarind {

// A clip with the sound id it stands for. Kept for asset lists; the service
// itself matches clips by name.
struct AudioData {
    Audio Id = Audio::None;
    SoundClip Clip;
};

namespace Services {

class AudioService : public TamSingleton<AudioService> {
public:
    // Scene settings: the clips (one per member name; the first of a name
    // wins, empty entries are skipped) and the three sources.
    std::vector<SoundClip> Sounds;
    AudioSource soundSource;  // every effect and letter tone
    AudioSource soundSource2; // PlaySound2 only
    AudioSource musicSource;

    void OnCreated() override;
    void Initialize();
    // Builds the clip map and the two tone lists, once.
    void SetupSounds();

    void PlaySound(Audio id, float intensity = 1);
    void PlaySound2(Audio id);
    // Tone number value (from 1) of the forward or the backward list; the
    // lists repeat, every 10 and every 9 letters.
    void PlayLetterSound(int value, bool isForward);
    void PlayMusic(Audio id);
    void StopMusic();

    void SetIsSoundEnabled(bool on) { isSoundEnabled = on; }
    // Stops the music whatever the new value: turning music on starts nothing.
    void SetIsMusicEnabled(bool on);

    // Going to the background silences both effect sources.
    void ExitApplication() override;

    // Whether the map is built, and the clip of an id there (for tests and the driver).
    bool HasSoundMap() const { return soundMap.has_value(); }
    SoundClip ClipOf(Audio id) const;

private:
    std::optional<std::map<Audio, SoundClip>> soundMap;
    std::vector<SoundClip> forwardSounds;
    std::vector<SoundClip> backwardsSounds;
    bool isSoundEnabled = true;
    bool isMusicEnabled = true;
};

} // namespace Services
} // namespace Tamarind
