#pragma once
// WelcomeGiftView: a one-time gift of gems and two letter-wheel power-ups
// (a hint and a targeted hint). Claiming it (the button or the back action)
// marks it as given and pays the gems through the gem reward, whose flight
// starts at the gift's gem; when the gems have landed the power-ups are
// added, every popup closes, the board is unlocked and the background
// clears. It pays once per opening, however often it is claimed.

#include "core/navigation/GamePopupView.h"
#include "engine/Signal.h"

namespace Tamarind::Engine {
class Button;
class Label;
} // namespace Tamarind::Engine

namespace Tamarind::Gameplay {

class WelcomeGiftView : public UI::GamePopupView<WelcomeGiftView> {
public:
    static constexpr float GemRewardStartScale = 0.5f;
    static constexpr int PowerUpsGiven = 1;

    // Scene parts.
    Engine::Ref<Engine::Button> claimButton;
    Engine::Ref<Engine::Node> gem;
    Engine::Ref<Engine::Label> goldAmountText;

    void Build(Engine::Node& content);
    void OnOpenStart() override;
    void OnBackClick() override;

private:
    Engine::ScopedConnection claimConnection;
};

} // namespace Tamarind::Gameplay
