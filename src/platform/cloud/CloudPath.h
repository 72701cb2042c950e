#pragma once
// Paths and keys of the realtime database.
//
// A path is keys joined by "/" ("game/abc/players"); the empty path is the
// root. A key is non-empty, at most 768 bytes, and holds none of
// . $ # [ ] / or control characters. Children are listed in key order:
// keys that are 32-bit integers first, by value, then the others by byte.

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Tamarind::Platform {

bool IsValidKey(std::string_view key);
// Leading, trailing and doubled slashes are tolerated and dropped.
bool IsValidPath(std::string_view path);
// The keys of a path; throws CloudError(InvalidArgument) when invalid.
std::vector<std::string> SplitPath(std::string_view path);
// Normal form of parent + "/" + child; throws like SplitPath.
std::string JoinPath(std::string_view parent, std::string_view child);

// The database's key order (see above): true when a sorts before b.
bool KeyLess(std::string_view a, std::string_view b);

// The placeholder the server replaces by its time in Unix milliseconds:
// {".sv":"timestamp"}.
nlohmann::json ServerTimestamp();
bool IsServerTimestamp(const nlohmann::json& value);

} // namespace Tamarind::Platform
