// libFuzzer target: the service's message parser, fed anything. Whatever the
// bytes, parsing ends with a Request or a ServiceError, never a crash, and
// an accepted write's value passes the store's own checks again.

#include "cloud/wire/Message.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Tamarind::Cloud;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        auto request = ParseRequest(text);
        if (request.Operation == Op::Set) {
            CheckValue(request.Value, request.Path);
            ResolveTimestamps(request.Value, 1);
            (void)request.Value.dump();
        }
    } catch (const ServiceError&) {}
    (void)FindRequestId(text);
    return 0;
}
