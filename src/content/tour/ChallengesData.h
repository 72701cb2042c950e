#pragma once
// ChallengesData: the 100 challenge locations that follow the world tour
// (ids 10001 to 10100), in id order. WorldTourData::Configure copies them
// behind the last country and numbers their levels there; these rows carry
// no levels and no country.

#include "content/tour/Location.h"

#include <span>
#include <vector>

namespace Tamarind {

class ChallengesData {
public:
    static const std::vector<Location>& ChallengeLocations();

    // The challenges whose id is in completed, in challenge order, then the
    // first one not in it (when one is left). The table's own objects.
    static std::vector<const Location*> GetChallenges(std::span<const int> completed);
    // With no list: the first challenge alone.
    static std::vector<const Location*> GetChallenges();
};

} // namespace Tamarind
