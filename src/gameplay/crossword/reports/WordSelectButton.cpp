/*
 * Makes a toggle that stands for one word and announces that word when it is switched on. The
 * toggle's change signal is connected in OnShown and dropped in OnHidden, so a hidden row does not
 * react. SetWord keeps the stored word and the label in step.
 */
#include "gameplay/crossword/reports/WordSelectButton.h"

#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Toggle.h"

namespace Tamarind::Gameplay {

using namespace Engine;

namespace {
constexpr Color OffColor = Color::Rgb(0x242424); // 36, 36, 36
} // namespace

WordSelectButton& WordSelectButton::Create(Node& parent)
{
    auto& toggle = Ui::ChoiceToggle(parent, "WordSelectButton", "", "", Size, {});
    auto& row = toggle.GetNode().AddComponent<WordSelectButton>();
    row.selectButton = toggle.Weak<Toggle>();
    if (auto* label = toggle.GetNode().Find("label")) {
        auto* text = label->GetComponent<Label>();
        text->SetAlignment(TextAlign::Center);
        text->Rect().Stretch(12);
        text->SetColor(OffColor);
        row.text = text->Weak<Label>();
    }
    return row;
}

void WordSelectButton::OnShown()
{
    // The handler captures this, so the scoped connection is held in a member. Showing the row
    // again replaces it.
    if (auto* toggle = selectButton.Get())
        valueChanged = toggle->OnValueChanged.ConnectScoped([this](bool on) { OnSelectButtonValueChanged(on); });
}

void WordSelectButton::OnHidden() { valueChanged = {}; }

void WordSelectButton::SetWord(const std::string& value)
{
    word = value;
    if (auto* label = text.Get()) label->SetText(value);
}

void WordSelectButton::OnSelectButtonValueChanged(bool isSelected)
{
    if (auto* label = text.Get()) label->SetColor(isSelected ? Theme::White : OffColor);
    // Switching off changes the colour but emits nothing, so listeners keep the last word
    // announced.
    if (isSelected) WordSelected(word);
}

} // namespace Tamarind::Gameplay
