/*
 * Maps error codes to their names and back through one table indexed by the enum's value.
 */
#include "cloud/wire/ServiceError.h"

#include <array>

namespace Tamarind::Cloud {

namespace {
// Must keep the order and length of ErrorCode, as both lookups treat the index as the code:
// NotFound is 6.
constexpr std::array<std::string_view, 9> Names = {"Unavailable",     "Timeout",         "PermissionDenied",
                                                   "Unauthenticated", "InvalidArgument", "TooLarge",
                                                   "NotFound",        "Internal",        "TooMany"};
}

std::string_view CodeName(ErrorCode code) { return Names[static_cast<std::size_t>(code)]; }

std::optional<ErrorCode> ParseCode(std::string_view name)
{
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == name) return static_cast<ErrorCode>(i);
    return std::nullopt;
}

} // namespace Tamarind::Cloud
