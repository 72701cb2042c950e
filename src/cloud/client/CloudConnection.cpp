#include "cloud/client/CloudConnection.h"

#include "cloud/CloudService.h"
#include "cloud/client/ClientServices.h"
#include "cloud/client/EmbeddedTransport.h"
#include "cloud/client/WebSocketTransport.h"
#include "cloud/wire/ServiceError.h"
#include "platform/DataDir.h"
#include "platform/Services.h"
#include "platform/cloud/CloudError.h"
#include "platform/cloud/OfflineCloud.h"

#include <nlohmann/json.hpp>

namespace Tamarind::Cloud {

using nlohmann::json;
using Platform::CloudError;
using Platform::CloudErrorCode;

namespace {
// The service's errors reach the game as its own CloudError.
template <class F>
auto AsCloudError(F&& f)
{
    try {
        return f();
    } catch (const ServiceError& e) {
        auto code = e.Code() == ErrorCode::InvalidArgument ? CloudErrorCode::InvalidArgument
                    : e.Code() == ErrorCode::TooLarge      ? CloudErrorCode::TooLarge
                    : e.Code() == ErrorCode::Unavailable   ? CloudErrorCode::Unavailable
                                                           : CloudErrorCode::Internal;
        throw CloudError(code, e.what());
    }
}

CloudBundle Bundle(const CloudSettings& settings, std::unique_ptr<ClientTransport> transport)
{
    ClientOptions options{settings.Clock, settings.Faults, settings.DataDir, settings.CallTimeout};
    auto client = std::make_shared<CloudClient>(std::move(options), std::move(transport));
    client->Start();
    CloudBundle bundle;
    bundle.Database = std::make_unique<ClientDatabase>(client);
    bundle.Auth = std::make_unique<ClientAuth>(client);
    bundle.Files = std::make_unique<ClientFiles>(client);
    bundle.Identity = std::make_shared<IdentityProvider>(client);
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

Engine::Task<std::vector<IdentityAccount>> IdentityProvider::Accounts(Platform::AuthProvider provider)
{
    return Ask<std::vector<IdentityAccount>>(
        *client, {{"op", "idp.list"}, {"provider", ProviderName(provider)}}, CallKind::Auth, [](const json& a) {
            std::vector<IdentityAccount> out;
            for (auto& item : a.at("accounts"))
                out.push_back({item.at("subject").get<std::string>(), item.at("name").get<std::string>()});
            return out;
        });
}

Engine::Task<std::pair<IdentityAccount, std::string>> IdentityProvider::CreateAccount(Platform::AuthProvider provider,
                                                                                      const std::string& name)
{
    return Ask<std::pair<IdentityAccount, std::string>>(
        *client, {{"op", "idp.create"}, {"provider", ProviderName(provider)}, {"name", name}}, CallKind::Auth,
        [](const json& a) {
            auto& account = a.at("account");
            return std::pair(
                IdentityAccount{account.at("subject").get<std::string>(), account.at("name").get<std::string>()},
                a.at("token").get<std::string>());
        });
}

Engine::Task<std::string> IdentityProvider::SignInToken(Platform::AuthProvider provider, const std::string& subject)
{
    return Ask<std::string>(*client, {{"op", "idp.token"}, {"provider", ProviderName(provider)}, {"subject", subject}},
                            CallKind::Auth, [](const json& a) { return a.at("token").get<std::string>(); });
}

CloudBundle ConnectInProcess(const CloudSettings& settings, std::shared_ptr<CloudService> service)
{
    auto bundle = Bundle(settings, std::make_unique<EmbeddedTransport>(service));
    bundle.Operator = std::make_shared<CloudOperator>(service);
    bundle.Service = std::move(service);
    return bundle;
}

CloudBundle OpenEmbeddedCloud(const CloudSettings& settings)
{
    ServiceOptions options;
    options.StoreDir = !settings.StoreDir.empty() ? settings.StoreDir : settings.DataDir / "cloud";
    options.SeedDir = settings.SeedDir;
    // The embedded service keeps the game's time: a virtual clock moves it too.
    auto* clock = settings.Clock;
    options.NowMillis = [clock] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(clock->WallNow().time_since_epoch()).count();
    };
    auto service = AsCloudError([&] { return std::make_shared<CloudService>(std::move(options)); });
    service->Start();
    return ConnectInProcess(settings, std::move(service));
}

CloudBundle OpenHostedCloud(const CloudSettings& settings, const std::string& url)
{
    std::unique_ptr<ClientTransport> transport;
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
        return {};
    }
    CloudSettings settings;
    settings.Clock = services.Clock;
    settings.Faults = services.Faults.get();
    settings.DataDir = services.Data->Root();
    settings.SeedDir = seedDir;
    auto bundle = cloud.empty() ? OpenEmbeddedCloud(settings) : OpenHostedCloud(settings, cloud);
    services.Database = std::move(bundle.Database);
    services.Auth = std::move(bundle.Auth);
    services.Files = std::move(bundle.Files);
    return {bundle.Operator, bundle.Identity};
}

} // namespace Tamarind::Cloud
