#pragma once
// ShuffleTutorialView2: the card that introduces the shuffle on the level
// where its button first appears: a row of random letters of the game's
// language and a line on when shuffling helps. Closing it sends the shuffle
// icon to the real button (see ButtonTutorialView).

#include "meta/tutorials/ButtonTutorialView.h"

namespace Tamarind::Gameplay {

class ShuffleTutorialView2 : public ButtonTutorialView<ShuffleTutorialView2> {
public:
    static constexpr int LetterCount = 5;
    static constexpr const char* IconPath = "UI/Icons/shuffle";

    // Scene part: the letter tiles, filled with distinct random letters on every opening.
    std::vector<Engine::Ref<Engine::Label>> letterFields;

    void Build(Engine::Node& content);

protected:
    Milestone SeenMilestone() const override { return Milestone::ShuffleTutorialCompleted; }
    void FillContent() override;
};

} // namespace Tamarind::Gameplay
