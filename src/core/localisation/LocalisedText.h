#pragma once
// LocalisedText: shows one text key on the label of its node, in the game's
// language, and follows every language change while it is shown. A hidden
// text is not refreshed; it catches up when shown again.
//
// Scene settings: TextName (the key's member name, exact), XXXReplace (put in
// place of every "XXX"), RemoveString (removed everywhere, after the
// replacement) and Capitalize (upper-cased last, by the language's rules).

#include "core/localisation/ILocalisationChangedListener.h"
#include "core/localisation/TextNames.h"
#include "engine/Component.h"

#include <string>

namespace Tamarind::Engine {
class Label;
}

namespace Tamarind {

class LocalisedText : public Engine::Component, public ILocalisationChangedListener {
public:
    std::string TextName;
    std::string XXXReplace;
    std::string RemoveString;
    bool Capitalize = false;

    // Adds a LocalisedText showing name to the label's node.
    static LocalisedText& Attach(Engine::Label& label, TextNames name, bool capitalize = false);

    TextNames Key() const { return key; }
    // Shows another key from now on.
    void SetKey(TextNames name);

    void OnCreated() override;
    void OnShown() override;
    void OnStarted() override;
    void OnHidden() override;
    void OnDestroyed() override;
    void LocalisationChanged() override;
    virtual void SetText();

    // The shown text made from a table's text by the settings above.
    static std::string Compose(std::string text, const std::string& xxxReplace, const std::string& removeString);

private:
    void ParseName();
    Engine::Label* FindLabel();
    TextNames key = TextNames::PlayText;
    Engine::Ref<Engine::Label> label;
    bool parsed = false;
};

} // namespace Tamarind
