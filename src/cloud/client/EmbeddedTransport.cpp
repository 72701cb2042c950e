#include "cloud/client/EmbeddedTransport.h"

#include "cloud/CloudService.h"
#include "cloud/Session.h"

namespace Tamarind::Cloud {

struct EmbeddedTransport::Link final : Session {
    std::function<void(std::string)> Receive;
    void Deliver(std::string message) override { Receive(std::move(message)); }
};

EmbeddedTransport::~EmbeddedTransport() { Stop(); }

void EmbeddedTransport::Start(Events e)
{
    std::lock_guard lock(mutex);
    events = std::move(e);
    if (!service->Running()) return;
    link = std::make_shared<Link>();
    link->Receive = events.Message;
    up = true;
    events.Connected();
}

bool EmbeddedTransport::Send(std::string text)
{
    std::lock_guard lock(mutex);
    if (stopped || !up) return false;
    if (service->Submit(link, std::move(text))) return true;
    up = false;
    events.Disconnected("the cloud service stopped");
    return false;
}

void EmbeddedTransport::Reconnect()
{
    std::lock_guard lock(mutex);
    if (stopped || up || !service->Running()) return;
    // The service came back: a new session, as after a reconnection.
    link = std::make_shared<Link>();
    link->Receive = events.Message;
    up = true;
    events.Connected();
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
