#pragma once
// CloudService: the cloud, whole: tree, rules, accounts and files over one
// store, on a thread of its own. Transports hand it request texts for a
// session (Submit) and it answers through the session, in one global commit
// order. Embedded in the game or served over WebSockets, it is the same.
//
// Each session's requests wait in a queue of their own and the thread takes
// them in turns, one a session, so a client with a long backlog delays only
// itself. It takes them in groups: each request runs in its own
// unit of the store (so it is atomic and a bad one changes nothing), the
// group is committed with one fsync, and only then do answers and events go
// out; an answer that says done is therefore durable.

#include "cloud/rules/PathRules.h"
#include "cloud/rules/RateLimiter.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tamarind::Cloud {

class Session;

inline constexpr std::size_t DefaultSubtreeQuotaBytes = 4u << 20;

struct ServiceOptions {
    std::filesystem::path StoreDir;
    // The service's signing key; empty: "service.key" in StoreDir (made on first use, 0600).
    std::filesystem::path KeyFile;
    // A seed folder that a new store loads once (docs/cloud.md); empty: none.
    std::filesystem::path SeedDir;
    PathRules Rules = PathRules::Default();
    // How often accounts and identities may be made and passwords fail.
    RateLimits Rates;
    // The most a node that a write rule grants (remoteProgress/<uid>, say)
    // may hold, in stored bytes (docs/cloud.md); 0: no quota.
    std::size_t SubtreeQuotaBytes = DefaultSubtreeQuotaBytes;
    // Unix milliseconds; empty: the system clock. The game passes its own clock.
    std::function<std::int64_t()> NowMillis;
};

class CloudService {
public:
    // Opens the store (throws ServiceError when it cannot) and loads the seed
    // into a new one. The thread starts with Start().
    explicit CloudService(ServiceOptions options);
    ~CloudService();
    CloudService(const CloudService&) = delete;
    CloudService& operator=(const CloudService&) = delete;

    void Start();
    // Ends the thread; what is still queued is dropped unanswered.
    void Stop();
    bool Running() const;

    // Queues a request of the session; false when the service is stopped.
    bool Submit(const std::shared_ptr<Session>& session, std::string text);
    // The session is gone: its listeners end.
    void Detach(const std::shared_ptr<Session>& session);

    // Operator access, past every rule, in the same commit order as the
    // clients (their listeners see operator writes). Blocking; runs inline
    // when the thread is not started (the operator's command line).
    nlohmann::json OperatorGet(const std::string& path);
    void OperatorSet(const std::string& path, const nlohmann::json& value);
    void OperatorPutFile(const std::string& path, const std::vector<std::uint8_t>& bytes);
    // Loads a seed folder (docs/cloud.md); returns how many files it took.
    std::size_t LoadSeed(const std::filesystem::path& folder);

    // A service that hangs: it keeps taking requests but answers none until
    // released (for faults and tests).
    void SetHung(bool hung);

    static constexpr const char* KeyFileName = "service.key";

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace Tamarind::Cloud
