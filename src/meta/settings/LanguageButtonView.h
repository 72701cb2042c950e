#pragma once
// LanguageButtonView: one language of the language choice, a toggle with the
// language's flag and its own name. Switched on (by a tap or by the popup)
// it raises LanguageChanged and shows its name in white.

#include "core/language/Language.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Signal.h"

namespace Tamarind::Engine {
class Image;
class Label;
class Toggle;
} // namespace Tamarind::Engine

namespace Tamarind::UI {

class LanguageButtonView : public Engine::Component {
public:
    static constexpr Engine::Vec2 Size{430, 104};

    // Scene settings.
    Engine::Ref<Engine::Toggle> selectButton;
    Engine::Ref<Engine::Image> flag;
    Engine::Color textInitialColor;

    Engine::Signal<Language> LanguageChanged;

    // A choice row in parent with a flag and the language's name, unbound.
    static LanguageButtonView& Create(Engine::Node& parent);

    // Binds the button to a language: its own name and its flag.
    void SetLanguage(Language language);
    Language ButtonLanguage() const { return buttonLanguage; }
    Engine::Toggle* SelectButton() const { return selectButton.Get(); }

    static std::string FlagPath(Language language);

private:
    void OnToggled(bool on);
    Engine::Label* Text();
    Engine::Ref<Engine::Label> text;
    Language buttonLanguage = Language::EN;
    Engine::ScopedConnection toggleConnection;
};

} // namespace Tamarind::UI
