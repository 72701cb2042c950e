#pragma once
// Session: one client's connection to the service, as the service sees it.
// Answers and listener events go out through Deliver, on the service thread,
// in the one global commit order; a transport (the in-process queue or a
// WebSocket) takes them from there without blocking the service.

#include <string>

namespace Tamarind::Cloud {

class Session {
public:
    virtual ~Session() = default;
    virtual void Deliver(std::string message) = 0;
};

} // namespace Tamarind::Cloud
