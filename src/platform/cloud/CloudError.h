#pragma once
// The error every cloud call fails with: a code callers can act on and a
// message fit for the log. Refusals of the database's rules arrive as
// PermissionDenied with the database's own text.

#include <stdexcept>
#include <string>

namespace Tamarind::Platform {

enum class CloudErrorCode {
    Unavailable,      // no connection, or the cloud is off
    Timeout,          // no answer in time
    PermissionDenied, // the rules refused it
    Unauthenticated,  // needs a signed-in user
    InvalidArgument,  // a malformed path, value or token
    TooLarge,         // a download over its size limit
    NotFound,         // no such file or account
    Internal,
    TooMany,          // past a rate limit: try again later
};

class CloudError : public std::runtime_error {
public:
    CloudError(CloudErrorCode code, const std::string& message) : std::runtime_error(message), code(code) {}
    CloudErrorCode Code() const { return code; }

private:
    CloudErrorCode code;
};

} // namespace Tamarind::Platform
