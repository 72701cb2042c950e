#include "meta/tutorials/HintTutorialView2.h"

#include "core/localisation/TextNames.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "gameplay/blocks/WordBlocksGameService.h"

namespace Tamarind::Gameplay {

using namespace Engine;

namespace {
constexpr Vec2 QuestionSize{760, 110};
// The hint and its word make the showcase taller than the other tutorials':
// with the hint shown the items close up to fit.
constexpr Ui::Column Stack{.gap = 44, .top = 50, .bottom = 50};
} // namespace

void HintTutorialView2::Build(Node& content)
{
    TutorialCard card(content, TextNames::ingametext3, TextNames::swt_hint_text, IconPath, Stack);
    column = card.card->GetComponent<VerticalLayoutGroup>()->Weak<VerticalLayoutGroup>();
    gotItButton = card.gotItButton;
    animationItem = card.animationItem;

    // The level's hint, as the board shows it above the grid.
    auto& holder = Ui::Icon(*card.showcase, "questionHolder", Theme::PillSprite, QuestionSize);
    holder.SetSprite(Ui::SlicedSprite(Theme::PillSprite));
    holder.SetType(ImageType::Sliced);
    holder.SetColor(Theme::CreamShade);
    holder.SetRaycastTarget(false);
    questionHolder = holder.GetNode().Weak();
    auto& question =
        Ui::Text(holder.GetNode(), "questionText", "", Theme::BodySize, {QuestionSize.x - 60, QuestionSize.y});
    question.SetColor(Theme::Cocoa);
    question.SetWrap(false);
    question.SetAutoSize(true, Theme::SmallSize * 0.7f, Theme::BodySize);
    question.SetRichText(false); // the hint comes with the level, from the cloud
    questionText = question.Weak<Label>();

    // A word with its first letter revealed.
    auto slots = TutorialCard::LetterRow(*card.showcase, "slots", SlotCount, 0);
    text = slots.front();
}

void HintTutorialView2::FillContent()
{
    if (auto* letter = text.Get()) letter->SetText(TutorialCard::FirstLetter());
    const std::optional<std::string>* hint = nullptr;
    if (Blocks::WordBlocksGameService::Exists())
        if (const auto& level = Blocks::WordBlocksGameService::Instance()->ActiveLevelData()) hint = &level->Hint();
    bool hasHint = hint && hint->has_value() && !(*hint)->empty();
    if (auto* holder = questionHolder.Get()) holder->SetActive(hasHint);
    if (auto* stack = column.Get()) stack->SetSpacing(hasHint ? Stack.gap : TutorialCard::Stack.gap);
    if (auto* question = questionText.Get()) question->SetText(hasHint ? **hint : std::string());
}

} // namespace Tamarind::Gameplay
