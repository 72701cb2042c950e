#pragma once
// Selectable: the base of the controls a player operates. A control acts
// only while it is interactable itself and every CanvasGroup above it (up to
// one that ignores its parents) is interactable, so greying out a panel by
// its group switches off all of its controls.

#include "engine/Component.h"

namespace Tamarind::Engine {

class Selectable : public Component {
public:
    bool Interactable() const { return interactable; }
    void SetInteractable(bool on) { interactable = on; }
    // Own flag, the groups above, and an active node.
    bool IsInteractable() const;

private:
    bool interactable = true;
};

// Whether the CanvasGroups from the node up let its controls act.
bool GroupsAllowInteraction(const Node& node);

} // namespace Tamarind::Engine
