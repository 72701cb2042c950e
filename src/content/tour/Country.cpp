/*
 * Derives level ranges and counts from the location pointers at each call, storing none of them,
 * so the answers follow the numbers the locations hold at that moment.
 */
#include "content/tour/Country.h"

#include "content/tour/Location.h"
#include "core/localisation/TextLocalisation.h"

namespace Tamarind {
namespace {

int SumOfCounts(const std::vector<const Location*>& locations)
{
    int sum = 0;
    for (const auto* location : locations) sum += location->LevelCount();
    return sum;
}

} // namespace

int Country::StartLevel() const
{
    // Front is taken as the lowest level and back as the highest, so SetLocations must be given
    // the list in level order.
    const auto& list = Locations();
    return list.empty() ? 0 : list.front()->StartLevel();
}

int Country::EndLevel() const
{
    const auto& list = Locations();
    return list.empty() ? 0 : list.back()->EndLevel();
}

int Country::LevelCount() const { return SumOfCounts(Locations()); }

std::string MasterCountry::Name() const { return TextLocalisation::Text(TextNames::ingame545); }

int MasterCountry::StartLevel() const
{
    return challengeLocations.empty() ? 0 : challengeLocations.front()->StartLevel();
}

int MasterCountry::LevelCount() const { return SumOfCounts(challengeLocations); }

} // namespace Tamarind
