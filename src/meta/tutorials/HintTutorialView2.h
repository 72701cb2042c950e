#pragma once
// HintTutorialView2: the card that introduces the letter hint on the level
// where its button first appears: a word whose first letter has been
// revealed, under the level's own hint question when the level has one.
// Closing it sends the bulb to the real button (see ButtonTutorialView).

#include "meta/tutorials/ButtonTutorialView.h"

namespace Tamarind::Engine {
class VerticalLayoutGroup;
}

namespace Tamarind::Gameplay {

class HintTutorialView2 : public ButtonTutorialView<HintTutorialView2> {
public:
    static constexpr int SlotCount = 4;
    static constexpr const char* IconPath = "UI/Icons/hint";

    // Scene parts: the revealed letter, and the holder of the level's hint with its text.
    Engine::Ref<Engine::Label> text;
    Engine::Ref<Engine::Node> questionHolder;
    Engine::Ref<Engine::Label> questionText;
    // The card's column: closer together while the hint is shown.
    Engine::Ref<Engine::VerticalLayoutGroup> column;

    void Build(Engine::Node& content);

protected:
    Milestone SeenMilestone() const override { return Milestone::HintTutorialCompleted; }
    void FillContent() override;
};

} // namespace Tamarind::Gameplay
