#pragma once
// A leaderboard row.
// Local storage keeps it whole as JSON text; the owning feature completes its
// fields.

#include <nlohmann/json_fwd.hpp>

namespace Tamarind {

struct Score {
    bool operator==(const Score&) const = default;
};

void to_json(nlohmann::json& json, const Score& value);
// Accepts any object, so a value written by a later version still reads.
void from_json(const nlohmann::json& json, Score& value);

} // namespace Tamarind
