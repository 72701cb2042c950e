#pragma once
// AmountIndicatorView: the count badge over an action button: a power-up's
// stock (following the wallet) or, with type None, a count its button sets
// (the bonus words of the level). A count of 0 or less hides the badge. Used
// plays the badge's answer to a spend: a punch, or, at 0, a fly-off.

#include "core/economy/PowerUpType.h"
#include "core/storage/KeyListeners.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"

#include <optional>

namespace Tamarind::Engine {
class CanvasGroup;
class Label;
} // namespace Tamarind::Engine

namespace Tamarind::Gameplay {

class AmountIndicatorView : public Engine::Component {
public:
    static constexpr float UsedPunch = 0.2f;
    static constexpr float UsedPunchSeconds = 0.4f;
    static constexpr int UsedPunchVibrato = 4;
    static constexpr float EmptyScale = 1.3f;
    static constexpr float EmptyScaleSeconds = 0.6f;
    static constexpr float FlyOffHeight = 150;
    static constexpr float FlyOffSeconds = 3;
    static constexpr float FlyOffFadeSeconds = 0.4f;

    // Scene settings.
    PowerUpTypeBlocks powerUpType = PowerUpTypeBlocks::None;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Label> text;
    Engine::Ref<Engine::Label> priceText;
    Engine::Vec3 startPosition{};

    void OnShown() override;
    void OnStarted() override;
    void OnDestroyed() override;

    void StartItem();
    void SetAmount(int value);
    void Used();
    int Amount() const { return amount; }
    bool WasUsed() const { return used; }

private:
    int amount = 0;
    Engine::Tween tween;
    bool used = false;
    std::optional<ListenerId> listener;
};

} // namespace Tamarind::Gameplay
