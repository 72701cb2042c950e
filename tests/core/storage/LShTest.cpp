/*
 * Checks the LSh shortcuts against stored values, a fake sign-in service and small text tables.
 * The tests set things up through LS, the raw store or the fake's user and read the result back
 * through LSh. A user id comes from the stored id first, then the cloud user, then the device id;
 * a language change touches texts, application state and storage together. The fixture installs
 * its own services before each test and removes them after it.
 */
#include "../FakeAuth.h"
#include "../localisation/TextTableFixture.h"

#include "core/localisation/TextLocalisation.h"
#include "core/records/AuthResult.h"
#include "core/state/AppState.h"
#include "core/storage/LS.h"
#include "core/storage/LSh.h"
#include "core/storage/catalogue/SKe.h"
#include "platform/Services.h"

#include <gtest/gtest.h>

using namespace Tamarind;

namespace {

using Testing::FakeAuth;

class LShTest : public Testing::TextTableFixture {
protected:
    LShTest()
    {
        // Each table's text carries its language's name, such as "DE ok", so a test can tell from
        // the text which table is in use.
        for (auto language : {Language::EN, Language::DE, Language::TR})
            WriteTable(language, {{TextNames::ConfirmText, std::string(LanguageName(language)) + " ok"}});
        services.DeviceId = "device-1";
        auto fake = std::make_unique<FakeAuth>();
        // The services take ownership on the next line, so the raw pointer is taken before the
        // move; it stays valid only while services.Auth holds the fake.
        auth = fake.get();
        services.Auth = std::move(fake);
        Platform::Services::Install(&services);
    }
    // Uninstalls before the services member is destroyed, so the installed pointer does not
    // outlive it.
    ~LShTest() override { Platform::Services::Install(nullptr); }

    Platform::Services services;
    FakeAuth* auth = nullptr;
};

TEST_F(LShTest, AFreshInstallReadsTheDefaults)
{
    EXPECT_EQ(LSh::CurrentLevel(), 1);
    EXPECT_EQ(LSh::Language(), Language::EN);
    EXPECT_EQ(LSh::UserName(), "Player");
    EXPECT_EQ(LSh::CurrentGoldAmount(), 0);
    EXPECT_EQ(LSh::InstallationVersion(), 0);
    EXPECT_EQ(LSh::InstallationDate(), DateTime::MinValue());
    EXPECT_FALSE(LSh::IsAdmin());
    EXPECT_FALSE(LSh::IsRegisteredUser());
}

TEST_F(LShTest, OnlyASignInOfAProviderIsRegistered)
{
    for (auto [type, registered] : std::vector<std::pair<AuthType, bool>>{
             {AuthType::Anonymous, false}, {AuthType::Google, true}, {AuthType::Facebook, true}}) {
        LS::Set(SKe::AuthResult, std::optional(AuthResult{type}));
        EXPECT_EQ(LSh::IsRegisteredUser(), registered) << static_cast<int>(type);
    }
    // Text that does not parse reads as no record, and no record counts as not registered.
    store->SetString("AuthResult", "{broken");
    EXPECT_FALSE(LSh::IsRegisteredUser());
}

TEST_F(LShTest, TheUserIdIsTheCloudUsersOnceKnownAndKeptForGood)
{
    EXPECT_EQ(LSh::UserId(), "device-1"); // nobody signed in: nothing stored
    EXPECT_FALSE(store->HasKey(LSh::UserIdentityKey));

    auth->user = Platform::CloudUser{"cloud-7", "", true};
    EXPECT_EQ(LSh::UserId(), "cloud-7"); // the id just stored comes back at once
    EXPECT_EQ(store->GetString(LSh::UserIdentityKey), "cloud-7");
    auth->SignOut();
    EXPECT_EQ(LSh::UserId(), "cloud-7");

    store->SetString(LSh::UserIdentityKey, ""); // an empty stored id is filled in
    auth->user = Platform::CloudUser{"cloud-8", "", true};
    EXPECT_EQ(LSh::UserId(), "cloud-8");

    // With no sign-in service and no stored id, only the device id is left. The stored id has to
    // be deleted because it would win, and auth must not be used after the reset.
    services.Auth.reset();
    store->DeleteKey(LSh::UserIdentityKey);
    EXPECT_EQ(LSh::UserId(), "device-1");
}

TEST_F(LShTest, SetLanguageSwitchesTextsStateAndStorageAndMovesTheLanguageLast)
{
    TextLocalisation::SetLanguage(Language::EN);
    struct Case {
        std::optional<std::vector<Language>> before;
        Language chosen;
        std::vector<Language> after;
    };
    // A chosen language leaves its old place and is appended: EN, DE, FR with DE chosen becomes
    // EN, FR, DE. A missing list starts with the choice alone.
    for (const auto& c : std::vector<Case>{
             {std::nullopt, Language::DE, {Language::DE}},
             {std::vector{Language::EN, Language::DE, Language::FR},
              Language::DE,
              {Language::EN, Language::FR, Language::DE}},
             {std::vector{Language::DE}, Language::DE, {Language::DE}},
         }) {
        LS::Set(SKe::UsedLanguages, c.before);
        LSh::SetLanguage(c.chosen);
        EXPECT_EQ(LS::Get(SKe::UsedLanguages), std::optional(c.after));
    }

    // The key's listeners run once, after the texts and their casing changed.
    LS::Set(SKe::Level, 12); // EN's level would be AS::Language's, now DE
    std::vector<std::string> seen;
    auto id = LS::RegisterListenerOn(SKe::Language, [&](const Language& language) {
        seen.push_back(std::string(LanguageName(language)) + ":" +
                       TextLocalisation::Text(TextNames::ConfirmText, true) + ":" +
                       std::string(LanguageName(AS::Language)));
    });
    // Choosing the same language twice still notifies twice, hence two equal entries in seen.
    LSh::SetLanguage(Language::TR);
    LSh::SetLanguage(Language::TR);
    LS::RemoveListenerOn(SKe::Language, id);
    EXPECT_EQ(seen, (std::vector<std::string>{"TR:TR OK:TR", "TR:TR OK:TR"}));
    EXPECT_TRUE(LS::HasMilestoneReached(Milestone::FirstLanguageSelected));
    EXPECT_EQ(LSh::Language(), Language::TR);
    EXPECT_EQ(LSh::CurrentLevel(), 1); // TR was never played
}

} // namespace
