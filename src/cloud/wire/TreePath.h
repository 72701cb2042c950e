#pragma once
// Paths of the tree as the service sees them: keys joined by "/". The service
// checks every path itself, whatever the client did: a key is non-empty, at
// most Limits::MaxKeyBytes, and holds none of . $ # [ ] / nor a control
// character (so "..", "#", "$", "[" and "]" never reach the store).
// Children are ordered as the game expects: keys that are 32-bit integers
// first by value, then the rest by byte.

#include <string>
#include <string_view>
#include <vector>

namespace Tamarind::Cloud {

using TreePath = std::vector<std::string>;

bool IsValidTreeKey(std::string_view key);
// Leading, trailing and doubled slashes are dropped; throws ServiceError
// (InvalidArgument) naming the path when a key is invalid.
TreePath ParseTreePath(std::string_view text);
std::string JoinTreePath(const TreePath& path);
// a is an ancestor of b, or equal to it.
bool IsPrefixOf(const TreePath& a, const TreePath& b);
bool TreeKeyLess(std::string_view a, std::string_view b);

// A path of file storage: names joined by "/", which may hold dots (file
// endings) but are never "." or "..", nor hold # $ [ ] or a control
// character. Returns the normal form; throws ServiceError(InvalidArgument).
std::string ParseFilePath(std::string_view text);

} // namespace Tamarind::Cloud
