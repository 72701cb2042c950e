/*
 * Answers account and identity requests, with Handle as the single entry for all of them. Three
 * kinds of signed token carry the flow: "idp-install" lets an install ask for "idp" tokens, an
 * "idp" token signs in to an account, and a "session" token brings that account back later.
 * Requests with a password pass CheckBeforeHashing first, and the key derived afterwards goes to
 * Handle. Successful sign-ins end in Signed, which sets the session's user; refusals leave as
 * ServiceError.
 */
#include "cloud/accounts/AccountService.h"

#include "cloud/accounts/PasswordHasher.h"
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
// Bounds how many signature checks one request can ask for.
constexpr std::size_t MaxListedCredentials = 64;
// Serves both an unknown name and a wrong password, so the answer does not tell which it was.
constexpr const char* WrongPasswordText = "The name or the password is wrong.";
constexpr const char* BusyText = "The service is busy; try again in a moment.";

void CheckPassword(const std::string& password)
{
    // Counts bytes, not characters: three two-byte UTF-8 letters make 6 and pass. Both ends are
    // allowed.
    if (password.size() < MinPasswordBytes || password.size() > MaxPasswordBytes)
        BadInput(fmt::format("A password has {} to {} bytes.", MinPasswordBytes, MaxPasswordBytes));
}

void CheckName(const std::string& name)
{
    if (name.empty() || name.size() > MaxNameBytes)
        BadInput(fmt::format("An account's name has 1 to {} bytes.", MaxNameBytes));
}

std::string Provider(const Request& request)
{
    // The result is one of two fixed texts, so later code can compare and store it as it is. The
    // refusal quotes at most 40 bytes of what was sent.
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
    // The - 1 leaves out the terminating NUL, so the index runs from 0 to 61. Ids are not looked
    // up for clashes; uniqueness rests on their length, about 166 random bits for 28 characters
    // and 125 for 21.
    for (auto& c : id) c = Alphabet[randombytes_uniform(sizeof Alphabet - 1)];
    return id;
}

json AccountService::Signed(const std::string& userId, std::string& sessionUser)
{
    // Looked up before sessionUser is touched, so a missing account leaves the session's user as
    // it was.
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
        // Reached only when no existing account came back, so returning costs nothing. Charging
        // comes before the write, so a refused requester leaves no account behind.
        limits.Charge(Rate::NewAccount);
        AccountRecord account{NewId(UserIdLength), "", true, now()};
        store.PutAccount(account);
        return Signed(account.UserId, sessionUser);
    }

    auto provider = Provider(request);
    auto claims = signer.Verify(StringField(request, "token"), "idp", now());
    // A token made for google does not sign in through facebook, though its signature holds.
    if (claims.value("provider", "") != provider) throw ServiceError(ErrorCode::Unauthenticated, InvalidTokenText);
    auto subject = claims.value("sub", "");
    // The identity may be gone while its token still runs, so it is looked up again; the display
    // name below comes from this record, not from the token.
    auto identity = store.FindIdentity(provider, subject);
    if (!identity) throw ServiceError(ErrorCode::NotFound, "The provider's account no longer exists.");

    // A link counts only while its account exists; otherwise the code below links the identity to
    // another account. With a live link the session switches to that account, and an anonymous one
    // it had is not merged.
    if (auto linked = store.FindLink(provider, subject); linked && store.FindAccount(*linked))
        return Signed(*linked, sessionUser);
    std::optional<AccountRecord> account;
    if (!sessionUser.empty()) account = store.FindAccount(sessionUser);
    // An anonymous session user is upgraded in place: the same user id, no charge, and only the
    // flag and name change. With nobody signed in, or a user who is already linked, a new account
    // is made and charged.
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

json AccountService::IdentityJson(const IdentityRecord& identity) const
{
    return {{"subject", identity.Subject}, {"name", identity.Name}};
}

// Carries the provider and sub claims that SignIn reads back, and holds for one hour.
std::string AccountService::IdentityTokenOf(const IdentityRecord& identity) const
{
    return signer.Sign({{"kind", "idp"},
                        {"provider", identity.Provider},
                        {"sub", identity.Subject},
                        {"exp", now() + IdentityTokenLifetimeMillis}});
}

// Called only where a password was just set or matched. The silent path in IdentityToken does not
// come here, so using a credential never extends it, and after 365 days the password is needed
// again.
json AccountService::Welcome(const IdentityRecord& identity) const
{
    // The install keeps the credential and asks with it from then on, as a
    // phone keeps the accounts signed in on it.
    auto credential = signer.Sign({{"kind", "idp-install"},
                                   {"provider", identity.Provider},
                                   {"sub", identity.Subject},
                                   {"exp", now() + InstallCredentialLifetimeMillis}});
    return {{"account", IdentityJson(identity)}, {"token", IdentityTokenOf(identity)}, {"credential", credential}};
}

// Fails in two ways: it throws for a credential that does not verify or belongs to the other
// provider, and returns nothing when the identity no longer exists. ListIdentities skips both;
// IdentityToken reports them as different errors.
std::optional<IdentityRecord> AccountService::Credited(const std::string& provider, std::string_view credential) const
{
    auto claims = signer.Verify(credential, "idp-install", now());
    if (claims.value("provider", "") != provider) throw ServiceError(ErrorCode::Unauthenticated, InvalidTokenText);
    return store.FindIdentity(provider, claims.value("sub", ""));
}

json AccountService::ListIdentities(const Request& request)
{
    // Only what the asker holds a credential for: nothing of anybody else.
    auto provider = Provider(request);
    json accounts = json::array();
    auto credentials = request.Body.value("credentials", json::array());
    if (!credentials.is_array() || credentials.size() > MaxListedCredentials)
        BadInput(fmt::format("\"credentials\" is a list of at most {} texts.", MaxListedCredentials));
    for (auto& credential : credentials) {
        // Outside the try on purpose of scope: an entry that is not a text fails the whole
        // request, while a credential that does not verify is only skipped.
        if (!credential.is_string()) BadInput("A credential is a text.");
        try {
            if (auto identity = Credited(provider, credential.get_ref<const std::string&>()))
                accounts.push_back(IdentityJson(*identity));
        } catch (const ServiceError&) {
            // An old or foreign credential lists nothing.
        }
    }
    return {{"accounts", accounts}};
}

json AccountService::CreateIdentity(const Request& request, const std::string& passwordKey)
{
    auto provider = Provider(request);
    auto name = StringField(request, "name");
    CheckName(name);
    CheckPassword(StringField(request, "password"));
    // An empty key means none was derived; going on would store an identity without a usable
    // password.
    if (passwordKey.empty()) throw ServiceError(ErrorCode::Unavailable, BusyText);
    // CheckBeforeHashing asked this too, but another request may have taken the name while the key
    // was being derived.
    if (store.FindIdentityByName(provider, name))
        throw ServiceError(ErrorCode::InvalidArgument, fmt::format("The name \"{}\" is taken.", name));
    // Charged after the other checks, so a taken name or a bad field does not use up an allowance.
    limits.Charge(Rate::NewIdentity);
    IdentityRecord identity{provider, NewId(SubjectLength), name, passwordKey};
    store.PutIdentity(identity);
    return Welcome(identity);
}

json AccountService::IdentityToken(const Request& request, const std::string& passwordKey)
{
    auto provider = Provider(request);
    // The password decides the path: when one is present, a credential in the same request is not
    // looked at.
    if (request.Body.contains("password")) {
        auto name = StringField(request, "name");
        CheckPassword(StringField(request, "password"));
        if (passwordKey.empty()) throw ServiceError(ErrorCode::Unavailable, BusyText);
        auto identity = store.FindIdentityByName(provider, name);
        if (!identity || !SamePasswordKey(identity->PasswordKey, passwordKey)) {
            // Only failures are charged, and an unknown name counts like a wrong password.
            limits.Charge(Rate::FailedPassword);
            throw ServiceError(ErrorCode::Unauthenticated, WrongPasswordText);
        }
        return Welcome(*identity);
    }
    auto credential = OptionalStringField(request, "credential");
    if (credential.empty())
        throw ServiceError(ErrorCode::Unauthenticated, "A password or this device's credential is needed.");
    auto identity = Credited(provider, credential);
    if (!identity) throw ServiceError(ErrorCode::NotFound, "No such account at the provider.");
    return {{"account", IdentityJson(*identity)}, {"token", IdentityTokenOf(*identity)}};
}

void AccountService::CheckBeforeHashing(const Request& request)
{
    auto provider = Provider(request);
    auto name = StringField(request, "name");
    CheckPassword(StringField(request, "password"));
    bool creating = request.Operation == Op::IdpCreate;
    if (creating) CheckName(name);
    // Only asks whether an allowance is left. The real charge falls in CreateIdentity, or in
    // IdentityToken once the password proves wrong.
    auto rate = creating ? Rate::NewIdentity : Rate::FailedPassword;
    // Charge throws TooMany, saying when to try again, where Allows says no.
    if (!limits.Allows(rate)) limits.Charge(rate);
    // Refuses a taken name before a derivation is spent on it. A sign-in with an unknown name is
    // not reported here; it gets the common wrong-password answer later.
    if (creating && store.FindIdentityByName(provider, name))
        throw ServiceError(ErrorCode::InvalidArgument, fmt::format("The name \"{}\" is taken.", name));
}

json AccountService::Handle(const Request& request, std::string& sessionUser, const std::string& passwordKey)
{
    switch (request.Operation) {
    case Op::SignIn: return SignIn(request, sessionUser);
    case Op::Resume: {
        // Signed issues a fresh token, so each return starts the 365 days anew.
        auto claims = signer.Verify(StringField(request, "token"), "session", now());
        return Signed(claims.value("uid", ""), sessionUser);
    }
    case Op::SignOut: sessionUser.clear(); return json::object();
    case Op::DeleteUser:
        if (sessionUser.empty()) throw ServiceError(ErrorCode::Unauthenticated, "Nobody is signed in.");
        // Deletes first: if the store throws, the session keeps its user.
        store.DeleteAccount(sessionUser);
        sessionUser.clear();
        return json::object();
    case Op::IdpList: return ListIdentities(request);
    case Op::IdpCreate: return CreateIdentity(request, passwordKey);
    case Op::IdpToken: return IdentityToken(request, passwordKey);
    default: throw ServiceError(ErrorCode::Internal, "Not an account request.");
    }
}

} // namespace Tamarind::Cloud
