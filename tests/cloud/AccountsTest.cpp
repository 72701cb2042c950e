// Accounts and file storage: anonymous sign-in kept across starts, provider
// sign-in through the built-in identity provider with linking, deletion,
// refused tokens, and downloads within and over their limits.

#include "CloudHarness.h"

#include "cloud/client/StoredUser.h"
#include "platform/DataDir.h"

namespace Tamarind::Cloud::Testing {
namespace {

using Platform::AuthProvider;
using Platform::CloudErrorCode;
using Platform::ProviderCredential;

class AccountsTest : public CloudTest {};
TAMARIND_BOTH_TRANSPORTS(AccountsTest);

TEST_P(AccountsTest, AnonymousUserIsKeptAcrossStartsWithItsTokenSealed)
{
    auto data = TempFolder("device");
    std::string first;
    {
        // The inner scope destroys this client before another opens the same folder, as closing
        // and restarting the game would.
        auto client = Player(&first, data);
        EXPECT_EQ(client.Auth->CurrentUserId(), first);
        EXPECT_TRUE(client.Auth->CurrentUser()->IsAnonymous);
    }
    auto file = Platform::DataDir::ReadFile(data / StoredUser::FileName);
    EXPECT_EQ(file.find("session"), std::string::npos);
    // Base64 text of a JSON object that begins with a brace and a quote starts with these three
    // letters, so finding them would mean a readable token.
    EXPECT_EQ(file.find("eyJ"), std::string::npos) << "no token in the clear";
    // The mask keeps only the three group bits, 070 in octal, so a key file of mode 0600 leaves
    // none.
    EXPECT_EQ(std::filesystem::status(data / StoredUser::KeyFileName).permissions() & std::filesystem::perms::group_all,
              std::filesystem::perms::none);

    // Connect does not sign in, so the id must already be there from the folder; the anonymous
    // sign-in that follows has to return that user instead of making another.
    auto again = cloud->Connect(data);
    EXPECT_EQ(again.Auth->CurrentUserId(), first) << "known before signing in";
    EXPECT_EQ(Result(again.Auth->SignInAnonymously()).UserId, first);
    auto elsewhere = Player();
    EXPECT_NE(elsewhere.Auth->CurrentUserId(), first);
}

TEST_P(AccountsTest, ProviderSignInLinksTheAnonymousAccountAndDeletionEndsIt)
{
    std::string anonymous;
    auto phone = Player(&anonymous);
    auto [account, token] = Result(phone.Identity->CreateAccount(AuthProvider::Google, "Ana", "ana-pass"));
    // The phone is signed in anonymously at this point, so the credential is attached to that user
    // and what is stored under its id stays reachable.
    auto linked = Result(phone.Auth->SignInWithCredential({AuthProvider::Google, token, {}, {}}));
    EXPECT_EQ(linked.UserId, anonymous) << "linking keeps the user id";
    EXPECT_FALSE(linked.IsAnonymous);
    EXPECT_EQ(linked.DisplayName, "Ana");
    Wait(phone.Database->Set("remoteProgress/" + anonymous, {{"level", 12}}));

    // Another device signs in to the same account and comes back as the same user.
    auto tablet = Player();
    // The tablet has an anonymous user of its own, but Ana's identity is already linked to the
    // phone's. Signing in therefore switches the tablet to that user, and level 12 written by the
    // phone can be read here.
    auto again = Result(tablet.Identity->SignIn(AuthProvider::Google, "Ana", "ana-pass")).Token;
    EXPECT_EQ(Result(tablet.Auth->SignInWithCredential({AuthProvider::Google, again, {}, {}})).UserId, anonymous);
    EXPECT_EQ(Result(tablet.Database->Get("remoteProgress/" + anonymous + "/level")).Value(), 12);
    EXPECT_EQ(ErrorOf(tablet.Auth->SignInWithCredential({AuthProvider::Facebook, again, {}, {}})),
              CloudErrorCode::Unauthenticated)
        << "a Google token is no Facebook token";

    Wait(tablet.Auth->DeleteUser());
    EXPECT_FALSE(tablet.Auth->CurrentUser());
    EXPECT_EQ(ErrorOf(tablet.Database->Get("remoteProgress/" + anonymous)), CloudErrorCode::PermissionDenied);
    // The token obtained before the deletion is still accepted, since Ana's identity outlives the
    // game account, but it now leads to a new user.
    auto fresh = Result(tablet.Auth->SignInWithCredential({AuthProvider::Google, again, {}, {}}));
    EXPECT_NE(fresh.UserId, anonymous) << "the deleted account is not brought back";
}

TEST_P(AccountsTest, ForgedAndExpiredTokensAreRefused)
{
    auto client = Player();
    auto [account, token] = Result(client.Identity->CreateAccount(AuthProvider::Facebook, "Bo", "bo-pass"));
    auto forged = token;
    // Swapping to A, or to B where A already stands, guarantees a real change. The position is
    // five from the end because the last base64 character can carry unused bits, and changing
    // those might decode to the same signature.
    forged[forged.size() - 5] = forged[forged.size() - 5] == 'A' ? 'B' : 'A';
    auto dot = token.find('.');
    auto otherClaims = token; // the claims of one token with the signature of none
    otherClaims[dot - 3] = otherClaims[dot - 3] == 'A' ? 'B' : 'A';
    for (auto& bad : {forged, otherClaims, std::string("not-a-token"), std::string()}) {
        auto task = Wait(client.Auth->SignInWithCredential({AuthProvider::Facebook, bad, {}, {}}));
        EXPECT_TRUE(task.IsFaulted());
        EXPECT_NE(task.ErrorMessage().find("not valid"), std::string::npos) << task.ErrorMessage();
    }
    // The offset is added to the service's clock, so 7,200,000 ms makes the token two hours older
    // without waiting. The token itself is unaltered, which leaves its age as the reason for the
    // refusal.
    cloud->ServiceTimeOffsetMillis = 2 * 3600 * 1000;
    auto expired = Wait(client.Auth->SignInWithCredential({AuthProvider::Facebook, token, {}, {}}));
    EXPECT_EQ(ErrorOf(expired), CloudErrorCode::Unauthenticated);
    EXPECT_NE(expired.ErrorMessage().find("expired"), std::string::npos);
    // The token has expired by now, yet the code is InvalidArgument and not Unauthenticated: the
    // provider is refused before the token's age matters.
    EXPECT_EQ(ErrorOf(client.Auth->SignInWithCredential({AuthProvider::Apple, token, {}, {}})),
              CloudErrorCode::InvalidArgument);
}

TEST_P(AccountsTest, DownloadsWithinTheirLimitAndFailOverIt)
{
    std::vector<std::uint8_t> picture(3000);
    // The product wraps at 256, so index 37 gives 259, stored as 3. Neighbouring bytes differ and
    // zeros and values above 127 occur, so a shifted, cut or text-converted download would not
    // compare equal.
    for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<std::uint8_t>(i * 7);
    cloud->Service().OperatorPutFile("pictures/lima/1.jpg", picture);
    auto client = Player();
    // The limit is inclusive: 3000 bytes pass under a limit of 3000 and fail under 2999.
    EXPECT_EQ(Result(client.Files->Download("pictures/lima/1.jpg", 3000)), picture);
    auto over = Wait(client.Files->Download("pictures/lima/1.jpg", 2999));
    EXPECT_EQ(ErrorOf(over), CloudErrorCode::TooLarge);
    EXPECT_NE(over.ErrorMessage().find("3000 bytes"), std::string::npos) << over.ErrorMessage();
    EXPECT_EQ(ErrorOf(client.Files->Download("pictures/none.jpg", 100)), CloudErrorCode::NotFound);
    // A path with a parent step is refused for its form, hence InvalidArgument where a well-formed
    // path to no file gives NotFound.
    EXPECT_EQ(ErrorOf(client.Files->Download("pictures/../secret", 100)), CloudErrorCode::InvalidArgument);
}

} // namespace
} // namespace Tamarind::Cloud::Testing
