// The Apple login's nonce functions and the handlers' refusals that need no scene.

#include "online/accounts/handlers/AppleAuthHandler.h"
#include "online/accounts/handlers/FacebookAuthHandler.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

using namespace Tamarind;
using UserManagement::ConnectViews::AppleAuthHandler;

TEST(AppleNonce, RawNoncesAreThirtyTwoCharactersOfTheAlphabetAndDiffer)
{
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        // With 64 possible characters each one carries 6 bits, so 32 of them hold 192. Two equal
        // nonces among fifty would point to a generator that repeats itself.
        auto nonce = AppleAuthHandler::GenerateRandomString(AppleAuthHandler::NonceLength);
        ASSERT_EQ(nonce.size(), 32u);
        for (char c : nonce) EXPECT_NE(AppleAuthHandler::NonceCharacters.find(c), std::string_view::npos) << c;
        seen.insert(nonce);
    }
    EXPECT_EQ(seen.size(), 50u);
    EXPECT_EQ(AppleAuthHandler::NonceCharacters.size(), 64u);
    EXPECT_EQ(AppleAuthHandler::NonceCharacters.find('W'), std::string_view::npos);
    // A length of zero or less throws and does not quietly return an empty nonce.
    for (int length : {0, -3}) EXPECT_THROW(AppleAuthHandler::GenerateRandomString(length), std::invalid_argument);
}

TEST(AppleNonce, TheHashedNonceIsTheLowerCaseHexDigest)
{
    // A published SHA-256 example. Comparing the whole text also catches upper-case digits and
    // bytes printed without their leading zero.
    EXPECT_EQ(AppleAuthHandler::GenerateSHA256NonceFromRawNonce("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The digest is 32 bytes, two digits each, whatever the length of the input.
    EXPECT_EQ(AppleAuthHandler::GenerateSHA256NonceFromRawNonce("").size(), 64u);
}

TEST(FacebookReSignIn, WithoutAStoredTokenItFailsAtOnce)
{
    UserManagement::ConnectViews::FacebookAuthHandler handler;
    // The result names only the login type and carries no token.
    auto task = handler.SignIn(AuthResult(AuthType::Facebook));
    // Nothing is pumped before this, so the refusal must be complete when SignIn returns.
    ASSERT_TRUE(task.IsDone());
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_NE(task.ErrorMessage().find("No Facebook access token"), std::string::npos) << task.ErrorMessage();
}
