#pragma once
// LevelsetMeta: one levelset offered for a language in the cloud, as listed
// under "levelSetBlocks/<language>/meta". The cloud spells the keys in lower
// camel case ("levelsetName", "weight", "levelCount", "goldConfig"); other
// keys are ignored and a missing one leaves its field at zero.

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tamarind {

struct LevelsetMeta {
    std::string LevelsetName;
    float Weight = 0;
    int LevelCount = 0;
    int GoldConfig = 0;

    // A levelset the choice can store: a valid name and at least one level.
    bool IsUsable() const { return IsValidName(LevelsetName) && LevelCount != 0; }
    // Names come from the cloud and become path segments: only
    // [A-Za-z0-9_-]{1,64}.
    static bool IsValidName(std::string_view name);

    // The list a meta node holds; none for anything but an array of objects
    // whose fields have the right types.
    static std::optional<std::vector<LevelsetMeta>> ListFromJson(const nlohmann::json& value);
    nlohmann::json ToJson() const;

    bool operator==(const LevelsetMeta&) const = default;
};

} // namespace Tamarind
