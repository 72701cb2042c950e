#pragma once
// The messages of the protocol (docs/cloud.md): requests in, answers and
// listener events out, each one JSON object. Parsing checks everything the
// service needs before it touches the store: size and nesting of the text
// (before a parser sees it), the operation and its fields, the path, and the
// written value (keys, depth, leaf count, the placeholder's form).

#include "cloud/wire/ServiceError.h"
#include "cloud/wire/TreePath.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace Tamarind::Cloud {

enum class Op {
    Get,
    Set,
    Remove,
    Listen,
    Unlisten,          // the tree
    SignIn,
    Resume,
    SignOut,
    DeleteUser,         // accounts
    Download,                                    // file storage
    IdpList,
    IdpCreate,
    IdpToken,                // the identity provider
};

enum class ListenKind { Value, ChildAdded };

struct Request {
    std::uint64_t Id = 0;
    Op Operation = Op::Get;
    TreePath Path;          // the tree ops
    std::string FilePath;   // Download
    nlohmann::json Value;   // Set: the checked value (null removes)
    nlohmann::json Body;    // the whole message, for the ops' other fields
};

// JSON text within maxBytes and maxDepth; throws ServiceError otherwise.
nlohmann::json ParseJsonText(std::string_view text, std::size_t maxBytes, int maxDepth);
// One request; throws ServiceError(InvalidArgument or TooLarge) naming what is wrong.
Request ParseRequest(std::string_view text);
// Checks a value to be written at path (keys, depth, leaves, placeholders).
void CheckValue(const nlohmann::json& value, const TreePath& at);
// Puts the service's time in place of every {".sv":"timestamp"}.
void ResolveTimestamps(nlohmann::json& value, std::int64_t nowMillis);
bool IsTimestampPlaceholder(const nlohmann::json& value);

// A field of the request's body; throws InvalidArgument when missing or of another type.
std::string StringField(const Request& request, const char* name);
std::string OptionalStringField(const Request& request, const char* name);

std::string AnswerText(std::uint64_t id, nlohmann::json fields);
std::string ErrorText(std::uint64_t id, ErrorCode code, std::string_view message);
// The id of a request that could not be parsed, when it got that far.
std::uint64_t FindRequestId(std::string_view text);
// Ids of requests that could not be read far enough to find theirs.
inline constexpr std::uint64_t UnknownRequestId = 0;

} // namespace Tamarind::Cloud
