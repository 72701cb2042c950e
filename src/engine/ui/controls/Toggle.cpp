/*
 * Switches a toggle, shows or hides its graphic and keeps the others in its group off. SetIsOn
 * changes the state first, then has the group switch the other members off, and emits its own
 * signal last.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/Node.h"

#include <algorithm>

namespace Tamarind::Engine {

void Toggle::SetIsOn(bool on, bool notify)
{
    // Also ends the exchange with the group, as members already off do nothing.
    if (on == isOn) return;
    isOn = on;
    ShowState();
    if (on)
        if (auto* g = group.Get()) g->NotifyOn(*this, notify);
    if (notify) OnValueChanged.Emit(on);
}

void Toggle::SetGraphic(Node* node)
{
    graphic = node ? node->Weak() : Ref<Node>();
    ShowState();
}

void Toggle::ShowState()
{
    if (auto* g = graphic.Get()) g->SetActive(isOn);
}

void Toggle::SetGroup(ToggleGroup* newGroup)
{
    if (auto* old = group.Get()) old->Unregister(*this);
    group = newGroup ? newGroup->Weak<ToggleGroup>() : Ref<ToggleGroup>();
    if (newGroup) {
        newGroup->Register(*this);
        // A toggle that joins while on wins over the member that was on.
        if (isOn) newGroup->NotifyOn(*this, true);
    }
}

void Toggle::OnPointerClick(const PointerEventData&)
{
    if (!IsInteractable()) return;
    auto* g = group.Get();
    // The limit applies to taps; SetIsOn(false) from code still works.
    if (isOn && g && !g->AllowSwitchOff()) return;
    SetIsOn(!isOn);
}

Toggle* ToggleGroup::ActiveToggle() const
{
    for (auto& t : toggles)
        if (auto* toggle = t.Get(); toggle && toggle->IsOn()) return toggle;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify)
{
    for (auto t : toggles)
        if (auto* toggle = t.Get()) toggle->SetIsOn(false, notify);
}

void ToggleGroup::Register(Toggle& toggle)
{
    if (std::find(toggles.begin(), toggles.end(), &toggle) == toggles.end()) toggles.push_back(toggle.Weak<Toggle>());
}

void ToggleGroup::Unregister(Toggle& toggle)
{
    // Entries whose toggle is gone are dropped along the way.
    std::erase_if(toggles, [&](const Ref<Toggle>& t) { return !t || t == &toggle; });
}

void ToggleGroup::NotifyOn(Toggle& on, bool notify)
{
    // A copy, because OnValueChanged handlers may change the group's membership during the loop.
    auto members = toggles;
    for (auto& t : members)
        if (auto* toggle = t.Get(); toggle && toggle != &on) toggle->SetIsOn(false, notify);
}

} // namespace Tamarind::Engine
