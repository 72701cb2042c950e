/*
 * Builds the shuffle card from the shared TutorialCard pieces and keeps its button, icon item and
 * letter tiles, so that FillContent can refill the same tiles later.
 */
#include "meta/tutorials/ShuffleTutorialView2.h"

#include "core/localisation/TextNames.h"

namespace Tamarind::Gameplay {

void ShuffleTutorialView2::Build(Engine::Node& content)
{
    TutorialCard card(content, TextNames::shuffleTitle, TextNames::charnotif9, IconPath);
    gotItButton = card.gotItButton;
    animationItem = card.animationItem;
    letterFields = TutorialCard::LetterRow(*card.showcase, "letterFields", LetterCount);
}

void ShuffleTutorialView2::FillContent() { TutorialCard::FillRandomLetters(letterFields); }

} // namespace Tamarind::Gameplay
