#include "gameplay/crossword/SelectedWordView.h"

#include "content/tour/Location.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tamarind::Gameplay {

using namespace Engine;

void SelectedWordView::OnCreated()
{
    currentWord.clear();
    SetInstance();
    isActive = false;
}

void SelectedWordView::Initialize(GameBroker& broker)
{
    GameplayObject<SelectedWordView>::Initialize(broker);
    Tweens::Kill(&GetNode());
}

Label* SelectedWordView::Text() const { return text.Get(); }

void SelectedWordView::KillAnimations()
{
    Tweens::Kill(&GetNode());
    if (auto* group = canvasGroup.Get()) Tweens::Kill(group);
}

void SelectedWordView::SetWord(const std::string& word)
{
    if (word.empty() || word == currentWord) return;
    currentWord = word;
    KillAnimations();
    auto& rect = GetNode().Rect();
    rect.SetAnchoredPosition({0, rect.AnchoredPosition().y});
    rect.SetLocalScale(1);
    if (auto* background = backgroundImage.Get()) {
        if (levelInformation && levelInformation->Location())
            background->SetColor(levelInformation->Location()->ColorMap().WordPreviewColor());
        background->GetNode().SetActive(true);
    }
    if (auto* group = canvasGroup.Get()) group->SetAlpha(1);
    isActive = true;
    if (auto* label = text.Get()) label->SetText(word);
}

void SelectedWordView::Dismiss()
{
    currentWord.clear();
    KillAnimations();
    Clear();
}

void SelectedWordView::Clear()
{
    if (auto* label = text.Get()) label->SetText("");
    if (auto* background = backgroundImage.Get()) background->GetNode().SetActive(false);
    isActive = false;
    Rect().SetLocalScale(1);
}

} // namespace Tamarind::Gameplay
