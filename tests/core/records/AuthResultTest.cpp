// The stored sign-in result keeps its tokens sealed under the device's key.

#include "../../TempFolder.h"
#include "../storage/StorageFixture.h"

#include "core/records/AuthResult.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/Clock.h"
#include "platform/DataDir.h"
#include "platform/SecretBox.h"
#include "platform/Services.h"

#include <sys/stat.h>

#include <fstream>

using namespace Tamarind;

namespace {
class AuthResultTest : public Testing::StorageFixture {
protected:
    AuthResultTest() : clock(Engine::WallTime{}) { Install(folder.Path / "data"); }
    // The global holds a plain pointer to services, so it is cleared here, before the members are
    // destroyed.
    ~AuthResultTest() override { Platform::Services::Install(nullptr); }

    // The data folder decides which key is in use, since the key file lives inside it. Installing
    // "other" behaves like another device, and going back to "data" finds the first key again.
    void Install(const std::filesystem::path& dataDir)
    {
        services = Platform::Services::CreateDesktop(dataDir, clock);
        Platform::Services::Install(services.get());
    }
    std::string StoredText() const { return store->GetString("AuthResult"); }

    static AuthResult Linked()
    {
        AuthResult result(AuthType::Facebook);
        result.AccessToken = "fb-access-token-1234";
        result.SocialId = "facebook-user-77";
        result.IsSuccess = true;
        return result;
    }

    // services is declared last and so destroyed first, while the clock and folder it was created
    // with still exist.
    TempFolder folder;
    Engine::VirtualClock clock;
    std::unique_ptr<Platform::Services> services;
};
} // namespace

TEST_F(AuthResultTest, TokensAreSealedAtRestUnderAKeyOnlyItsOwnerReads)
{
    LS::Set(SKe::AuthResult, Linked());
    auto text = StoredText();
    EXPECT_EQ(text.find("fb-access-token-1234"), std::string::npos) << text;
    EXPECT_EQ(text.find("facebook-user-77"), std::string::npos) << text;
    // Only the secrets are sealed. The kind of sign-in stays readable, with Facebook written as 1.
    EXPECT_NE(text.find(R"("LoginType":1)"), std::string::npos) << text;
    EXPECT_EQ(LS::Get(SKe::AuthResult), Linked());

    auto keyFile = services->Data->Resolve(Platform::SecretBox::KeyFileName);
    struct stat info{};
    ASSERT_EQ(::stat(keyFile.c_str(), &info), 0);
    // The mask leaves just the permission bits; 0600 means the owner may read and write and nobody
    // else may do anything.
    EXPECT_EQ(info.st_mode & 0777, 0600);

    LS::Set(SKe::AuthResult, Linked());
    // Storing an equal result twice must not give equal text, so the stored form cannot be
    // compared to find out whether something changed.
    EXPECT_NE(StoredText(), text) << "a fresh nonce each time";
}

TEST_F(AuthResultTest, AResultThatCannotBeUnsealedReadsAsNoneAndIsLogged)
{
    LS::Set(SKe::AuthResult, Linked());
    auto sealed = StoredText();
    std::vector<std::string> warnings;
    int listener = Engine::Log::AddListener([&](Engine::LogLevel level, std::string_view text) {
        if (level == Engine::LogLevel::Warning) warnings.emplace_back(text);
    });

    // Another device's key: the same text no longer opens.
    Install(folder.Path / "other");
    EXPECT_FALSE(LS::Get(SKe::AuthResult));
    // An altered seal, and a seal of the wrong kind.
    Install(folder.Path / "data");
    auto altered = sealed;
    // The searched mark is 10 characters long, so an offset of 12 lands on the third character of
    // the sealed text. Flipping its lowest bit keeps the JSON well formed and damages only the
    // seal.
    altered[altered.find("\"sealed\":\"") + 12] ^= 1;
    for (const auto& text : {altered, std::string(R"({"LoginType":1,"AccessToken":{"sealed":"AAAA"}})"),
                             std::string(R"({"LoginType":1,"AccessToken":{"sealed":7}})")}) {
        store->SetString("AuthResult", text);
        EXPECT_FALSE(LS::Get(SKe::AuthResult)) << text;
    }
    // The lambda refers to the local warnings, so it must be removed before that vector goes out
    // of scope.
    Engine::Log::RemoveListener(listener);
    EXPECT_GE(warnings.size(), 3u);
    // A warning may say that unsealing failed but must not quote the token.
    for (const auto& line : warnings) EXPECT_EQ(line.find("fb-access-token"), std::string::npos) << line;

    store->SetString("AuthResult", sealed);
    EXPECT_EQ(LS::Get(SKe::AuthResult), Linked()) << "the right key still opens it";
}

TEST_F(AuthResultTest, AResultStoredInTheClearStillReads)
{
    // Here the token is a plain string where a sealed one is an object, and the reader accepts
    // both forms. In the second text the fields left out take the values of a fresh result.
    store->SetString(
        "AuthResult",
        R"({"LoginType":1,"AccessToken":"fb-access-token-1234","SocialId":"facebook-user-77","IsSuccess":true})");
    EXPECT_EQ(LS::Get(SKe::AuthResult), Linked());
    store->SetString("AuthResult", R"({"LoginType":2})");
    EXPECT_EQ(LS::Get(SKe::AuthResult), AuthResult(AuthType::Google));
}
