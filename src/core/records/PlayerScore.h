#pragma once
// The player's multiplayer score.
// Local storage keeps it whole as JSON text; the owning feature completes its
// fields.

#include <nlohmann/json_fwd.hpp>

namespace Tamarind {

struct PlayerScore {
    bool operator==(const PlayerScore&) const = default;
};

void to_json(nlohmann::json& json, const PlayerScore& value);
// Accepts any object, so a value written by a later version still reads.
void from_json(const nlohmann::json& json, PlayerScore& value);

} // namespace Tamarind
