#pragma once
// MiniGameCompleteView: the end of a mini game. A ribbon over the board says
// whether the word was found, shows the word and, when found, the gold it
// paid; meanwhile the logo and the menu's lower group come back with the
// header's back button, the strip slides on and the popup closes itself,
// 1.6 s after the panel starts. The player stays on the board, from where
// the back button leads to the main screen.

#include "core/component/TamBehaviour.h"
#include "engine/Ref.h"
#include "meta/complete/ICompleteView.h"

namespace Tamarind::Engine {
class Label;
class Node;
} // namespace Tamarind::Engine

namespace Tamarind::UI {

class MiniGameCompleteView : public TamBehaviour, public ICompleteView {
public:
    static constexpr float AfterLogo = 0.1f;
    static constexpr float NextButtonBuffer = 0.5f;
    static constexpr float BeforeStripMove = 1;

    // Scene settings.
    Engine::Ref<Engine::Label> titleText;
    Engine::Ref<Engine::Label> wordText;
    Engine::Ref<Engine::Label> rewardText;
    Engine::Ref<Engine::Node> reward;

    // Builds the panel (its ribbon in a "Content" child) under parent.
    static MiniGameCompleteView& Create(Engine::Node& parent);

    void OnShown() override;
    void Animate() override;
    void ShutDown() override;

    // Fills the ribbon from the game just played.
    void ShowResult(bool won, const std::string& word, int gold);

private:
    Routine Sequence();
};

} // namespace Tamarind::UI
