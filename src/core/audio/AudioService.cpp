/*
 * Turns sound ids into clips and hands them to the audio sources when the matching switch is on.
 * Creation reads the switches and builds the clip map; the play methods call SetupSounds again,
 * which returns at once when the map exists. Effects and letter tones depend on isSoundEnabled,
 * music on isMusicEnabled, and stopping ignores both.
 */
#include "core/audio/AudioService.h"

#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/Log.h"

#include <algorithm>
#include <exception>

namespace Tamarind::Services {

void AudioService::OnCreated()
{
    TamSingleton<AudioService>::OnCreated();
    Initialize();
    SetupSounds();
}

void AudioService::Initialize()
{
    isMusicEnabled = LS::Get(SKe::IsMusicEnabled);
    StopMusic();
    isSoundEnabled = LS::Get(SKe::IsSoundEnabled);
}

void AudioService::SetupSounds()
{
    if (soundMap) return;
    // Stored before it is filled, so a sound asked for while it is being
    // built cannot start a second build.
    soundMap.emplace();
    auto& map = *soundMap;
    // Starts at 1 because None has no clip; PlaySound and PlaySound2 turn it away before any
    // lookup.
    for (int i = 1; i < AudioCount; ++i) {
        auto id = static_cast<Audio>(i);
        auto name = AudioName(id);
        auto found = std::find_if(Sounds.begin(), Sounds.end(),
                                  [name](const SoundClip& c) { return !c.Empty() && c.Name == name; });
        if (found == Sounds.end()) {
            Engine::Log::Error("Audio {} could not be found", name);
            // The empty clip gives the id an entry all the same, so a missing clip is logged once
            // here and later plays nothing.
            map[id] = SoundClip{};
        } else {
            map[id] = *found;
        }
    }
    forwardSounds.clear();
    // Both loops rely on the enum keeping Letter0 to Letter9, and LetterReverse1 to
    // LetterReverse9, side by side and in order; a member put between them would become a tone.
    for (int i = static_cast<int>(Audio::Letter0); i <= static_cast<int>(Audio::Letter9); ++i)
        forwardSounds.push_back(map[static_cast<Audio>(i)]);
    backwardsSounds.clear();
    for (int i = static_cast<int>(Audio::LetterReverse1); i <= static_cast<int>(Audio::LetterReverse9); ++i)
        backwardsSounds.push_back(map[static_cast<Audio>(i)]);
}

SoundClip AudioService::ClipOf(Audio id) const
{
    if (!soundMap) return {};
    auto it = soundMap->find(id);
    return it == soundMap->end() ? SoundClip{} : it->second;
}

void AudioService::PlaySound(Audio id, float intensity)
{
    if (id == Audio::None || !isSoundEnabled) return;
    SetupSounds();
    soundSource.PlayOneShot(ClipOf(id), intensity);
}

void AudioService::PlaySound2(Audio id)
{
    if (id == Audio::None || !isSoundEnabled) return;
    SetupSounds();
    soundSource2.PlayOneShot(ClipOf(id), 1);
}

void AudioService::PlayLetterSound(int value, bool isForward)
{
    if (!isSoundEnabled) return;
    if (value < 1) {
        // A letter without a place in the selection has no tone.
        Engine::Log::Error("[AudioService] No letter tone for position {}", value);
        return;
    }
    SetupSounds();
    const auto& list = isForward ? forwardSounds : backwardsSounds;
    if (list.empty()) return;
    // Position 1 is index 0. Position 11 forward gives 10 % 10 = 0, Letter0 again; position 10
    // backward gives 9 % 9 = 0, LetterReverse1 again.
    soundSource.PlayOneShot(list[static_cast<std::size_t>(value - 1) % list.size()], 1);
}

void AudioService::PlayMusic(Audio id)
{
    if (!isMusicEnabled) return;
    SetupSounds();
    auto clip = ClipOf(id);
    // Returns before touching the source, so music already playing goes on when the requested clip
    // is missing.
    if (clip.Empty()) return;
    musicSource.clip = clip;
    musicSource.loop = true;
    musicSource.Play();
}

void AudioService::StopMusic()
{
    if (musicSource.IsSet() && musicSource.IsPlaying()) musicSource.Stop();
}

void AudioService::SetIsMusicEnabled(bool on)
{
    isMusicEnabled = on;
    StopMusic();
}

void AudioService::ExitApplication()
{
    // Each on its own: a failing stop must not keep the other source playing.
    for (auto* source : {&soundSource, &soundSource2}) {
        try {
            source->Stop();
        } catch (const std::exception& e) {
            Engine::Log::Warning("[AudioService] A sound source could not be stopped: {}", e.what());
        }
    }
}

} // namespace Tamarind::Services
