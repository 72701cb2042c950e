#include "cloud/accounts/AccountService.h"

#include "cloud/accounts/TokenSigner.h"
#include "cloud/rules/RateLimiter.h"
#include "cloud/store/Store.h"

#include <fmt/format.h>
#include <sodium.h>

namespace Tamarind::Cloud {

using nlohmann::json;

namespace {
constexpr std::size_t UserIdLength = 28;
constexpr std::size_t SubjectLength = 21;
constexpr std::size_t MaxNameBytes = 100;

std::string Provider(const Request& request)
{
    auto provider = StringField(request, "provider");
    if (provider != "google" && provider != "facebook")
        BadInput(fmt::format("Sign-in with \"{}\" is not offered.", provider.substr(0, 40)));
    return provider;
}

json UserJson(const AccountRecord& a)
{
    return {{"uid", a.UserId}, {"name", a.DisplayName}, {"anonymous", a.Anonymous}};
}
} // namespace

AccountService::AccountService(Store& store, const TokenSigner& signer, RateLimiter& limits, NowFunction now)
    : store(store), signer(signer), limits(limits), now(std::move(now))
{}

std::string AccountService::NewId(std::size_t length) const
{
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string id(length, ' ');
    for (auto& c : id) c = Alphabet[randombytes_uniform(sizeof Alphabet - 1)];
    return id;
}

json AccountService::Signed(const std::string& userId, std::string& sessionUser)
{
    auto account = store.FindAccount(userId);
    if (!account) throw ServiceError(ErrorCode::NotFound, "The account no longer exists.");
    sessionUser = userId;
    auto token = signer.Sign({{"kind", "session"}, {"uid", userId}, {"exp", now() + SessionTokenLifetimeMillis}});
    return {{"user", UserJson(*account)}, {"token", token}};
}

json AccountService::SignIn(const Request& request, std::string& sessionUser)
{
    if (request.Body.value("anonymous", false)) {
        // Coming back with the token of an account that still exists gives
        // that account; otherwise a new one.
        auto token = OptionalStringField(request, "token");
        if (!token.empty()) {
            try {
                auto claims = signer.Verify(token, "session", now());
                auto uid = claims.value("uid", "");
                if (store.FindAccount(uid)) return Signed(uid, sessionUser);
            } catch (const ServiceError&) {
                // A stale or foreign token: a new account, as for a new device.
            }
        }
        limits.Charge(Rate::NewAccount);
        AccountRecord account{NewId(UserIdLength), "", true, now()};
        store.PutAccount(account);
        return Signed(account.UserId, sessionUser);
    }

    auto provider = Provider(request);
    auto claims = signer.Verify(StringField(request, "token"), "idp", now());
    if (claims.value("provider", "") != provider) throw ServiceError(ErrorCode::Unauthenticated, InvalidTokenText);
    auto subject = claims.value("sub", "");
    auto identity = store.FindIdentity(provider, subject);
    if (!identity) throw ServiceError(ErrorCode::NotFound, "The provider's account no longer exists.");

    if (auto linked = store.FindLink(provider, subject); linked && store.FindAccount(*linked))
        return Signed(*linked, sessionUser);
    std::optional<AccountRecord> account;
    if (!sessionUser.empty()) account = store.FindAccount(sessionUser);
    if (!account || !account->Anonymous) {
        limits.Charge(Rate::NewAccount);
        account = AccountRecord{NewId(UserIdLength), "", true, now()};
    }
    account->Anonymous = false;
    account->DisplayName = identity->Name;
    store.PutAccount(*account);
    store.Link(provider, subject, account->UserId);
    return Signed(account->UserId, sessionUser);
}

json AccountService::Handle(const Request& request, std::string& sessionUser)
{
    switch (request.Operation) {
    case Op::SignIn: return SignIn(request, sessionUser);
    case Op::Resume: {
        auto claims = signer.Verify(StringField(request, "token"), "session", now());
        return Signed(claims.value("uid", ""), sessionUser);
    }
    case Op::SignOut: sessionUser.clear(); return json::object();
    case Op::DeleteUser:
        if (sessionUser.empty()) throw ServiceError(ErrorCode::Unauthenticated, "Nobody is signed in.");
        store.DeleteAccount(sessionUser);
        sessionUser.clear();
        return json::object();
    case Op::IdpList: {
        json accounts = json::array();
        for (auto& identity : store.Identities(Provider(request)))
            accounts.push_back({{"subject", identity.Subject}, {"name", identity.Name}});
        return {{"accounts", accounts}};
    }
    case Op::IdpCreate: {
        auto name = StringField(request, "name");
        if (name.empty() || name.size() > MaxNameBytes) BadInput("An account's name has 1 to 100 bytes.");
        limits.Charge(Rate::NewIdentity);
        IdentityRecord identity{Provider(request), NewId(SubjectLength), name};
        store.PutIdentity(identity);
        auto token = signer.Sign({{"kind", "idp"},
                                  {"provider", identity.Provider},
                                  {"sub", identity.Subject},
                                  {"exp", now() + IdentityTokenLifetimeMillis}});
        return {{"account", {{"subject", identity.Subject}, {"name", identity.Name}}}, {"token", token}};
    }
    case Op::IdpToken: {
        auto provider = Provider(request);
        auto identity = store.FindIdentity(provider, StringField(request, "subject"));
        if (!identity) throw ServiceError(ErrorCode::NotFound, "No such account at the provider.");
        return {{"token", signer.Sign({{"kind", "idp"},
                                       {"provider", provider},
                                       {"sub", identity->Subject},
                                       {"exp", now() + IdentityTokenLifetimeMillis}})}};
    }
    default: throw ServiceError(ErrorCode::Internal, "Not an account request.");
    }
}

} // namespace Tamarind::Cloud
