#pragma once
// DailyGiftPopupView: once a calendar day, at start-up, a gift of gems with
// a claim button. Claiming (the button or the back action) records the day
// and pays the gift through the gem reward, which opens at once in its
// place: the gift itself leaves without a closing animation. While it is on
// screen the menu and the game take no input and the general close button
// stays hidden.

#include "core/navigation/GamePopupView.h"
#include "engine/Signal.h"

namespace Tamarind::Engine {
class Button;
class Label;
} // namespace Tamarind::Engine

namespace Tamarind::UI {

class DailyGiftPopupView : public GamePopupView<DailyGiftPopupView> {
public:
    static constexpr int GiftGems = 100;
    static constexpr float ClaimShowSeconds = 0.5f;
    static constexpr float LabelShowDelay = 0.2f;
    static constexpr float GemRewardStartScale = 0.5f;

    // Scene parts.
    Engine::Ref<Engine::Node> gem;
    Engine::Ref<Engine::Button> claimButton;
    Engine::Ref<Engine::Label> goldText;
    int gemAmount = GiftGems;

    void Build(Engine::Node& content);
    void OnCloseStart() override;
    void OnCloseEnd() override;
    void OnOpenStart() override;
    void OnOpenEnd() override;
    void Disappear(bool force) override;
    void OnViewClose() override;

    // "100x Gems" in the game's language.
    void SetPrice();

private:
    Engine::ScopedConnection claimConnection;
};

} // namespace Tamarind::UI
