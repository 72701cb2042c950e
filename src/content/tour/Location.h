#pragma once
// Location: one place of the world tour or one challenge location, with the
// levels it holds once WorldTourData::Configure has numbered them.
//
// A plain record: the tables make every location once and keep it for the
// whole run, so Next, Previous and Country are plain pointers that readers
// follow but never own.

#include "content/tour/GameplayColorMap.h"

#include <string>

namespace Tamarind {

class Country;

class Location {
public:
    // The place within its country, 1 to 4; for a challenge its number.
    int LocationOrder() const { return locationOrder; }
    void SetLocationOrder(int value) { locationOrder = value; }
    int LocationId() const { return locationId; }
    void SetLocationId(int value) { locationId = value; }
    // Its country's order; 0 on the configured challenge locations.
    int CountryOrder() const { return countryOrder; }
    void SetCountryOrder(int value) { countryOrder = value; }
    // World tour: an English description of the picture, never shown (empty
    // on some rows). Challenge: the place name, looked up as a text key.
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    int BackgroundId() const { return backgroundId; }
    void SetBackgroundId(int value) { backgroundId = value; }

    int StartLevel() const { return startLevel; }
    void SetStartLevel(int value) { startLevel = value; }
    int EndLevel() const { return endLevel; }
    void SetEndLevel(int value) { endLevel = value; }
    int LevelCount() const { return levelCount; }
    void SetLevelCount(int value) { levelCount = value; }

    const GameplayColorMap& ColorMap() const { return colorMap; }
    void SetColorMap(GameplayColorMap value) { colorMap = std::move(value); }

    // Neighbours in level order; null before the first and after the last.
    const Location* Next() const { return next; }
    void SetNext(const Location* value) { next = value; }
    const Location* Previous() const { return previous; }
    void SetPrevious(const Location* value) { previous = value; }

    // The English country name as the table stores it.
    const std::string& CountryName() const { return countryName; }
    void SetCountryName(std::string value) { countryName = std::move(value); }
    // The country that holds it (the master country for a challenge); null
    // before Configure and on the challenge table's own rows.
    const Tamarind::Country* Country() const { return country; }
    void SetCountry(const Tamarind::Country* value) { country = value; }

private:
    int locationOrder = 0;
    int locationId = 0;
    int countryOrder = 0;
    std::string name;
    int backgroundId = 0;
    int startLevel = 0;
    int endLevel = 0;
    int levelCount = 0;
    GameplayColorMap colorMap;
    const Location* next = nullptr;
    const Location* previous = nullptr;
    std::string countryName;
    const Tamarind::Country* country = nullptr;
};

} // namespace Tamarind
