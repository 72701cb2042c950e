/*
 * Reads single profile values from local storage on each call and caches nothing, so a changed
 * value shows at the next call.
 */
#include "core/setup/StoredProfile.h"

#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "platform/Services.h"

namespace Tamarind::Setup {

Tamarind::Language StoredProfile::Language() { return LS::Get(SKe::Language); }
int StoredProfile::CurrentLevel() { return LS::Get(SKe::Level); }
int StoredProfile::InstallationVersion() { return LS::Get(SKe::InstallationVersion); }
DateTime StoredProfile::InstallationDate() { return LS::Get(SKe::InstallationDate); }

std::string StoredProfile::UserId()
{
    std::string stored = LocalStorageManager::Get<std::string>(UserIdentityKey, "");
    // An empty stored id counts as none. The result can still be empty when no platform services
    // exist, so callers must allow for that.
    if (!stored.empty()) return stored;
    auto* services = Platform::Services::Current();
    return services ? services->DeviceId : std::string();
}

} // namespace Tamarind::Setup
