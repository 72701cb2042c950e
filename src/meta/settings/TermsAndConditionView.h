#pragma once
// TermsAndConditionView: the terms of play, with links to the terms and the
// privacy pages and an accept button that closes it; the close marks the
// terms as accepted. Nothing in the game opens it by itself: a control
// placed in a screen does.

#include "core/navigation/GamePopupView.h"
#include "engine/Signal.h"

#include <string>

namespace Tamarind::Engine {
class Button;
class Label;
} // namespace Tamarind::Engine

namespace Tamarind::UI {

class TermsAndConditionView : public GamePopupView<TermsAndConditionView> {
public:
    static constexpr float IconShowSeconds = 1;
    static constexpr float AcceptShowSeconds = 0.5f;
    // The links' colour in place of the texts' plain "blue".
    static constexpr const char* LinkColorTag = "<color=#924EF3>";

    // Scene parts.
    Engine::Ref<Engine::Button> acceptButton;
    Engine::Ref<Engine::Label> termsText;
    Engine::Ref<Engine::Node> icon;

    // The terms text as shown: every <color="blue"> in the link colour.
    static std::string ShownTerms(std::string text);

    void Build(Engine::Node& content);
    void OnOpenStart() override;
    void OnOpenEnd() override;
    void OnCloseStart() override;
    void OnCloseEnd() override;

private:
    Engine::ScopedConnection acceptConnection;
};

} // namespace Tamarind::UI
