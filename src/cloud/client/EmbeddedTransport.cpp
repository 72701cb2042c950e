#include "cloud/client/EmbeddedTransport.h"

#include "cloud/CloudService.h"
#include "cloud/Session.h"

namespace Tamarind::Cloud {

struct EmbeddedTransport::Link final : Session {
    std::function<void(std::string)> Receive;
    void Deliver(std::string message) override { Receive(std::move(message)); }
};

EmbeddedTransport::~EmbeddedTransport() { Stop(); }

// The client's callbacks take the client's own lock, and the client calls
// Send under it: so the transport tells the client only after letting go of
// its lock, or a reconnection on one thread and a call on another would each
// hold the lock the other waits for.

void EmbeddedTransport::Start(Events e)
{
    std::function<void()> connected;
    {
        std::lock_guard lock(mutex);
        events = std::move(e);
        if (!service->Running()) return;
        link = std::make_shared<Link>();
        link->Receive = events.Message;
        up = true;
        connected = events.Connected;
    }
    connected();
}

bool EmbeddedTransport::Send(std::string text)
{
    std::function<void(std::string)> disconnected;
    {
        std::lock_guard lock(mutex);
        if (stopped || !up) return false;
        if (service->Submit(link, std::move(text))) return true;
        up = false;
        disconnected = events.Disconnected;
    }
    disconnected("the cloud service stopped");
    return false;
}

void EmbeddedTransport::Reconnect()
{
    std::function<void()> connected;
    {
        std::lock_guard lock(mutex);
        if (stopped || up || !service->Running()) return;
        // The service came back: a new session, as after a reconnection.
        link = std::make_shared<Link>();
        link->Receive = events.Message;
        up = true;
        connected = events.Connected;
    }
    connected();
}

void EmbeddedTransport::Stop()
{
    std::lock_guard lock(mutex);
    if (stopped) return;
    stopped = true;
    if (link && service->Running()) service->Detach(link);
    up = false;
}

} // namespace Tamarind::Cloud
