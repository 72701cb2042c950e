/*
 * Decides whether a control may act by walking from its node up through the parents' CanvasGroups.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/Node.h"
#include "engine/ui/Graphic.h"

namespace Tamarind::Engine {

bool GroupsAllowInteraction(const Node& node)
{
    for (const Node* n = &node; n; n = n->Parent()) {
        bool stop = false;
        for (auto* g : n->GetComponents<CanvasGroup>()) {
            // A disabled group neither blocks nor ends the walk.
            if (!g->IsEnabled()) continue;
            if (!g->Interactable()) return false;
            stop = stop || g->IgnoreParentGroups();
        }
        // Checked after the node's last group, so its siblings can still block.
        if (stop) return true;
    }
    return true;
}

bool Selectable::IsInteractable() const { return interactable && IsActive() && GroupsAllowInteraction(GetNode()); }

} // namespace Tamarind::Engine
