#pragma once
// How the two report popups hand over to each other: the one open fades
// out, closes through its back action and opens the other.

#include "core/navigation/UINavigation.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace Tamarind::Gameplay {

template <class View>
void SwitchReportPopup(View& view, const std::string& other)
{
    auto& node = view.GetNode();
    Engine::Ref<Engine::Node> self = node.Weak();
    auto close = [self, other] {
        auto* n = self.Get();
        if (!n) return;
        if (auto* popup = n->template GetComponent<View>(); popup && !popup->Closed()) popup->OnBackClick();
        if (auto* nav = UI::UINavigation::Find()) nav->OpenPopupByName(other, nullptr, false);
    };
    if (auto* group = node.template GetComponentInChildren<Engine::CanvasGroup>())
        Engine::Tweens::Fade(*group, 0, View::SwitchFadeSeconds).OnComplete(close);
    else close();
}

} // namespace Tamarind::Gameplay
