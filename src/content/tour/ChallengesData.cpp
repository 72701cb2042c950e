/*
 * Picks the challenge rows out of the embedded table once, on first use, and answers from that
 * sorted list. The pointers it returns lead into the static list, so they stay valid for the whole
 * run.
 */
#include "content/tour/ChallengesData.h"

#include "content/tour/WorldTourRows.h"

#include <algorithm>

namespace Tamarind {

const std::vector<Location>& ChallengesData::ChallengeLocations()
{
    static const auto locations = [] {
        std::vector<Location> list;
        for (const auto& row : EmbeddedWorldTourRows()) {
            if (row.Kind != WorldTourRow::Kind::Challenge) continue;
            list.push_back(LocationFromRow(row));
        }
        std::ranges::sort(list, {}, &Location::LocationOrder); // the orders are distinct
        return list;
    }();
    return locations;
}

std::vector<const Location*> ChallengesData::GetChallenges(std::span<const int> completed)
{
    std::vector<const Location*> result;
    // With challenges A, B and C in order and A and C completed, the result is A, C, B: the open
    // one goes last.
    const Location* firstOpen = nullptr;
    for (const auto& location : ChallengeLocations()) {
        if (std::ranges::find(completed, location.LocationId()) != completed.end()) result.push_back(&location);
        else if (!firstOpen) firstOpen = &location;
    }
    if (firstOpen) result.push_back(firstOpen);
    return result;
}

std::vector<const Location*> ChallengesData::GetChallenges()
{
    const auto& all = ChallengeLocations();
    if (all.empty()) return {};
    return {&all.front()};
}

} // namespace Tamarind
