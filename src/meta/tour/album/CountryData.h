#pragma once
// CountryData: what one card of the album shows, made afresh at each opening
// of the album from the world tour and the player's current location.

namespace Tamarind {
class Country;
class Location;
} // namespace Tamarind

namespace Tamarind::UI {

struct CountryData {
    const Tamarind::Country* Country = nullptr;
    // The player's current location.
    const Location* Current = nullptr;
    // One of the country's locations is the current one.
    bool IsCurrentCountry = false;
    // The card's place in the album, from 0.
    int Idx = 0;
};

} // namespace Tamarind::UI
