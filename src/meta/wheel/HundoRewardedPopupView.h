#pragma once
// HundoRewardedPopupView: the gems-for-video offer, shown in place of the
// lucky wheel once the period's six spins are used. Every video watched to
// its end pays the profile's amount through the wallet, as often as the
// player likes, and the popup stays open for the next one; a countdown
// shows when the wheel's spins come back.

#include "core/navigation/GamePopupView.h"
#include "engine/Signal.h"
#include "online/ads/AdViewResult.h"

namespace Tamarind::Engine {
class Button;
class Label;
} // namespace Tamarind::Engine

namespace Tamarind::UI {

class HundoRewardedPopupView : public GamePopupView<HundoRewardedPopupView> {
public:
    static constexpr float VideoAnswerSeconds = 0.05f;

    // Scene parts.
    Engine::Ref<Engine::Button> videoButton;
    Engine::Ref<Engine::Label> coinsText;
    Engine::Ref<Engine::Label> wheelTimerText;

    void Build(Engine::Node& content);
    void OnCloseEnd() override;
    void OnOpenStart() override;

    void OnVideoButtonClicked();
    // The amount one watched video pays.
    static int Amount();

private:
    Routine HandleResult(AdViewResult result);
    Routine Countdown();

    Engine::ScopedConnection videoConnection;
};

} // namespace Tamarind::UI
