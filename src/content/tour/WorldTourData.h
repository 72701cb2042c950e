#pragma once
// WorldTourData: the campaign's journey, 61 countries of four locations each
// followed by 100 challenge locations, and which location any level belongs
// to (and so its country, picture, caption and board colours).
//
// The table is compiled in (WorldTourRows.txt). Configure numbers the levels,
// five a location, and groups the locations into countries; it runs once, at
// start-up, and the table is read-only afterwards, so worker threads may read
// it without a lock. The texts it hands out are localised at the call.

#include "content/tour/Country.h"
#include "content/tour/Location.h"
#include "core/localisation/TextNames.h"

#include <optional>
#include <string>
#include <vector>

namespace Tamarind {

class WorldTourData {
public:
    static constexpr int LevelCountForLocation = 5;

    // Numbers the levels and builds the country list; does nothing once done.
    // Throws std::runtime_error (and changes nothing) when a country name is
    // no text key. Safe to call from several threads.
    static void Configure();

    // The location holding level. Past the last level the challenge levels
    // repeat from their start (1221 + level mod 1720); a level that lands past
    // the last challenge gets a random world-tour location. A level below 1
    // gets the first location.
    static const Location& GetLocationForLevel(int level);
    // The location of the current level of the current language.
    static const Location& Current();

    // Null until Configure ran; then the 61 countries in level order and the
    // master country last.
    static const std::vector<const Country*>* CountryList();
    static int LastLevel();
    static int MasterCountryStartLevel();

    // The 244 world-tour locations in the table's own order (not level order).
    static const std::vector<Location>& Locations();
    // The caption key of a world-tour location; none for a challenge.
    static std::optional<TextNames> LocationDescKey(int locationId);

    // The localised country name; empty for no country and for the master
    // country, which has no name key of its own.
    static std::string GetCountryName(const Country* country);
    // An ordinary country's localised name; for a challenge location its
    // country text read as a key as it stands (empty when it is no key).
    static std::string GetCountryName(const Location& location);
    // The caption shown for a location; "Location <id>" when none is found.
    static std::string GetLocationName(const Location& location);
    // The caption of a location outside the caption map, from its place name
    // or else its country. Throws std::runtime_error without a country name.
    static std::string GetChallengeNameExp(const Location& location);
};

} // namespace Tamarind
