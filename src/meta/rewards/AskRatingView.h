#pragma once
// AskRatingView: "Enjoying the game?" with two answers. Yes opens the
// game's page in the store and counts the answer; no closes the prompt
// quietly and opens the feedback form in its place. The game takes no
// input while the prompt is open.

#include "core/navigation/GamePopupView.h"
#include "core/state/AppState.h"
#include "engine/Signal.h"

#include <string>

namespace Tamarind::Engine {
class Button;
}

namespace Tamarind::UI {

class AskRatingView : public GamePopupView<AskRatingView> {
public:
    // The store page of this build's package.
    static inline const std::string StorePagePrefix = "market://details?id=";

    // Scene parts.
    Engine::Ref<Engine::Button> yesButton;
    Engine::Ref<Engine::Button> noButton;

    void Build(Engine::Node& content);
    void OnOpenStart() override;
    void OnCloseStart() override;
    void OnCloseEnd() override;
    void ClosingSound() override;

    void OnYes();
    void OnNo();
    // The same as the no answer.
    void SetToFeedbackState() { OnNo(); }
    static std::string StorePage() { return StorePagePrefix + AC::PackageName; }

private:
    bool isFeedback = false;
    Engine::ScopedConnection yesConnection;
    Engine::ScopedConnection noConnection;
};

} // namespace Tamarind::UI
