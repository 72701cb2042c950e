/*
 * Puts the text of one key on a Label and renews it when the text table changes. The key comes
 * from the scene's TextName through ParseName(), or from Attach() and SetKey(), which set parsed
 * so that the name is not read again. OnShown() sets the text and starts listening; OnHidden() and
 * OnDestroyed() stop it.
 */
#include "core/localisation/LocalisedText.h"

#include "core/language/CultureReference.h"
#include "core/localisation/TextLocalisation.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/Label.h"

namespace Tamarind {

using namespace Engine;

namespace {
void ReplaceAll(std::string& text, std::string_view what, std::string_view with)
{
    // An empty search text is found at every position, so the loop would not end.
    if (what.empty()) return;
    // The search goes on behind the inserted text, so putting "XXXL" for "XXX" does not replace
    // its own result again.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}
} // namespace

LocalisedText& LocalisedText::Attach(Label& label, TextNames name, bool capitalize)
{
    auto& text = label.GetNode().AddComponent<LocalisedText>();
    text.TextName = std::string(Tamarind::TextName(name));
    text.Capitalize = capitalize;
    text.key = name;
    text.parsed = true;
    // The key is known only after AddComponent(), so an active text is set here; an inactive one
    // gets its text in OnShown().
    if (text.IsActive()) text.SetText();
    return text;
}

void LocalisedText::SetKey(TextNames name)
{
    key = name;
    TextName = std::string(Tamarind::TextName(name));
    parsed = true;
    SetText();
}

std::string LocalisedText::Compose(std::string text, const std::string& xxxReplace, const std::string& removeString)
{
    // "XXX coins!" with "5" and "!" becomes "5 coins"; the removal also reaches into the inserted
    // text.
    if (!xxxReplace.empty()) ReplaceAll(text, "XXX", xxxReplace);
    if (!removeString.empty()) ReplaceAll(text, removeString, "");
    return text;
}

// The name is read as soon as the settings are in place, so the first text
// shown is already the right one.
void LocalisedText::ParseName()
{
    if (parsed) return;
    // Set before the lookup, so an unknown name is logged once and the default key stays.
    parsed = true;
    if (TextName.empty()) return;
    if (auto name = ParseTextName(TextName)) key = *name;
    else Log::Error("[LocalisedText] {} names no text key", TextName);
}

void LocalisedText::OnCreated() { ParseName(); }

void LocalisedText::OnShown()
{
    ParseName();
    SetText();
    TextLocalisation::AddListener(*this);
}

void LocalisedText::OnStarted() { FindLabel(); }

void LocalisedText::OnHidden() { TextLocalisation::RemoveListener(*this); }
void LocalisedText::OnDestroyed() { TextLocalisation::RemoveListener(*this); }

void LocalisedText::LocalisationChanged() { SetText(); }

Label* LocalisedText::FindLabel()
{
    if (!label.Get())
        if (auto* found = GetComponent<Label>()) label = found->Weak<Label>();
    return label.Get();
}

void LocalisedText::SetText()
{
    auto* target = FindLabel();
    if (!target) return;
    try {
        auto text = Compose(TextLocalisation::Text(key), XXXReplace, RemoveString);
        if (Capitalize) {
            // Without a current language, the English casing rules apply.
            auto language = TextLocalisation::CurrentLanguage().value_or(Language::EN);
            text = CultureReference::GetTextInfo(language).ToUpper(text);
        }
        target->SetText(std::move(text));
    } catch (const std::exception& e) {
        // Without a table the label keeps what it showed.
        Log::Error("[LocalisedText] {}: {}", TextName, e.what());
    }
}

} // namespace Tamarind
