/*
 * Turns the cloud's JSON list of levelsets into checked values and back. ListFromJson hands each
 * array entry to FromJson, which reads the two whole numbers through IntField, and one bad entry
 * spoils the whole list. IsValidName is a separate check that parsing does not run, so a parsed
 * entry may still carry a name that cannot be used.
 */
#include "content/levelsets/LevelsetMeta.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Tamarind {

namespace {

// A 32-bit integer field, or none when it is there with another type.
std::optional<int> IntField(const nlohmann::json& entry, const char* key)
{
    auto it = entry.find(key);
    // A missing or null field counts as 0; none is kept for a value that is there but wrong.
    if (it == entry.end() || it->is_null()) return 0;
    if (it->is_number_integer()) {
        auto v = it->get<long long>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(v);
    }
    // Written by hand as 3.0: still a whole number.
    if (it->is_number_float()) {
        double v = it->get<double>();
        // NaN fails the first test, as it equals nothing, and infinity the second; 3.5 is refused
        // and 3.0 gives 3.
        if (v != std::floor(v) || std::abs(v) > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(v);
    }
    return std::nullopt;
}

std::optional<LevelsetMeta> FromJson(const nlohmann::json& entry)
{
    if (!entry.is_object()) return std::nullopt;
    LevelsetMeta meta;
    if (auto it = entry.find("levelsetName"); it != entry.end() && !it->is_null()) {
        if (!it->is_string()) return std::nullopt;
        meta.LevelsetName = it->get<std::string>();
    }
    if (auto it = entry.find("weight"); it != entry.end() && !it->is_null()) {
        if (!it->is_number()) return std::nullopt;
        meta.Weight = it->get<float>();
        // One infinite weight would make a sum of weights useless for a draw.
        if (!std::isfinite(meta.Weight)) return std::nullopt;
    }
    auto count = IntField(entry, "levelCount");
    auto gold = IntField(entry, "goldConfig");
    if (!count || !gold) return std::nullopt;
    meta.LevelCount = *count;
    meta.GoldConfig = *gold;
    return meta;
}

} // namespace

std::optional<std::vector<LevelsetMeta>> LevelsetMeta::ListFromJson(const nlohmann::json& value)
{
    if (!value.is_array()) return std::nullopt;
    std::vector<LevelsetMeta> list;
    list.reserve(value.size());
    for (const auto& entry : value) {
        auto meta = FromJson(entry);
        // An empty array still gives an empty list, not none.
        if (!meta) return std::nullopt;
        list.push_back(std::move(*meta));
    }
    return list;
}

bool LevelsetMeta::IsValidName(std::string_view name)
{
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

nlohmann::json LevelsetMeta::ToJson() const
{
    // The keys match those FromJson reads, so a written entry can be read again.
    return {{"levelsetName", LevelsetName}, {"weight", Weight}, {"levelCount", LevelCount}, {"goldConfig", GoldConfig}};
}

} // namespace Tamarind
