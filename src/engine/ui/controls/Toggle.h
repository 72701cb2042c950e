#pragma once
// Toggle: an on/off switch flipped by a tap, showing its Graphic node while
// on. In a ToggleGroup at most one toggle is on; without AllowSwitchOff a
// tap on the one that is on leaves it on, so the group always has a choice.

#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/input/PointerEvent.h"

#include <vector>

namespace Tamarind::Engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return isOn; }
    // Raises OnValueChanged when the value changes and notify is set.
    void SetIsOn(bool on, bool notify = true);

    // Shown while on (its node is activated and deactivated).
    void SetGraphic(Node* graphic);
    ToggleGroup* Group() const { return group.Get(); }
    void SetGroup(ToggleGroup* newGroup);

    Signal<bool> OnValueChanged;

    void OnPointerClick(const PointerEventData& event) override;
    void OnCreated() override { ShowState(); }
    void OnDestroyed() override { SetGroup(nullptr); }

private:
    void ShowState();
    bool isOn = false;
    Ref<Node> graphic;
    Ref<ToggleGroup> group;
};

class ToggleGroup : public Component {
public:
    bool AllowSwitchOff() const { return allowSwitchOff; }
    void SetAllowSwitchOff(bool on) { allowSwitchOff = on; }
    // The toggle that is on, or nullptr.
    Toggle* ActiveToggle() const;
    bool AnyTogglesOn() const { return ActiveToggle() != nullptr; }
    void SetAllTogglesOff(bool notify = true);
    const std::vector<Ref<Toggle>>& Toggles() const { return toggles; }

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // A member was switched on: the others go off.
    void NotifyOn(Toggle& toggle, bool notify);

    bool allowSwitchOff = false;
    std::vector<Ref<Toggle>> toggles;
};

} // namespace Tamarind::Engine
