#pragma once
// SoundClip: a clip of the built-in sounds, by its name. The audio device
// loads it from "Sounds/<name>" when it first plays. An empty name is the
// empty entry: a missing clip in a list, which plays nothing.

#include <string>

namespace Tamarind {

struct SoundClip {
    std::string Name;
    bool Empty() const { return Name.empty(); }
    bool operator==(const SoundClip&) const = default;
};

} // namespace Tamarind
