#pragma once
// Session: one client's connection to the service, as the service sees it.
// Answers and listener events go out through Deliver, on the service thread,
// in the one global commit order; a transport (the in-process queue or a
// WebSocket) takes them from there without blocking the service.

#include <cstddef>
#include <string>

namespace Tamarind::Cloud {

class Session {
public:
    virtual ~Session() = default;
    virtual void Deliver(std::string message) = 0;
    // Bytes handed to Deliver that have not left yet; the service holds back
    // the next group while a session lags far behind, so writers cannot
    // outrun the listeners' connections without bound.
    virtual std::size_t Backlog() const { return 0; }
};

} // namespace Tamarind::Cloud
