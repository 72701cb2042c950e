#pragma once
// How a JSON tree becomes rows of (leaf path, JSON scalar) and back; shared
// by the SQLite store and any later row-based back end.

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Tamarind::Cloud::TreeRows {

struct Range {
    std::string Low, High;        // rows strictly below the node: Low <= path < High
    std::size_t PrefixLength = 0; // what to cut from such a row's path to make it relative
};
Range ChildRange(const std::string& path);

// Calls emit(path, scalar JSON) for each leaf of value under base; null and
// empty objects or arrays make no rows.
void Flatten(const nlohmann::json& value, const std::string& base,
             const std::function<void(const std::string&, const std::string&)>& emit);

// What value takes as rows under base, not counting the first skip bytes of
// each row's path: the sum of the rows' path and value lengths.
std::size_t Bytes(const nlohmann::json& value, const std::string& base, std::size_t skip);

// The value of rows given relative to their node ("" is the node itself).
nlohmann::json Assemble(const std::vector<std::pair<std::string, std::string>>& rows);

} // namespace Tamarind::Cloud::TreeRows
