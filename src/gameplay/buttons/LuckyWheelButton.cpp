/*
 * Creates a round button whose click chooses between two popups by whether FreeGoldConfig still
 * has a spin. The base class's Execute calls Act only while isEnabled is set, so SetEnabled
 * changes that flag, the alpha and the node's activity together.
 */
#include "gameplay/buttons/LuckyWheelButton.h"

#include "core/economy/FreeGoldConfig.h"
#include "core/navigation/UINavigation.h"
#include "core/ui/Theme.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "gameplay/buttons/ActionButtonLook.h"

namespace Tamarind::Gameplay {

LuckyWheelButton& LuckyWheelButton::Create(Engine::Node& parent, float size)
{
    auto& node = ActionButtonLook::RoundButton(parent, "luckyWheelButton", Theme::LuckyWheelIcon, size);
    return node.AddComponent<LuckyWheelButton>();
}

void LuckyWheelButton::SetEnabled(bool enabled)
{
    // Shown whole or not at all, whatever a tutorial left its alpha at; it
    // has no badge to refresh.
    Initialize();
    isEnabled = enabled;
    // Initialize above has looked up the canvas group, so this also works before OnStarted.
    if (auto* group = canvasGroup.Get()) group->SetAlpha(enabled ? 1.0f : 0.0f);
    GetNode().SetActive(enabled);
}

void LuckyWheelButton::Act()
{
    auto* nav = Navigation();
    bool wheel = FreeGoldConfig::HasSpin();
    const std::string& id = wheel ? WheelViewId : OfferViewId;
    if (!nav || !nav->IsRegistered(id)) {
        Engine::Log::Warning("[LuckyWheelButton] {} is not in the scene", id);
        return;
    }
    // Sent only after the registration check and before the popup opens, so that a listener knows
    // the origin in time.
    if (wheel) {
        auto* b = button.Get();
        WheelOpening(b ? b->GetNode() : GetNode());
    }
    nav->OpenPopupByName(id, nullptr, false);
}

} // namespace Tamarind::Gameplay
