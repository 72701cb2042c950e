// UIAnimation::SwapText on its own, so that what links UIAnimation does not
// need the label's text machinery.
#include "core/ui/UIAnimation.h"

#include "engine/ui/Label.h"

namespace Tamarind::UI {

void UIAnimation::SwapText(Engine::Label& uiText, std::string text, float duration)
{
    Engine::Ref<Engine::Label> label = uiText.Weak<Engine::Label>();
    SwapGraphic(
        uiText,
        [label, text = std::move(text)] {
            if (auto* l = label.Get()) l->SetText(text);
        },
        duration);
}

} // namespace Tamarind::UI
