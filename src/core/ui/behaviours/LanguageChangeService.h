#pragma once
// LanguageChangeService: refreshes the menu's texts that do not follow the
// localisation listeners by themselves, each time the stored language is
// written (the `Language` key's listeners), once start-up has finished.
//
// The menu lives in a room above this one, so each refresh is a hook of
// CoreHooks that the menu connects; an empty hook is skipped. The refreshes run in a fixed
// order, each on its own: one that throws is ignored and the next still
// runs, so a broken carousel cannot leave the play button in the old
// language. None is told the language: each reads the current one itself.

#include "core/component/TamSingleton.h"
#include "core/language/Language.h"
#include "core/storage/KeyListeners.h"

#include <functional>

namespace Tamarind::UI {

class LanguageChangeService : public TamSingleton<LanguageChangeService> {
public:
    // The view id of the settings popup, whose button the first refresh touches.
    static constexpr const char* SettingsPopupId = "SettingsPopupView";

    void OnStarted() override;
    void OnDestroyed() override;
    void OnLanguageChange(Language language);

private:
    ListenerId languageListener = 0;
    bool listening = false;
};

} // namespace Tamarind::UI
