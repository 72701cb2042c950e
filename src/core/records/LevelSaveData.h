#pragma once
// The saved blocks board of one level.
// Local storage keeps it whole as JSON text; the owning feature completes its
// fields.

#include <nlohmann/json_fwd.hpp>

namespace Tamarind {

struct LevelSaveData {
    bool operator==(const LevelSaveData&) const = default;
};

void to_json(nlohmann::json& json, const LevelSaveData& value);
// Accepts any object, so a value written by a later version still reads.
void from_json(const nlohmann::json& json, LevelSaveData& value);

} // namespace Tamarind
