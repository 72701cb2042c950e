#pragma once
// The game's cloud: the platform's database, accounts and files over the
// protocol, embedded (the service on its own thread of the game, its store
// in the data folder; the default) or hosted (a tamarind-cloud server at a
// ws:// address). Both go through the same client, so the game cannot tell
// them apart.
//
// InstallCloud is what a program calls at start: "" for embedded, "none" for
// the offline cloud, or a ws:// URL. The embedded cloud also offers the
// operator's access (read or write any node past the rules; the driver's
// "cloud" command) and both offer the built-in identity provider that the
// account chooser uses for Google and Facebook sign-ins.

#include "engine/Clock.h"
#include "engine/Task.h"
#include "platform/cloud/CloudAuth.h"

#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Tamarind::Platform {
class CloudDatabase;
class CloudFiles;
class FaultRegistry;
struct Services;
} // namespace Tamarind::Platform

namespace Tamarind::Cloud {

class CloudClient;
class CloudService;

// Reads and writes any node as the operator, in the service's commit order.
class CloudOperator {
public:
    explicit CloudOperator(std::shared_ptr<CloudService> service) : service(std::move(service)) {}
    // null when absent. Throws CloudError on a bad path or value.
    nlohmann::json Get(const std::string& path) const;
    void Set(const std::string& path, const nlohmann::json& value) const;
    void PutFile(const std::string& path, const std::vector<std::uint8_t>& bytes) const;

private:
    std::shared_ptr<CloudService> service;
};

struct IdentityAccount {
    std::string Subject;
    std::string Name;
};

struct IdentityLogin {
    IdentityAccount Account;
    std::string Token; // the signed sign-in token; a secret
};

class InstallAccounts;

// The built-in identity provider, as a phone's provider library offers it:
// the accounts this install has signed in with, a sign-in to another
// account by name and password, a new account with its password, and a
// sign-in token for one of this install's accounts from the credential kept
// for it, with no password (the silent sign-ins). Passwords go to the service
// and are never kept; credentials are kept sealed (InstallAccounts).
class IdentityProvider {
public:
    IdentityProvider(std::shared_ptr<CloudClient> client, const std::filesystem::path& dataDir);
    // Oldest first, as the provider knows them now (one it no longer knows
    // is left out); the kept names when the provider cannot be reached.
    Engine::Task<std::vector<IdentityAccount>> Accounts(Platform::AuthProvider provider);
    // Fails with CloudError(InvalidArgument) for a name that is taken.
    Engine::Task<IdentityLogin> CreateAccount(Platform::AuthProvider provider, const std::string& name,
                                              const std::string& password);
    // Fails with CloudError(Unauthenticated) for a wrong name or password.
    Engine::Task<IdentityLogin> SignIn(Platform::AuthProvider provider, const std::string& name,
                                       const std::string& password);
    // Fails with CloudError(NotFound) when this install has no credential
    // for that account, and with the provider's refusal of an old one.
    Engine::Task<std::string> SignInToken(Platform::AuthProvider provider, const std::string& subject);

private:
    Engine::Task<IdentityLogin> Welcomed(nlohmann::json request);
    std::shared_ptr<CloudClient> client;
    std::shared_ptr<InstallAccounts> kept;
};

struct CloudSettings {
    Engine::Clock* Clock = nullptr;
    const Platform::FaultRegistry* Faults = nullptr;
    std::filesystem::path DataDir; // keeps the signed-in user; embedded: the store is DataDir/cloud
    std::filesystem::path StoreDir; // embedded: overrides DataDir/cloud
    std::filesystem::path SeedDir;  // embedded: what a new store starts with
    Engine::Duration CallTimeout = std::chrono::seconds(10);
};

struct CloudBundle {
    std::unique_ptr<Platform::CloudDatabase> Database;
    std::unique_ptr<Platform::CloudAuth> Auth;
    std::unique_ptr<Platform::CloudFiles> Files;
    std::shared_ptr<IdentityProvider> Identity;
    std::shared_ptr<CloudOperator> Operator; // embedded only
    std::shared_ptr<CloudService> Service;   // embedded only
    std::shared_ptr<CloudClient> Client;
};

// Starts the service on its own thread and connects to it. A damaged store
// (or key) is moved aside under a name with the time, logged, and a new one
// made from the seed. Throws CloudError when the store cannot be opened.
CloudBundle OpenEmbeddedCloud(const CloudSettings& settings);
// A client of a service already running in this process (tests, tools).
CloudBundle ConnectInProcess(const CloudSettings& settings, std::shared_ptr<CloudService> service);
// A client of a tamarind-cloud server at url ("ws://127.0.0.1:8610").
// Connects in the background; throws CloudError(InvalidArgument) for a bad url.
CloudBundle OpenHostedCloud(const CloudSettings& settings, const std::string& url);

// Fills the services' cloud for the --cloud option: "" embedded in the data
// folder, "none" offline, or a ws:// URL. Returns the operator (embedded
// only) and the identity provider.
struct InstalledCloud {
    std::shared_ptr<CloudOperator> Operator;
    std::shared_ptr<IdentityProvider> Identity;
    std::shared_ptr<CloudClient> Client; // none offline
};
InstalledCloud InstallCloud(Platform::Services& services, const std::string& cloud,
                            const std::filesystem::path& seedDir = {});

} // namespace Tamarind::Cloud
