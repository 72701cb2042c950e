/*
 * Builds the tile hint's card and decorates the lit tile with a ring and a star. Build keeps
 * references to both in objects, FillContent draws new letters at each opening, and BeforeFlight
 * destroys the decorations before the icon's copy takes off.
 */
#include "meta/tutorials/Hint2TutorialView2.h"

#include "core/localisation/TextNames.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tamarind::Gameplay {

using namespace Engine;

namespace {
constexpr float RingSize = 230;
constexpr float MarkSize = 90;
constexpr Vec2 MarkOffset{70, 80};
} // namespace

void Hint2TutorialView2::Build(Node& content)
{
    TutorialCard card(content, TextNames::targetedTitle, TextNames::ingametext28, IconPath);
    gotItButton = card.gotItButton;
    animationItem = card.animationItem;
    letterFields = TutorialCard::LetterRow(*card.showcase, "letterFields", LetterCount, LitTile);

    // A glow round the lit tile and a star on its corner.
    auto* row = card.showcase->Find("letterFields");
    auto* lit = row ? row->Child(LitTile) : nullptr;
    // Without a lit tile the card stays plain: objects is empty and BeforeFlight has nothing to
    // destroy.
    if (!lit) return;
    Vec2 at = lit->Rect().AnchoredPosition();
    auto& ring = Ui::Icon(*row, "ring", Theme::CircleSprite, {RingSize, RingSize}, at);
    ring.SetColor(Theme::Orange.WithAlpha(0.3f));
    ring.SetRaycastTarget(false);
    // Puts the glow behind the tiles. This shifts the row's child indices by one, so the lit tile
    // has to be looked up before it.
    ring.GetNode().SetAsFirstSibling();
    auto& mark = Ui::Icon(*row, "mark", "UI/Icons/star", {MarkSize, MarkSize}, at + MarkOffset);
    mark.SetRaycastTarget(false);
    objects = {ring.GetNode().Weak(), mark.GetNode().Weak()};
}

void Hint2TutorialView2::FillContent() { TutorialCard::FillRandomLetters(letterFields); }

void Hint2TutorialView2::BeforeFlight()
{
    for (auto& object : objects)
        if (auto* node = object.Get()) node->Destroy();
    objects.clear();
}

} // namespace Tamarind::Gameplay
