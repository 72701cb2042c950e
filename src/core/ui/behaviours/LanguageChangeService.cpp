#include "core/ui/behaviours/LanguageChangeService.h"

#include "core/navigation/UINavigation.h"
#include "core/state/AppState.h"
#include "core/state/CoreHooks.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"

namespace Tamarind::UI {

namespace {

// A refresh that fails must not keep the later ones from running; its fault
// belongs to the view that failed, which reports its own errors.
void RunOnItsOwn(const std::function<void()>& refresh)
{
    if (!refresh) return;
    try {
        refresh();
    } catch (...) {}
}

} // namespace

void LanguageChangeService::OnStarted()
{
    TamSingleton<LanguageChangeService>::OnStarted();
    // The key outlives this component (it is static): hold the service weakly
    // and let go of the key when the service is destroyed.
    languageListener = LS::RegisterListenerOn(SKe::Language, [self = Weak<LanguageChangeService>()](const Language& l) {
        if (auto* service = self.Get()) service->OnLanguageChange(l);
    });
    listening = true;
}

void LanguageChangeService::OnDestroyed()
{
    if (listening) LS::RemoveListenerOn(SKe::Language, languageListener);
    listening = false;
}

void LanguageChangeService::OnLanguageChange(Language)
{
    if (!AS::HasGameLoaded) return;
    const auto& hooks = CoreHooks::Current();
    RunOnItsOwn([this, &hooks] {
        auto* navigation = Navigation();
        if (navigation && navigation->IsRegistered(SettingsPopupId) && hooks.RefreshSettingsLanguageButton)
            hooks.RefreshSettingsLanguageButton();
    });
    RunOnItsOwn(hooks.RefreshMainButtonText);
    RunOnItsOwn(hooks.RebuildNotificationCarousel);
    RunOnItsOwn(hooks.RebuildProgressStrip);
    RunOnItsOwn(hooks.RefreshMenuBrilliance);
}

} // namespace Tamarind::UI
