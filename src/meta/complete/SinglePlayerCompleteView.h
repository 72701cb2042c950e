#pragma once
// SinglePlayerCompleteView: the campaign's level-end sequence, 4.8 s from
// its start to the strip's step: the word list's tiles turn into brilliance
// one after another, the save is cleared and the stored level advances, the
// sun collects the level's brilliance (one point a letter), the logo and the
// menu's lower group come back over the board with the header's back
// button, the strip slides on and the popup closes. A ribbon over the board
// says the level is done.

#include "core/component/TamBehaviour.h"
#include "engine/Ref.h"
#include "meta/complete/ICompleteView.h"

namespace Tamarind::Engine {
class Label;
}

namespace Tamarind::UI {

class BrillianceManager;

class SinglePlayerCompleteView : public TamBehaviour, public ICompleteView {
public:
    static constexpr float BrillianceSpread = 0.8f; // all tiles start within this, one after another
    static constexpr int ChimeTile = 2;
    static constexpr float BeforeCollect = 2;
    static constexpr float AfterPositive = 0.6f;
    static constexpr float AfterCollect = 1;
    static constexpr float AfterLogo = 0.6f;
    static constexpr float NextButtonBuffer = 0.1f;
    static constexpr float BeforeStripMove = 0.5f;
    static constexpr int RibbonTexts = 8;
    static constexpr float SpawnAfterLastTile = 0.1f;

    // Scene settings.
    Engine::Ref<Engine::Label> titleText;
    Engine::Ref<Engine::Label> ribbonText;
    Engine::Ref<BrillianceManager> brillianceManager;

    // Builds the panel (its ribbon in a "Content" child) under parent.
    static SinglePlayerCompleteView& Create(Engine::Node& parent);

    void OnShown() override;
    void Animate() override;
    void ShutDown() override;

    int BrillianceReward() const { return brillianceReward; }

private:
    Routine Sequence();
    void MoveStrip();
    int brillianceReward = 0;
    bool stripMoveDue = false; // the level advanced and the strip has not stepped yet
};

} // namespace Tamarind::UI
