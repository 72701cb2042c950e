/*
 * Turns one back press into at most one button click. Header buttons are kept as weak references
 * in the order they were registered, and the first usable one wins.
 */
#include "core/navigation/BackKey.h"

#include "core/navigation/UINavigation.h"
#include "engine/Node.h"
#include "engine/ui/controls/Button.h"

#include <algorithm>
#include <vector>

namespace Tamarind::UI::BackKey {

namespace {
std::vector<Engine::Ref<Engine::Button>>& Buttons()
{
    static std::vector<Engine::Ref<Engine::Button>> buttons;
    return buttons;
}
} // namespace

void Register(Engine::Button& button) { Buttons().push_back(button.Weak<Engine::Button>()); }

void Press(UINavigation& navigation)
{
    if (navigation.IsGeneralCloseShown()) {
        if (auto* node = navigation.GeneralCloseButtonNode())
            if (auto* button = node->GetComponent<Engine::Button>(); button && button->IsInteractable()) {
                button->OnClick.Emit();
                return;
            }
    }
    // Also reached when the general close button is shown but cannot be tapped.
    auto& buttons = Buttons();
    std::erase_if(buttons, [](auto& b) { return !b; });
    for (auto& ref : buttons)
        if (auto* b = ref.Get(); b && b->GetNode().ActiveInHierarchy() && b->IsInteractable()) {
            b->OnClick.Emit();
            // Leaving at once keeps it to one click, and a handler that registers a button cannot
            // upset the loop.
            return;
        }
}

} // namespace Tamarind::UI::BackKey
