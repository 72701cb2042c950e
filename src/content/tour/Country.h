#pragma once
// Country: a country of the world tour and the locations it holds in level
// order; MasterCountry: the one pseudo-country that holds the challenge
// locations after the last country.
//
// The master country answers differently (order 1000, a localised name, an
// end level of 100000 so that every level past the tour falls to it), which is
// why the members are virtual.

#include "core/localisation/TextNames.h"

#include <string>
#include <vector>

namespace Tamarind {

class Location;

class Country {
public:
    virtual ~Country() = default;

    virtual int CountryOrder() const { return countryOrder; }
    virtual void SetCountryOrder(int value) { countryOrder = value; }
    // The English name as the table stores it.
    virtual std::string Name() const { return name; }
    virtual void SetName(std::string value) { name = std::move(value); }
    virtual TextNames TranslationKey() const { return translationKey; }
    virtual void SetTranslationKey(TextNames value) { translationKey = value; }
    virtual const std::vector<const Location*>& Locations() const { return locations; }
    virtual void SetLocations(std::vector<const Location*> value) { locations = std::move(value); }

    // The first location's start, the last one's end, and the sum of their
    // counts; 0 without locations.
    virtual int StartLevel() const;
    virtual int EndLevel() const;
    virtual int LevelCount() const;

private:
    int countryOrder = 0;
    std::string name;
    TextNames translationKey = TextNames::PlayText;
    std::vector<const Location*> locations;
};

class MasterCountry : public Country {
public:
    static constexpr int Order = 1000;
    static constexpr int LastLevel = 100000;

    int CountryOrder() const override { return Order; }
    // The localised "Challenges" text.
    std::string Name() const override;
    const std::vector<const Location*>& Locations() const override { return challengeLocations; }
    void SetLocations(std::vector<const Location*> value) override { challengeLocations = std::move(value); }
    int StartLevel() const override;
    int EndLevel() const override { return LastLevel; }
    int LevelCount() const override;

private:
    std::vector<const Location*> challengeLocations;
};

} // namespace Tamarind
