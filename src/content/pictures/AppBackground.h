#pragma once
// AppBackground: the BackgroundImage of a location, for the views. The
// gradient is the country's (CountryOrder modulo 8; 0 for the challenges).
// Main thread (the texts are localised at the call).

#include "content/pictures/BackgroundImage.h"

namespace Tamarind {

class AppBackground {
public:
    // The location of a level; 0 or less means the current level.
    static BackgroundImage GetForSinglePlayerLevel(int levelId);
    // The location of a random level the player has passed (level 1 at first).
    static BackgroundImage GetRandom();
    // The location itself; a challenge location has no country name.
    static BackgroundImage Get(const Location& location);
    // buffer steps on from the current location; past the last one, a random
    // world-tour location.
    static BackgroundImage GetNext(int buffer);

private:
    static BackgroundImage Make(const Location& location);
};

} // namespace Tamarind
