#pragma once
// CloudClient: the game's end of the protocol, over either transport.
//
// Each call is a request with an id and a deadline on the injected clock's
// monotonic time; a timer thread that sleeps on that clock fails whatever is
// still unanswered at its deadline with CloudError(Timeout), so every call
// ends within CallTimeout, also when the service hangs, and with a
// VirtualClock exactly when the frame loop has advanced that far.
// Completions run on the transport's thread (they complete Tasks, which
// resume their waiters on the main thread); listener callbacks are posted to
// the main thread.
//
// After a reconnection the client signs its session back in, attaches its
// listeners again (child listeners skip the children they already had) and
// sends what waited. Writes made while disconnected wait for the connection
// when persistence is on (a write whose call timed out meanwhile is still
// sent); with it off they fail at once, as reads do.

#include "cloud/client/ClientTransport.h"
#include "cloud/client/StoredUser.h"
#include "engine/Clock.h"
#include "platform/FaultRegistry.h"
#include "platform/cloud/CloudAuth.h"
#include "platform/cloud/CloudDatabase.h"
#include "platform/cloud/PushKeyGenerator.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

namespace Tamarind::Cloud {

struct ClientOptions {
    Engine::Clock* Clock = nullptr;
    const Platform::FaultRegistry* Faults = nullptr;
    // Where the signed-in user is kept across starts; empty: not kept.
    std::filesystem::path DataDir;
    Engine::Duration CallTimeout = std::chrono::seconds(10);
};

enum class CallKind { Read, Write, Auth, Files };

class CloudClient : public std::enable_shared_from_this<CloudClient> {
public:
    // answer is null when error is set.
    using Completion = std::function<void(const nlohmann::json* answer, std::exception_ptr error)>;

    CloudClient(ClientOptions options, std::unique_ptr<ClientTransport> transport);
    ~CloudClient();
    void Start();
    void Stop();

    void Call(nlohmann::json request, CallKind kind, Completion done);
    Platform::ListenerId Listen(bool childAdded, const std::string& path, Platform::DatabaseListener listener);
    void Unlisten(Platform::ListenerId id);
    void SetPersistence(bool on);
    std::string NewPushKey();

    std::optional<Platform::CloudUser> User() const;
    std::string SessionToken() const;
    void SignedIn(const nlohmann::json& answer);
    void SignedOut();
    // The kept user could not be read or signed in again (CloudAuth).
    bool LostStoredUser() const;

    const ClientOptions& Options() const { return options; }
    // For a frame loop on a virtual clock: waits (real time, at most timeout)
    // until every request sent has its answer, so what the service has to do
    // is done between two frames. Requests held back by the "hang" fault do
    // not count. True when nothing is left unanswered.
    bool WaitUntilAnswered(std::chrono::milliseconds timeout) const;

private:
    struct Pending {
        std::string Text;
        CallKind Kind = CallKind::Read;
        Engine::Duration Deadline{};
        Completion Done;
        bool Sent = false;
        bool Held = false; // the "hang" fault: never sent
    };
    struct Listener {
        bool ChildAdded = false;
        std::string Path;
        std::shared_ptr<Platform::DatabaseListener> Callback;
        std::set<std::string> SeenChildren;
        bool Replaying = false; // attached again: the present children come first, some already seen
    };

    void OnConnected();
    void OnMessage(const std::string& text);
    void OnDisconnected(const std::string& why);
    void OnEvent(const nlohmann::json& message);
    void Deliver(Platform::ListenerId id, Platform::DatabaseEvent event);
    void EndListener(Platform::ListenerId id, const std::string& error);
    std::string ListenText(Platform::ListenerId id, const Listener& listener) const;
    void TimerLoop(std::stop_token stop);

    ClientOptions options;
    std::unique_ptr<ClientTransport> transport;
    Platform::PushKeyGenerator pushKeys;
    StoredUser stored;

    // Recursive: the embedded transport calls back from inside Send.
    mutable std::recursive_mutex mutex;
    bool connected = false, persistence = true;
    std::uint64_t nextId = 0, resumeId = 0;
    std::map<std::uint64_t, Pending> pending;
    // Answered calls whose completion still runs (a sign-in keeps its user
    // on disk first): not yet answered for WaitUntilAnswered.
    int completing = 0;
    std::vector<std::string> offlineWrites; // timed out while waiting, still to be sent
    std::map<Platform::ListenerId, Listener> listeners;
    std::optional<StoredUserRecord> user;
    bool lostUser = false;
    std::jthread timer;
};

} // namespace Tamarind::Cloud
