#pragma once
// The errors of the cloud service, as they travel in answers: a code from a
// closed set (the same names as the game's CloudErrorCode) and a text fit for
// a log. Every failed request is answered with one; nothing fails silently.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Tamarind::Cloud {

enum class ErrorCode {
    Unavailable,
    Timeout,
    PermissionDenied,
    Unauthenticated,
    InvalidArgument,
    TooLarge,
    NotFound,
    Internal,
    TooMany
};

std::string_view CodeName(ErrorCode code);
std::optional<ErrorCode> ParseCode(std::string_view name);

// The rules' refusal, word for word what the database has always said.
inline constexpr const char* PermissionDeniedText = "This client does not have permission to perform this operation.";

class ServiceError : public std::runtime_error {
public:
    ServiceError(ErrorCode code, const std::string& message) : std::runtime_error(message), code(code) {}
    ErrorCode Code() const { return code; }

private:
    ErrorCode code;
};

// One of the service's own files is damaged: a store that is not one or fails
// its integrity check, a key file that holds no key. The embedded cloud moves
// its store aside and starts afresh; a server will not start on it.
class DamagedFileError : public ServiceError {
public:
    explicit DamagedFileError(const std::string& message) : ServiceError(ErrorCode::Internal, message) {}
};

[[noreturn]] inline void Refuse() { throw ServiceError(ErrorCode::PermissionDenied, PermissionDeniedText); }
[[noreturn]] inline void BadInput(const std::string& message)
{
    throw ServiceError(ErrorCode::InvalidArgument, message);
}

} // namespace Tamarind::Cloud
