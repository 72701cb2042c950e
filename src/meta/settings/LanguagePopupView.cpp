#include "meta/settings/LanguagePopupView.h"

#include "core/language/LanguageUtil.h"
#include "core/localisation/Texts.h"
#include "core/storage/LS.h"
#include "core/storage/catalogue/SKe.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"

namespace Tamarind::UI {

using namespace Engine;

namespace {
constexpr Vec2 CardSize{1000, 2150};
constexpr Vec2 RowSize{430, 104};
constexpr float RowGap = 14;
constexpr float ListTop = 800;
} // namespace

void LanguagePopupView::Build()
{
    settings.popupSize = PopupSize::Large;
    settings.maxScale = 1;
    auto& card = Ui::Card(GetNode(), CardSize);
    titleLabel = Ui::Title(card, Texts::Get("LanguageSelectionText", Language::EN)).Weak<Label>();
    auto& list = card.AddChild("languageLayout");
    list.Rect().Stretch();
    group = list.AddComponent<ToggleGroup>().Weak<ToggleGroup>();
    group->SetAllowSwitchOff(true);
    int index = 0;
    for (int i = 0; i < LanguageCount; ++i) {
        auto language = static_cast<Language>(i);
        if (!IsOffered(language)) continue;
        int row = index / Columns, column = index % Columns;
        Vec2 position{(column - 0.5f) * (RowSize.x + RowGap), ListTop - row * (RowSize.y + RowGap)};
        auto member = std::string(LanguageName(language));
        auto& toggle = Ui::ChoiceToggle(list, member, LanguageUtil::GetNativeLanguageName(language),
                                        "UI/Flags/" + member, RowSize, position);
        toggle.SetGroup(group.Get());
        toggle.OnValueChanged.Connect([this, language](bool on) {
            if (on) Pick(language);
        });
        ++index;
    }
    auto& confirm =
        Ui::PrimaryButton(card, "confirmButton", Texts::Get("ConfirmText", Language::EN), {0, -CardSize.y / 2 + 135});
    confirmButton = confirm.Weak<Button>();
    confirmLabel = confirm.GetNode().Find("label")->GetComponent<Label>()->Weak<Label>();
    confirm.OnClick.Connect([this] { Confirm(); });
}

void LanguagePopupView::OnOpenStart()
{
    picked.reset();
    if (auto* g = group.Get()) g->SetAllTogglesOff(false);
    if (auto* b = confirmButton.Get()) b->GetNode().SetActive(false);
    if (auto* t = titleLabel.Get()) t->SetText(Texts::Get("LanguageSelectionText", LS::Get(SKe::Language)));
}

void LanguagePopupView::Pick(Language language)
{
    picked = language;
    if (auto* b = confirmButton.Get()) b->GetNode().SetActive(true);
    // The confirm label speaks the language being chosen.
    if (auto* l = confirmLabel.Get()) l->SetText(Texts::Get("ConfirmText", language));
    if (auto* t = titleLabel.Get()) t->SetText(Texts::Get("LanguageSelectionText", language));
}

void LanguagePopupView::Confirm()
{
    if (!picked || Closed()) return;
    AS::Language = *picked;
    LS::Set(SKe::Language, *picked);
    LS::Milestone(Milestone::FirstLanguageSelected);
    if (auto* nav = Navigation()) nav->OnBackClick();
}

} // namespace Tamarind::UI
