#pragma once
// LanguagePopupView: the choice of the game's language, opened on the very
// first launch and from the settings. Each offered language is a button with
// its flag and its own name; the confirm button speaks the language being
// chosen. The first choice cannot be dismissed: there is no close button
// until a language was chosen once.

#include "core/language/Language.h"
#include "core/navigation/GamePopupView.h"
#include "engine/Signal.h"

#include <functional>
#include <optional>
#include <vector>

namespace Tamarind::Engine {
class Button;
class Label;
} // namespace Tamarind::Engine

namespace Tamarind::UI {

class LanguageButtonView;

class LanguagePopupView : public GamePopupView<LanguagePopupView> {
public:
    static constexpr float TitleScaleSeconds = 0.3f;
    static constexpr float ConfirmShowSeconds = 0.5f;
    static constexpr float ConfirmPunch = 0.2f;
    static constexpr float ConfirmPunchSeconds = 0.2f;

    // Scene parts.
    Engine::Ref<Engine::Label> title;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> confirmButton;
    Engine::Ref<Engine::Label> confirmButtonText;
    Engine::Ref<Engine::Node> languageLayout;
    std::function<LanguageButtonView&(Engine::Node& parent)> languageTemplate;

    // A language chosen after the first choice: its configuration section and
    // levels are fetched again by whoever listens.
    static inline Engine::Signal<Language> LanguageReapplied;

    // The languages offered, in the order shown.
    static std::vector<Language> OfferedLanguages();

    // Builds the popup's look under its node (called once by the scene).
    void Build(Engine::Node& content);

    void OnCreated() override;
    void OnOpenStart() override;
    void OnOpenEnd() override;
    void OnCloseStart() override;
    void OnCloseEnd() override;
    void ClosingSound() override;

    void SetCurrentLanguage(Language language);
    void ToggleLanguage(Language language);
    void OnConfirmClick();

    std::optional<Language> CurrentLanguage() const { return currentLanguage; }
    bool IsFirstTimeLanguageSelection() const { return isFirstTimeLanguageSelection; }
    const std::vector<LanguageButtonView*>& Buttons() const { return buttons; }

private:
    void CreateLanguageLayout();
    bool isFirstTimeLanguageSelection = false;
    bool isLanguageLayoutCreated = false;
    std::optional<Language> currentLanguage;
    std::vector<LanguageButtonView*> buttons; // children of languageLayout, living as long as it
    Engine::ScopedConnection confirmConnection;
};

} // namespace Tamarind::UI
