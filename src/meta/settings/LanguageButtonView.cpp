/*
 * Ties one toggle to one language and turns its switching on into a signal that carries that
 * language. Create builds the row without a language; SetLanguage then fills in name and flag and
 * starts listening to the toggle. From then on OnToggled recolours the label on each change.
 */
#include "meta/settings/LanguageButtonView.h"

#include "core/language/LanguageUtil.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Toggle.h"

namespace Tamarind::UI {

using namespace Engine;

LanguageButtonView& LanguageButtonView::Create(Node& parent)
{
    auto& toggle = Ui::ChoiceToggle(parent, "languageButton", "", Theme::CircleSprite, Size, {});
    auto& view = toggle.GetNode().AddComponent<LanguageButtonView>();
    view.selectButton = toggle.Weak<Toggle>();
    if (auto* flag = toggle.GetNode().Find("flag")) view.flag = flag->GetComponent<Image>()->Weak<Image>();
    view.textInitialColor = Theme::Cocoa;
    return view;
}

std::string LanguageButtonView::FlagPath(Language language)
{
    return "UI/Flags/" + std::string(LanguageName(language));
}

// The label is searched for on first use and then kept; an empty reference leads to a new search,
// and callers must accept null.
Label* LanguageButtonView::Text()
{
    if (!text.Get())
        if (auto* label = GetComponentInChildren<Label>(true)) text = label->Weak<Label>();
    return text.Get();
}

void LanguageButtonView::SetLanguage(Language language)
{
    buttonLanguage = language;
    std::string name;
    try {
        name = LanguageUtil::GetNativeLanguageName(language);
    } catch (const std::exception&) {
        // A language without a name of its own shows an empty label.
    }
    if (auto* label = Text()) label->SetText(name);
    auto path = FlagPath(language);
    // A missing flag is only logged: the path is still handed to the image and the button stays
    // usable.
    if (!Assets::Exists(path)) Log::Warning("[LanguageButtonView] no flag for {}", LanguageName(language));
    if (auto* image = flag.Get()) image->SetSprite(path);
    // Bound from here on: the popup may switch the toggle on while its
    // buttons are still being shown for the first time.
    if (auto* toggle = selectButton.Get())
        toggleConnection = toggle->OnValueChanged.ConnectScoped([this](bool on) { OnToggled(on); });
}

void LanguageButtonView::OnToggled(bool on)
{
    // Switching off only restores the colour. Staying silent then means that moving from one
    // language to another raises one signal, for the new choice.
    if (auto* label = Text()) label->SetColor(on ? Color::White() : textInitialColor);
    if (on) LanguageChanged.Emit(buttonLanguage);
}

} // namespace Tamarind::UI
