#pragma once
// ConsentFormView: the consent dialog of the personalised-ads consent. It
// offers two answers and no way around them: the general close button and
// the back key stay out of play while it is open, because leaving without
// an answer would only bring the dialog back at the next start.

#include "core/navigation/GamePopupView.h"
#include "engine/Signal.h"

namespace Tamarind::Engine {
class Button;
class Label;
} // namespace Tamarind::Engine

namespace Tamarind::UI {

class ConsentFormView : public GamePopupView<ConsentFormView> {
public:
    static constexpr Engine::Vec2 CardSize{960, 1180};

    void Build(Engine::Node& content);
    void OnOpenStart() override;
    void OnCloseEnd() override;
    // Only the two buttons answer.
    void OnBackClick() override {}

    // true for accept, false for decline; raised once per opening.
    Engine::Signal<bool> Answered;
    // Closed by something else before an answer (all popups closed at once).
    Engine::Signal<> Abandoned;
    void OnViewClose() override;

private:
    void Choose(bool accepted);

    Engine::Ref<Engine::Label> titleText;
    Engine::Ref<Engine::Label> bodyText;
    Engine::Ref<Engine::Button> acceptButton;
    Engine::Ref<Engine::Button> declineButton;
    bool answered = false;
};

} // namespace Tamarind::UI
