#pragma once
// Hint2TutorialView2: the card that introduces the tile hint on the level
// where its button first appears: a row of random letters with one tile lit
// and marked. The marks go when the card closes, and the magnifier flies to
// the real button (see ButtonTutorialView).

#include "meta/tutorials/ButtonTutorialView.h"

namespace Tamarind::Gameplay {

class Hint2TutorialView2 : public ButtonTutorialView<Hint2TutorialView2> {
public:
    static constexpr int LetterCount = 4;
    static constexpr int LitTile = 1;
    static constexpr const char* IconPath = "UI/Icons/tile-hint";

    // Scene parts: the decorations destroyed on close, and the letter tiles.
    std::vector<Engine::Ref<Engine::Node>> objects;
    std::vector<Engine::Ref<Engine::Label>> letterFields;

    void Build(Engine::Node& content);

protected:
    Milestone SeenMilestone() const override { return Milestone::Hint2TutorialCompleted; }
    void FillContent() override;
    void BeforeFlight() override;
};

} // namespace Tamarind::Gameplay
