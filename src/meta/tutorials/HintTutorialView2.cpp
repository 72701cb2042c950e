#include "meta/tutorials/HintTutorialView2.h"

#include "core/localisation/TextNames.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameplay/blocks/WordBlocksGameService.h"

namespace Tamarind::Gameplay {

using namespace Engine;

namespace {
constexpr Vec2 QuestionSize{760, 110};
constexpr float QuestionY = 200;
constexpr float SlotsY = 30;
} // namespace

void HintTutorialView2::Build(Node& content)
{
    TutorialCard card(content, TextNames::ingametext3, TextNames::swt_hint_text, IconPath);
    gotItButton = card.gotItButton;
    animationItem = card.animationItem;

    // The level's hint, as the board shows it above the grid.
    auto& holder = Ui::Icon(*card.card, "questionHolder", Theme::PillSprite, QuestionSize, {0, QuestionY});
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
    auto slots = TutorialCard::LetterRow(*card.card, "slots", SlotCount, SlotsY, 0);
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
    if (auto* question = questionText.Get()) question->SetText(hasHint ? **hint : std::string());
}

} // namespace Tamarind::Gameplay
