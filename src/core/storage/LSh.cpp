/*
 * Answers profile questions from the catalogue's keys, resolves the player's id and carries out a
 * language change. A change touches the application state, the texts and the stored keys, in an
 * order the listeners depend on.
 */
#include "core/storage/LSh.h"

#include "core/localisation/TextLocalisation.h"
#include "core/state/AppState.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/Log.h"
#include "platform/Services.h"
#include "platform/cloud/CloudAuth.h"

#include <algorithm>

namespace Tamarind {

int LSh::CurrentLevel() { return LS::Get(SKe::Level); }
Language LSh::Language() { return LS::Get(SKe::Language); }
bool LSh::IsAdmin() { return LS::Get(SKe::AdminUnlocked); }
std::string LSh::UserName() { return LS::Get(SKe::UserName); }
int LSh::CurrentGoldAmount() { return LS::Get(SKe::GoldAmount); }
int LSh::InstallationVersion() { return LS::Get(SKe::InstallationVersion); }
DateTime LSh::InstallationDate() { return LS::Get(SKe::InstallationDate); }

bool LSh::IsRegisteredUser()
{
    auto result = LS::Get(SKe::AuthResult);
    // With no stored sign-in the optional is empty and the player counts as not registered.
    return result && result->LoginType != AuthType::Anonymous;
}

std::string LSh::UserId()
{
    auto* services = Platform::Services::Current();
    std::string deviceId = services ? services->DeviceId : std::string();
    try {
        auto& store = LocalStorageManager::Store();
        // A stored id wins over the current cloud user, so signing in with another account later
        // does not change it.
        auto stored = store.GetString(UserIdentityKey, {});
        if (!stored.empty()) return stored;
        // Not known yet: the signed-in cloud user's id, kept from now on.
        auto id = services && services->Auth ? services->Auth->CurrentUserId() : std::string();
        // The device id is returned but not stored, so a later sign-in can still supply the
        // lasting id.
        if (id.empty()) return deviceId;
        store.SetString(UserIdentityKey, id);
        store.Save();
        return id;
    } catch (const std::exception& e) {
        // Reached also when no store is installed, because Store() throws then.
        Engine::Log::Warning("[LSh] the user id falls back to the device's: {}", e.what());
        return deviceId;
    }
}

void LSh::SetLanguage(Tamarind::Language language)
{
    LS::Milestone(Milestone::FirstLanguageSelected);
    // The texts change before the key's listeners run, so they read the new
    // language's texts, cased by its own rules.
    AS::Language = language;
    // A failed load is only logged, so the choice is still stored and listeners still run.
    try {
        TextLocalisation::SetLanguage(language);
    } catch (const std::exception& e) {
        Engine::Log::Error("[LSh] the texts of {} could not be loaded: {}", LanguageName(language), e.what());
    }
    LS::Set(SKe::Language, language);
    auto used = LS::Get(SKe::UsedLanguages).value_or(std::vector<Tamarind::Language>{});
    // Erasing first keeps the language listed once, latest last: EN, AZ becomes AZ, EN when EN is
    // chosen.
    std::erase(used, language);
    used.push_back(language);
    LS::Set(SKe::UsedLanguages, std::optional(used));
}

} // namespace Tamarind
