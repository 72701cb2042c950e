// The built-in identity provider: an account is reached only by its password
// or by the credential an install got for it, and nobody lists, signs in or
// takes over another player's account, whatever they send.

#include "CloudHarness.h"

#include "cloud/client/InstallAccounts.h"
#include "platform/DataDir.h"

#include <csignal>
#include <sys/wait.h>

namespace Tamarind::Cloud::Testing {
namespace {

using nlohmann::json;
using Platform::AuthProvider;
using Platform::CloudErrorCode;

// Sends one request and answers its answer (events in between are skipped).
json RawAsk(RawConnection& connection, json request)
{
    static std::uint64_t nextId = 1000;
    auto id = ++nextId;
    request["id"] = id;
    connection.Send(request.dump());
    while (auto message = connection.Next(10))
        if (message->value("id", std::uint64_t{0}) == id) return *message;
    ADD_FAILURE() << "no answer to " << request.value("op", "");
    return json::object();
}

std::string Code(const json& answer) { return answer.value("ok", false) ? "ok" : answer.value("code", "?"); }

// A victim links a Google identity with a password and keeps a record; an
// attacker who knows its subject, its name and its user id tries every way in.
void TakeoverIsRefused(RawConnection& victim, RawConnection& attacker)
{
    ASSERT_EQ(Code(RawAsk(victim, {{"op", "signin"}, {"anonymous", true}})), "ok");
    auto created =
        RawAsk(victim, {{"op", "idp.create"}, {"provider", "google"}, {"name", "Victim"}, {"password", "s3cret-pw"}});
    ASSERT_EQ(Code(created), "ok") << created.dump();
    EXPECT_EQ(created.dump().find("s3cret-pw"), std::string::npos) << "the password is never sent back";
    auto subject = created["account"]["subject"].get<std::string>();
    auto linked = RawAsk(victim, {{"op", "signin"}, {"provider", "google"}, {"token", created["token"]}});
    ASSERT_EQ(Code(linked), "ok");
    auto uid = linked["user"]["uid"].get<std::string>();
    ASSERT_EQ(Code(RawAsk(victim, {{"op", "set"}, {"path", "remoteProgress/" + uid}, {"value", {{"level", 40}}}})),
              "ok");

    ASSERT_EQ(Code(RawAsk(attacker, {{"op", "signin"}, {"anonymous", true}})), "ok");
    // Listing shows nothing of others, whatever is passed as credentials.
    for (const json& credentials : {json(), json::array({subject}), json::array({created["token"]})}) {
        json list = {{"op", "idp.list"}, {"provider", "google"}};
        if (!credentials.is_null()) list["credentials"] = credentials;
        auto listed = RawAsk(attacker, list);
        EXPECT_EQ(Code(listed), "ok");
        EXPECT_EQ(listed["accounts"], json::array()) << credentials.dump();
    }
    // A token needs the password or the install's credential.
    std::vector<json> tries = {
        {{"op", "idp.token"}, {"provider", "google"}, {"subject", subject}},
        {{"op", "idp.token"}, {"provider", "google"}, {"name", "Victim"}, {"password", "guess-one"}},
        {{"op", "idp.token"}, {"provider", "google"}, {"name", "Victim"}, {"password", ""}},
        {{"op", "idp.token"},
         {"provider", "google"},
         {"credential", created["token"]}}, // a sign-in token is no credential
        {{"op", "idp.token"},
         {"provider", "facebook"},
         {"credential", created["credential"]}}, // nor for another provider
    };
    for (auto& request : tries) {
        auto answer = RawAsk(attacker, request);
        EXPECT_FALSE(answer.value("ok", true)) << request.dump();
        EXPECT_FALSE(answer.contains("token")) << request.dump();
    }
    // The attacker's own identity and credential give only their own account.
    auto own =
        RawAsk(attacker, {{"op", "idp.create"}, {"provider", "google"}, {"name", "Mallory"}, {"password", "other-pw"}});
    ASSERT_EQ(Code(own), "ok");
    auto forged = own["credential"].get<std::string>();
    forged[forged.find('.') - 4] ^= 1;
    EXPECT_EQ(Code(RawAsk(attacker, {{"op", "idp.token"}, {"provider", "google"}, {"credential", forged}})),
              "Unauthenticated");
    auto again = RawAsk(attacker, {{"op", "idp.token"}, {"provider", "google"}, {"credential", own["credential"]}});
    ASSERT_EQ(Code(again), "ok");
    EXPECT_EQ(again["account"]["subject"], own["account"]["subject"]);
    auto signedIn = RawAsk(attacker, {{"op", "signin"}, {"provider", "google"}, {"token", again["token"]}});
    ASSERT_EQ(Code(signedIn), "ok");
    EXPECT_NE(signedIn["user"]["uid"], uid);
    EXPECT_EQ(Code(RawAsk(attacker, {{"op", "get"}, {"path", "remoteProgress/" + uid}})), "PermissionDenied");
    EXPECT_EQ(Code(RawAsk(attacker, {{"op", "set"}, {"path", "remoteProgress/" + uid}, {"value", 1}})),
              "PermissionDenied");
    // A taken name stays its owner's.
    EXPECT_EQ(
        Code(RawAsk(attacker,
                    {{"op", "idp.create"}, {"provider", "google"}, {"name", "Victim"}, {"password", "x-pass-1"}})),
        "InvalidArgument");

    // The victim's own password still works, from anywhere.
    auto back =
        RawAsk(attacker, {{"op", "idp.token"}, {"provider", "google"}, {"name", "Victim"}, {"password", "s3cret-pw"}});
    ASSERT_EQ(Code(back), "ok");
    EXPECT_EQ(back["account"]["subject"], subject);
}

class IdentityProviderTest : public CloudTest {};
TAMARIND_BOTH_TRANSPORTS(IdentityProviderTest);

TEST_P(IdentityProviderTest, ATakeoverIsRefused)
{
    auto victim = cloud->ConnectRaw();
    auto attacker = cloud->ConnectRaw();
    TakeoverIsRefused(*victim, *attacker);
}

TEST(IdentityProviderServe, ATakeoverOfTheServedCloudIsRefused)
{
    auto [pid, port] = ServeProcess(TempFolder("served-store"));
    ASSERT_NE(port, 0);
    {
        auto victim = ConnectRaw(port);
        auto attacker = ConnectRaw(port);
        TakeoverIsRefused(*victim, *attacker);
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

// The game's own client: the install keeps its accounts, a second install
// reaches the same account by name and password, and no password is kept.
TEST_P(IdentityProviderTest, ASecondInstallReachesTheAccountByItsPassword)
{
    auto phoneData = TempFolder("phone"), tabletData = TempFolder("tablet");
    std::string uid;
    auto phone = Player(&uid, phoneData);
    auto created = Result(phone.Identity->CreateAccount(AuthProvider::Google, "Ana", "ana-pass"));
    EXPECT_EQ(Result(phone.Auth->SignInWithCredential({AuthProvider::Google, created.Token, {}, {}})).UserId, uid);
    auto listed = Result(phone.Identity->Accounts(AuthProvider::Google));
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].Name, "Ana");
    EXPECT_FALSE(Result(phone.Identity->SignInToken(AuthProvider::Google, listed[0].Subject)).empty())
        << "the install's credential signs in silently";
    EXPECT_TRUE(Result(phone.Identity->Accounts(AuthProvider::Facebook)).empty());

    auto tablet = Player(nullptr, tabletData);
    EXPECT_TRUE(Result(tablet.Identity->Accounts(AuthProvider::Google)).empty()) << "nothing of other installs";
    EXPECT_EQ(ErrorOf(tablet.Identity->SignInToken(AuthProvider::Google, listed[0].Subject)), CloudErrorCode::NotFound);
    EXPECT_EQ(ErrorOf(tablet.Identity->SignIn(AuthProvider::Google, "Ana", "not-her-pass")),
              CloudErrorCode::Unauthenticated);
    EXPECT_EQ(ErrorOf(tablet.Identity->CreateAccount(AuthProvider::Google, "Ana", "some-pass")),
              CloudErrorCode::InvalidArgument)
        << "the name is taken";
    auto login = Result(tablet.Identity->SignIn(AuthProvider::Google, "Ana", "ana-pass"));
    EXPECT_EQ(login.Account.Subject, listed[0].Subject);
    EXPECT_EQ(Result(tablet.Auth->SignInWithCredential({AuthProvider::Google, login.Token, {}, {}})).UserId, uid);
    EXPECT_EQ(Result(tablet.Identity->Accounts(AuthProvider::Google)).size(), 1u) << "kept on the tablet now";

    for (auto& data : {phoneData, tabletData}) {
        auto kept = Platform::DataDir::ReadFile(data / InstallAccounts::FileName);
        EXPECT_EQ(kept.find("ana-pass"), std::string::npos);
        EXPECT_EQ(kept.find("eyJ"), std::string::npos) << "no credential in the clear";
    }
}

} // namespace
} // namespace Tamarind::Cloud::Testing
