/*
 * Builds a ready cloud from settings: a transport is chosen, one client is started over it, and
 * the database, accounts, files and identity provider all share that client. The embedded path
 * first opens and starts a service, then joins it through an in-process transport; the hosted path
 * differs just in its transport. Identity calls travel as requests on the same client, and a login
 * by name or new account leaves its credential with the install, from which later silent sign-ins
 * get their tokens. Errors the service throws directly are turned into CloudError before they
 * reach the caller.
 */
#include "cloud/client/CloudConnection.h"

#include "cloud/CloudService.h"
#include "cloud/client/ClientServices.h"
#include "cloud/client/EmbeddedTransport.h"
#include "cloud/client/InstallAccounts.h"
#include "cloud/client/WebSocketTransport.h"
#include "cloud/wire/ServiceError.h"
#include "engine/Log.h"
#include "platform/DataDir.h"
#include "platform/Services.h"
#include "platform/cloud/CloudError.h"
#include "platform/cloud/OfflineCloud.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Tamarind::Cloud {

using nlohmann::json;
using Platform::CloudError;
using Platform::CloudErrorCode;

namespace {
// The service's errors reach the game as its own CloudError.
template <class F>
auto AsCloudError(F&& f)
{
    // Works for calls that return nothing too, since returning a void expression is allowed here.
    // An exception other than ServiceError passes through unchanged.
    try {
        return f();
    } catch (const ServiceError& e) {
        // Three codes keep their meaning and the rest become Internal, so a caller can tell those
        // others apart by the message alone.
        auto code = e.Code() == ErrorCode::InvalidArgument ? CloudErrorCode::InvalidArgument
                    : e.Code() == ErrorCode::TooLarge      ? CloudErrorCode::TooLarge
                    : e.Code() == ErrorCode::Unavailable   ? CloudErrorCode::Unavailable
                                                           : CloudErrorCode::Internal;
        throw CloudError(code, e.what());
    }
}

CloudBundle Bundle(const CloudSettings& settings, std::unique_ptr<ClientTransport> transport)
{
    // Filled by position, so the order must follow the fields of ClientOptions: clock, faults,
    // data folder, timeout.
    ClientOptions options{settings.Clock, settings.Faults, settings.DataDir, settings.CallTimeout};
    auto client = std::make_shared<CloudClient>(std::move(options), std::move(transport));
    // The client must already be owned by a shared_ptr, because it derives from
    // enable_shared_from_this, and the parts below each take a share of it.
    client->Start();
    CloudBundle bundle;
    bundle.Database = std::make_unique<ClientDatabase>(client);
    bundle.Auth = std::make_unique<ClientAuth>(client);
    bundle.Files = std::make_unique<ClientFiles>(client);
    bundle.Identity = std::make_shared<IdentityProvider>(client, settings.DataDir);
    bundle.Client = client;
    return bundle;
}
} // namespace

json CloudOperator::Get(const std::string& path) const
{
    return AsCloudError([&] { return service->OperatorGet(path); });
}

void CloudOperator::Set(const std::string& path, const json& value) const
{
    AsCloudError([&] { service->OperatorSet(path, value); });
}

void CloudOperator::PutFile(const std::string& path, const std::vector<std::uint8_t>& bytes) const
{
    AsCloudError([&] { service->OperatorPutFile(path, bytes); });
}

// The kept accounts sit behind a shared_ptr so that a request still waiting for its answer can
// hold them after this object is gone.
IdentityProvider::IdentityProvider(std::shared_ptr<CloudClient> client, const std::filesystem::path& dataDir)
    : client(std::move(client)), kept(std::make_shared<InstallAccounts>(dataDir))
{}

namespace {
// Held by value for as long as the call waits.
Engine::Task<std::vector<IdentityAccount>> ListKept(std::shared_ptr<CloudClient> client,
                                                    std::shared_ptr<InstallAccounts> kept, std::string provider)
{
    auto local = kept->List(provider);
    std::vector<IdentityAccount> accounts;
    // With nothing kept there is nothing to ask about, so no request is sent.
    if (local.empty()) co_return accounts;
    json credentials = json::array();
    for (auto& account : local) credentials.push_back(account.Credential);
    // Empty means the provider gave no usable answer, and the kept names are shown. An empty array
    // is an answer: it knows none of these accounts, and none are shown.
    std::optional<json> known;
    try {
        known = co_await Ask<json>(*client, {{"op", "idp.list"}, {"provider", provider}, {"credentials", credentials}},
                                   CallKind::Auth, [](const json& a) { return a.value("accounts", json::array()); });
    } catch (const std::exception&) {
        // Offline: the names kept on the install.
    }
    // Walks the install's list, not the answer, so the kept order survives. With A, B, C kept and
    // an answer of C and a renamed A, the result is A under its new name, then C.
    for (auto& account : local) {
        IdentityAccount shown{account.Subject, account.Name};
        if (known) {
            auto found = std::find_if(known->begin(), known->end(),
                                      [&](const json& k) { return k.value("subject", "") == account.Subject; });
            if (found == known->end()) continue;
            shown.Name = found->value("name", account.Name);
        }
        accounts.push_back(std::move(shown));
    }
    co_return accounts;
}
} // namespace

Engine::Task<std::vector<IdentityAccount>> IdentityProvider::Accounts(Platform::AuthProvider provider)
{
    return ListKept(client, kept, ProviderName(provider));
}

Engine::Task<IdentityLogin> IdentityProvider::Welcomed(json request)
{
    // Read before the request is moved into the call; the handler needs it to file the account
    // under the right provider.
    auto provider = request.value("provider", "");
    // Captures the store itself and not this object, so the answer can be handled without the
    // IdentityProvider. A missing field throws before Keep is entered, so an incomplete answer
    // leaves the kept accounts as they were.
    return Ask<IdentityLogin>(*client, std::move(request), CallKind::Auth, [kept = kept, provider](const json& a) {
        auto& account = a.at("account");
        IdentityLogin login{{account.at("subject").get<std::string>(), account.at("name").get<std::string>()},
                            a.at("token").get<std::string>()};
        kept->Keep(provider, {login.Account.Subject, login.Account.Name, a.at("credential").get<std::string>()});
        return login;
    });
}

Engine::Task<IdentityLogin> IdentityProvider::CreateAccount(Platform::AuthProvider provider, const std::string& name,
                                                            const std::string& password)
{
    return Welcomed(
        {{"op", "idp.create"}, {"provider", ProviderName(provider)}, {"name", name}, {"password", password}});
}

Engine::Task<IdentityLogin> IdentityProvider::SignIn(Platform::AuthProvider provider, const std::string& name,
                                                     const std::string& password)
{
    return Welcomed(
        {{"op", "idp.token"}, {"provider", ProviderName(provider)}, {"name", name}, {"password", password}});
}

Engine::Task<std::string> IdentityProvider::SignInToken(Platform::AuthProvider provider, const std::string& subject)
{
    // Sends the same operation as SignIn, with the kept credential in place of name and password.
    // An account whose credential no longer opens is not listed, so it ends in NotFound below
    // without a request.
    for (auto& account : kept->List(ProviderName(provider)))
        if (account.Subject == subject)
            return Ask<std::string>(
                *client,
                {{"op", "idp.token"}, {"provider", ProviderName(provider)}, {"credential", account.Credential}},
                CallKind::Auth, [](const json& a) { return a.at("token").get<std::string>(); });
    return Engine::Task<std::string>::FromException(
        CloudError(CloudErrorCode::NotFound, "This install is not signed in to that account."));
}

CloudBundle ConnectInProcess(const CloudSettings& settings, std::shared_ptr<CloudService> service)
{
    // The transport and the operator each take their own share of the service, which is why it is
    // moved away only in the last step.
    auto bundle = Bundle(settings, std::make_unique<EmbeddedTransport>(service));
    bundle.Operator = std::make_shared<CloudOperator>(service);
    bundle.Service = std::move(service);
    return bundle;
}

CloudBundle OpenEmbeddedCloud(const CloudSettings& settings)
{
    ServiceOptions options;
    // An explicit store folder wins; otherwise a data folder "d" gives "d/cloud".
    options.StoreDir = !settings.StoreDir.empty() ? settings.StoreDir : settings.DataDir / "cloud";
    options.SeedDir = settings.SeedDir;
    // The embedded service keeps the game's time: a virtual clock moves it too.
    auto* clock = settings.Clock;
    // Holds the bare clock pointer, so the clock must outlive the service. Parts of a millisecond
    // are cut off: 1,500,900 microseconds read as 1500.
    options.NowMillis = [clock] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(clock->WallNow().time_since_epoch()).count();
    };
    auto service = AsCloudError([&] {
        try {
            return std::make_shared<CloudService>(options);
        } catch (const DamagedFileError& e) {
            // The game's own store: kept aside for a look, and a new one from
            // the seed, so the player goes on playing.
            auto now = clock ? clock->WallNow() : std::chrono::system_clock::now();
            std::filesystem::path aside;
            try {
                aside = Platform::DataDir::MoveAside(options.StoreDir, now);
            } catch (const Platform::DataPathError& moving) {
                // Thrown as a ServiceError so that the surrounding AsCloudError turns it into a
                // CloudError like the other failures here.
                throw ServiceError(ErrorCode::Internal, moving.what());
            }
            Engine::Log::Warning("[Cloud] {} Moved the store aside to {}; starting afresh from the seed", e.what(),
                                 aside.string());
            return std::make_shared<CloudService>(options);
        }
    });
    // Must come before connecting: the embedded transport's Start returns without a link when the
    // service is not running.
    service->Start();
    return ConnectInProcess(settings, std::move(service));
}

CloudBundle OpenHostedCloud(const CloudSettings& settings, const std::string& url)
{
    std::unique_ptr<ClientTransport> transport;
    // Only the transport's constructor is covered, so an invalid_argument from starting the client
    // is not reported as a bad url.
    try {
        transport = std::make_unique<WebSocketTransport>(url);
    } catch (const std::invalid_argument& e) {
        throw CloudError(CloudErrorCode::InvalidArgument, e.what());
    }
    return Bundle(settings, std::move(transport));
}

InstalledCloud InstallCloud(Platform::Services& services, const std::string& cloud,
                            const std::filesystem::path& seedDir)
{
    if (cloud == "none") {
        services.Database = std::make_unique<Platform::OfflineDatabase>(*services.Clock, services.Faults.get());
        services.Auth = std::make_unique<Platform::OfflineAuth>(services.Faults.get());
        services.Files = std::make_unique<Platform::OfflineFiles>(services.Faults.get());
        // The handles returned here are all null, so callers must check them before use.
        return {};
    }
    CloudSettings settings;
    settings.Clock = services.Clock;
    settings.Faults = services.Faults.get();
    settings.DataDir = services.Data->Root();
    settings.SeedDir = seedDir;
    // The services are assigned after this succeeds, so a throw leaves their previous cloud in
    // place. Text other than "none" or empty is taken as a URL.
    auto bundle = cloud.empty() ? OpenEmbeddedCloud(settings) : OpenHostedCloud(settings, cloud);
    services.Database = std::move(bundle.Database);
    services.Auth = std::move(bundle.Auth);
    services.Files = std::move(bundle.Files);
    // The bundle's own share of an embedded service ends here; the operator and the client's
    // transport keep it alive. For a hosted cloud the operator is null.
    return {bundle.Operator, bundle.Identity, bundle.Client};
}

} // namespace Tamarind::Cloud
