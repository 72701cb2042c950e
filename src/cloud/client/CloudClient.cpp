/*
 * Matches answers to calls, listeners and the session over a transport that may come and go. All
 * three take their ids from one counter, so OnMessage can tell by the id alone whose answer it
 * has. The transport calls the On... methods, a timer thread ends calls past their deadline, and
 * mutex guards what they share. A waiting call leaves pending before its Done runs, so only one of
 * answer, timeout, lost connection and Stop completes it. Events for listeners are posted to the
 * main thread.
 */
#include "cloud/client/CloudClient.h"

#include "cloud/wire/ServiceError.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "platform/cloud/CloudError.h"
#include "platform/cloud/CloudPath.h"

#include <fmt/format.h>

namespace Tamarind::Cloud {

using nlohmann::json;
using Platform::CloudError;
using Platform::CloudErrorCode;

namespace {
Platform::FaultService ServiceOf(CallKind kind)
{
    switch (kind) {
    case CallKind::Auth: return Platform::FaultService::SignIn;
    case CallKind::Files: return Platform::FaultService::Files;
    default: return Platform::FaultService::Cloud;
    }
}

CloudErrorCode ToPlatform(ErrorCode code)
{
    switch (code) {
    case ErrorCode::Unavailable: return CloudErrorCode::Unavailable;
    case ErrorCode::Timeout: return CloudErrorCode::Timeout;
    case ErrorCode::PermissionDenied: return CloudErrorCode::PermissionDenied;
    case ErrorCode::Unauthenticated: return CloudErrorCode::Unauthenticated;
    case ErrorCode::InvalidArgument: return CloudErrorCode::InvalidArgument;
    case ErrorCode::TooLarge: return CloudErrorCode::TooLarge;
    case ErrorCode::NotFound: return CloudErrorCode::NotFound;
    case ErrorCode::Internal: return CloudErrorCode::Internal;
    case ErrorCode::TooMany: return CloudErrorCode::TooMany;
    }
    return CloudErrorCode::Internal;
}

std::exception_ptr Error(CloudErrorCode code, const std::string& message)
{
    return std::make_exception_ptr(CloudError(code, message));
}

std::string LastKey(const std::string& path)
{
    auto keys = Platform::SplitPath(path);
    return keys.empty() ? std::string() : keys.back();
}

constexpr const char* UnreachableText = "The cloud is not reachable.";
} // namespace

CloudClient::CloudClient(ClientOptions options, std::unique_ptr<ClientTransport> transport)
    : options(std::move(options)), transport(std::move(transport)), stored(this->options.DataDir)
{
    // A record that is present but cannot be loaded counts as a lost user; having no record at
    // all, as on a first start, does not.
    user = stored.Load();
    lostUser = !user && stored.Present();
}

CloudClient::~CloudClient() { Stop(); }

void CloudClient::Start()
{
    // weak_from_this works only once a shared_ptr owns the client, so this cannot move into the
    // constructor. A late callback from the transport then finds nothing instead of a destroyed
    // client.
    std::weak_ptr<CloudClient> weak = weak_from_this();
    transport->Start({[weak] {
                          if (auto self = weak.lock()) self->OnConnected();
                      },
                      [weak](std::string text) {
                          if (auto self = weak.lock()) self->OnMessage(text);
                      },
                      [weak](std::string why) {
                          if (auto self = weak.lock()) self->OnDisconnected(why);
                      }});
    // The timer uses plain this, so Stop must join it before the members go.
    timer = std::jthread([this](std::stop_token stop) { TimerLoop(stop); });
}

void CloudClient::Stop()
{
    if (transport) transport->Stop();
    if (timer.joinable()) {
        timer.request_stop();
        timer.join();
    }
    std::map<std::uint64_t, Pending> left;
    {
        std::lock_guard lock(mutex);
        // Taken out under the lock and completed after it, so a Done that calls into the client
        // cannot change the map being walked.
        left.swap(pending);
        connected = false;
    }
    for (auto& [id, call] : left) call.Done(nullptr, Error(CloudErrorCode::Unavailable, "The cloud client stopped."));
}

// On a Fail or Off fault, or when the call can neither be sent nor wait, done runs before this
// returns. Otherwise the call waits in pending for its answer, its deadline, a lost connection or
// Stop.
void CloudClient::Call(json request, CallKind kind, Completion done)
{
    auto mode = options.Faults ? options.Faults->Mode(ServiceOf(kind)) : Platform::FaultMode::None;
    if (mode == Platform::FaultMode::Fail)
        return done(nullptr, Error(CloudErrorCode::Internal, "The cloud call failed."));
    if (mode == Platform::FaultMode::Off) return done(nullptr, Error(CloudErrorCode::Unavailable, "The cloud is off."));

    std::unique_lock lock(mutex);
    auto id = ++nextId;
    request["id"] = id;
    // The replace handler puts a substitute character where a string is not valid UTF-8; the
    // default would throw. The text is kept so that it can be sent again.
    Pending call{request.dump(-1, ' ', false, json::error_handler_t::replace), kind,
                 options.Clock->Monotonic() + options.CallTimeout, std::move(done)};
    // A hanging service: the call is never sent, so only its deadline ends it.
    if (mode == Platform::FaultMode::Hang) {
        call.Held = true;
        pending.emplace(id, std::move(call));
        return;
    }
    // Reconnect may run OnConnected before it returns, so connected is tested again. This call is
    // not in pending yet, so OnConnected cannot send it a first time.
    if (!connected) transport->Reconnect();
    if (connected) call.Sent = transport->Send(call.Text);
    // An unsent call waits only during the first connection attempt, or when it is a write and
    // persistence is on. A read after a drop, for example, fails at once.
    if (call.Sent || transport->Connecting() || (kind == CallKind::Write && persistence)) {
        pending.emplace(id, std::move(call));
        return;
    }
    lock.unlock();
    call.Done(nullptr, Error(CloudErrorCode::Unavailable, UnreachableText));
}

std::string CloudClient::ListenText(Platform::ListenerId id, const Listener& listener) const
{
    return json{
        {"id", id}, {"op", "listen"}, {"kind", listener.ChildAdded ? "child" : "value"}, {"path", listener.Path}}
        .dump();
}

Platform::ListenerId CloudClient::Listen(bool childAdded, const std::string& path, Platform::DatabaseListener callback)
{
    auto mode = options.Faults ? options.Faults->Mode(Platform::FaultService::Cloud) : Platform::FaultMode::None;
    std::unique_lock lock(mutex);
    auto id = ++nextId;
    Listener listener{childAdded, path, std::make_shared<Platform::DatabaseListener>(std::move(callback)), {}};
    if (mode == Platform::FaultMode::Hang) return id; // never heard of again
    std::string error;
    if (!Platform::IsValidPath(path)) error = fmt::format("Invalid database path \"{}\".", path);
    else if (mode != Platform::FaultMode::None) error = "The cloud is not reachable.";
    // The caller gets an id even for a bad path, and the reason comes as an error event. The
    // listener is not stored, so a later Unlisten finds nothing to do.
    if (!error.empty()) {
        lock.unlock();
        auto cb = listener.Callback;
        Engine::MainThread::Post([cb, error] {
            if (*cb) (*cb)(Platform::DatabaseEvent{{}, error});
        });
        return id;
    }
    if (!connected) transport->Reconnect();
    if (connected) transport->Send(ListenText(id, listener));
    // Not connected: it is attached when the connection comes (back).
    listeners.emplace(id, std::move(listener));
    return id;
}

void CloudClient::Unlisten(Platform::ListenerId id)
{
    std::lock_guard lock(mutex);
    // Without a connection there is nothing to tell the service: OnConnected attaches only the
    // listeners still in the map.
    if (listeners.erase(id) == 0 || !connected) return;
    transport->Send(json{{"id", ++nextId}, {"op", "unlisten"}, {"listen", id}}.dump());
}

void CloudClient::SetPersistence(bool on)
{
    std::lock_guard lock(mutex);
    persistence = on;
}

std::string CloudClient::NewPushKey() { return pushKeys.Next(options.Clock->WallNow()); }

std::optional<Platform::CloudUser> CloudClient::User() const
{
    std::lock_guard lock(mutex);
    if (!user) return std::nullopt;
    return Platform::CloudUser{user->UserId, user->DisplayName, user->Anonymous};
}

std::string CloudClient::SessionToken() const
{
    std::lock_guard lock(mutex);
    return user ? user->Token : std::string();
}

void CloudClient::SignedIn(const json& answer)
{
    auto& u = answer.at("user");
    // Built before anything is changed, so an answer without a uid or token throws and leaves the
    // old user in place.
    StoredUserRecord record{u.at("uid").get<std::string>(), u.value("name", ""), u.value("anonymous", true),
                            answer.at("token").get<std::string>()};
    stored.Save(record);
    std::lock_guard lock(mutex);
    // An anonymous sign-in that came back as someone else: the token was refused.
    if (user && record.Anonymous && user->UserId != record.UserId && user->Anonymous) lostUser = true;
    user = std::move(record);
}

bool CloudClient::LostStoredUser() const
{
    std::lock_guard lock(mutex);
    return lostUser;
}

void CloudClient::SignedOut()
{
    stored.Clear();
    std::lock_guard lock(mutex);
    user.reset();
}

void CloudClient::OnConnected()
{
    std::lock_guard lock(mutex);
    connected = true;
    // The session first, so what follows runs as the signed-in user.
    if (user && !user->Token.empty()) {
        resumeId = ++nextId;
        transport->Send(json{{"id", resumeId}, {"op", "resume"}, {"token", user->Token}}.dump());
    }
    for (auto& [id, listener] : listeners) {
        listener.Replaying = listener.ChildAdded;
        transport->Send(ListenText(id, listener));
    }
    // Deadlines grow with the ids, so these timed-out writes are older than the calls still
    // pending and must go first to keep the writes in order.
    for (auto& text : offlineWrites) transport->Send(text);
    offlineWrites.clear();
    for (auto& [id, call] : pending)
        if (!call.Sent && !call.Held) call.Sent = transport->Send(call.Text);
}

void CloudClient::OnDisconnected(const std::string& why)
{
    std::vector<Pending> failed;
    {
        std::lock_guard lock(mutex);
        connected = false;
        resumeId = 0;
        bool retrying = transport->Connecting();
        for (auto it = pending.begin(); it != pending.end();) {
            // A held call stays until its deadline. A read that was sent fails, since its answer
            // is lost with the connection; one never sent stays only while the transport is still
            // connecting.
            auto& call = it->second;
            // Writes are idempotent (their keys are made here), so with
            // persistence on one in flight is simply sent again.
            bool keep = call.Held || (call.Kind == CallKind::Write && persistence) || (!call.Sent && retrying);
            if (keep) {
                // Cleared so that OnConnected sends it again; a kept write would otherwise wait
                // for an answer that cannot come.
                call.Sent = false;
                ++it;
            } else {
                failed.push_back(std::move(call));
                it = pending.erase(it);
            }
        }
    }
    for (auto& call : failed)
        call.Done(nullptr, Error(CloudErrorCode::Unavailable, fmt::format("{} ({})", UnreachableText, why)));
}

void CloudClient::OnMessage(const std::string& text)
{
    json message = json::parse(text, nullptr, false);
    if (!message.is_object()) {
        Engine::Log::Warning("[CloudClient] The cloud sent a message that is not JSON.");
        return;
    }
    if (message.contains("event")) return OnEvent(message);
    auto id = message.value("id", std::uint64_t{0});
    bool ok = message.value("ok", false);
    // A missing or unknown code counts as Internal, just as a missing "ok" counts as a refusal.
    auto code = ParseCode(message.value("code", "Internal")).value_or(ErrorCode::Internal);
    auto error = message.value("error", std::string("The cloud refused the request."));
    std::unique_lock lock(mutex);
    if (id != 0 && id == resumeId) {
        // Other failures, such as Unavailable, keep the user, and the next connection tries to
        // resume again.
        resumeId = 0;
        // The account is gone or the token no longer holds: nobody is signed in.
        if (!ok && (code == ErrorCode::Unauthenticated || code == ErrorCode::NotFound)) {
            user.reset();
            lostUser = true;
            lock.unlock();
            stored.Clear();
        }
        return;
    }
    if (auto it = listeners.find(id); it != listeners.end()) {
        // The answer to a listen request ends the repeated list, so from here on a child already
        // seen is delivered again.
        it->second.Replaying = false;
        lock.unlock();
        if (!ok) EndListener(id, error);
        return;
    }
    auto it = pending.find(id);
    if (it == pending.end()) return; // timed out, or an answer nobody waits for
    auto call = std::move(it->second);
    pending.erase(it);
    // The call has left pending but its Done has not finished; this count keeps WaitUntilAnswered
    // from returning too early.
    ++completing;
    lock.unlock();
    if (ok) call.Done(&message, nullptr);
    else call.Done(nullptr, Error(ToPlatform(code), error));
    lock.lock();
    --completing;
}

void CloudClient::OnEvent(const json& message)
{
    auto id = message.value("listen", Platform::ListenerId{0});
    auto kind = message.value("event", "");
    if (kind == "cancel") return EndListener(id, message.value("error", "The listener was ended."));
    Platform::DataSnapshot snapshot;
    {
        std::lock_guard lock(mutex);
        auto it = listeners.find(id);
        if (it == listeners.end()) return;
        if (kind == "child") {
            // A new child is remembered and delivered; a seen one is skipped only while Replaying.
            // With a and b seen, a list of a, b and c after a drop delivers c alone.
            auto key = message.value("key", "");
            // After a reconnection the service lists every child again.
            if (!it->second.SeenChildren.insert(key).second && it->second.Replaying) return;
            snapshot = Platform::DataSnapshot(key, message.value("value", json()));
        } else {
            snapshot = Platform::DataSnapshot(LastKey(it->second.Path), message.value("value", json()));
        }
    }
    Deliver(id, Platform::DatabaseEvent{std::move(snapshot), {}});
}

// Looks the listener up again on the main thread, so an event still queued when Unlisten runs is
// dropped. The callback is held by a shared_ptr and called without the lock, so it may remove its
// own listener.
void CloudClient::Deliver(Platform::ListenerId id, Platform::DatabaseEvent event)
{
    std::weak_ptr<CloudClient> weak = weak_from_this();
    Engine::MainThread::Post([weak, id, event = std::move(event)] {
        auto self = weak.lock();
        if (!self) return;
        std::shared_ptr<Platform::DatabaseListener> callback;
        {
            std::lock_guard lock(self->mutex);
            auto it = self->listeners.find(id);
            if (it == self->listeners.end()) return; // removed since
            callback = it->second.Callback;
        }
        if (*callback) (*callback)(event);
    });
}

// Takes the callback along before erasing, so the error still reaches it though the listener is
// gone. A second end for the same id finds nothing, so only one error is reported.
void CloudClient::EndListener(Platform::ListenerId id, const std::string& error)
{
    std::shared_ptr<Platform::DatabaseListener> callback;
    {
        std::lock_guard lock(mutex);
        auto it = listeners.find(id);
        if (it == listeners.end()) return;
        callback = it->second.Callback;
        listeners.erase(it);
    }
    Engine::MainThread::Post([callback, error] {
        if (*callback) (*callback)(Platform::DatabaseEvent{{}, error});
    });
}

// Sleeps until the earliest deadline. With a timeout of 10 s and calls made at 0 and 3, it wakes
// at 10, ends the first call and then sleeps until 13 for the second.
void CloudClient::TimerLoop(std::stop_token stop)
{
    auto& clock = *options.Clock;
    while (!stop.stop_requested()) {
        Engine::Duration wake;
        {
            std::lock_guard lock(mutex);
            // Every deadline is now + CallTimeout, so sleeping that long at
            // most never passes one made while asleep.
            wake = clock.Monotonic() + options.CallTimeout;
            for (auto& [id, call] : pending) wake = std::min(wake, call.Deadline);
        }
        if (!clock.SleepUntil(wake, stop)) break;
        std::vector<Pending> expired;
        {
            std::lock_guard lock(mutex);
            auto now = clock.Monotonic();
            for (auto it = pending.begin(); it != pending.end();) {
                if (it->second.Deadline > now) {
                    ++it;
                    continue;
                }
                // A write that never left is kept as text for the next connection, though its
                // caller still gets Timeout. Its later answer finds no pending call and is
                // dropped.
                if (!it->second.Sent && !it->second.Held && it->second.Kind == CallKind::Write && persistence)
                    offlineWrites.push_back(it->second.Text);
                expired.push_back(std::move(it->second));
                it = pending.erase(it);
            }
        }
        auto seconds = std::chrono::duration<double>(options.CallTimeout).count();
        for (auto& call : expired)
            call.Done(nullptr,
                      Error(CloudErrorCode::Timeout, fmt::format("The cloud did not answer within {:g} s.", seconds)));
    }
}

bool CloudClient::WaitUntilAnswered(std::chrono::milliseconds timeout) const
{
    // Measured on the system's steady clock, not on options.Clock, so the wait ends even if that
    // clock stands still.
    auto until = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        {
            std::lock_guard lock(mutex);
            // Held calls are left out, as no answer will come for them, and so are unsent ones. A
            // lost connection also ends the wait with true.
            bool waiting = false;
            for (const auto& [id, call] : pending)
                if (call.Sent && !call.Held) waiting = true;
            if ((!waiting && completing == 0) || !connected) return true;
        }
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
}

} // namespace Tamarind::Cloud
