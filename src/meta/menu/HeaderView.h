#pragma once
// HeaderView: the bar along the top of every screen: the back button on the
// left and the gem counter on the right, which every gem flight lands in.
// On the main menu it shows the settings, progress and sign-in buttons
// instead of back. Its buttons are driven as a stack of states, so a popup
// can show its own header and give the previous one back when it closes;
// only the buttons whose state changes move.

#include "core/component/TamSingleton.h"
#include "core/ui/Theme.h"
#include "engine/Ref.h"

#include <map>
#include <string>
#include <vector>

namespace Tamarind::Engine {
class Label;
class Node;
} // namespace Tamarind::Engine

namespace Tamarind::UI {

class HeaderView : public TamSingleton<HeaderView> {
public:
    static constexpr float Height = Theme::HeaderHeight;
    static constexpr float StateSeconds = 0.5f;
    static constexpr float HideAllSeconds = 0.6f;
    using HeaderState = std::map<std::string, bool>;

    // Scene settings.
    Engine::Ref<Engine::Node> backButton;
    Engine::Ref<Engine::Node> progressButton;
    Engine::Ref<Engine::Node> signInButton;
    Engine::Ref<Engine::Node> settingsButton;
    Engine::Ref<Engine::Node> leftXPosition;
    Engine::Ref<Engine::Node> leftXHiddenPosition;
    Engine::Ref<Engine::Node> signInPosition;
    // The gem counter, handed to the wallet when the header is created.
    Engine::Ref<Engine::Node> goldIcon;
    Engine::Ref<Engine::Label> goldText;
    float duration = 0;

    // The bar at the top of parent (which fills the screen), with its four
    // buttons, all hidden, and the gem counter, handed to the wallet.
    static HeaderView& Create(Engine::Node& parent);

    void OnCreated() override;

    void ToState(bool back, bool progress, bool signIn, bool settings);
    void Revert();
    void HideAll();
    // The header's back button: the navigation's back action.
    void Back();

    const std::vector<HeaderState>& PreviousStates() const { return previousStates; }
    bool IsShown(const std::string& buttonName) const;

private:
    static HeaderState State(bool back, bool progress, bool signIn, bool settings);
    void Animate(const HeaderState& from, const HeaderState& to);

    std::vector<HeaderState> previousStates;
};

} // namespace Tamarind::UI
