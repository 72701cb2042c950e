#pragma once
// LanguageChangeService: refreshes the menu's texts that do not follow the
// localisation listeners by themselves, each time the stored language is
// written (the `Language` key's listeners), once start-up has finished.
//
// The menu lives in a room above this one, so each refresh is a hook that
// the menu connects; an empty hook is skipped. The refreshes run in a fixed
// order, each on its own: one that throws is ignored and the next still
// runs, so a broken carousel cannot leave the play button in the old
// language. None is told the language: each reads the current one itself.

#include "core/component/TamSingleton.h"
#include "core/language/Language.h"
#include "core/storage/KeyListeners.h"

#include <functional>

namespace Tamarind::UI {

struct LanguageChangeHooks {
    // The settings popup's language button shows the current language's
    // native name. Run only while the settings popup is registered.
    static inline std::function<void()> RefreshSettingsLanguageButton;
    // The main menu's play button label.
    static inline std::function<void()> RefreshMainButtonText;
    // Rebuilds the main menu's notification carousel.
    static inline std::function<void()> RebuildNotificationCarousel;
    // Rebuilds the main menu's progress strip.
    static inline std::function<void()> RebuildProgressStrip;
    // The menu's brilliance display refreshes its texts.
    static inline std::function<void()> RefreshMenuBrilliance;

    static void Clear();
};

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
