/*
 * Builds one wheel letter as a label over a hidden circle and animates its arrival, moves and
 * selection. The label starts transparent at scale 0; SetAlpha shows it and brings the node to the
 * stored target, so SetPosition or MovePosition has to come before it. ShowSelection then switches
 * circle and tone.
 */
#include "gameplay/crossword/WheelLetterView.h"

#include "core/audio/AudioService.h"
#include "core/ui/Theme.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"

namespace Tamarind::Gameplay {

using namespace Engine;

WheelLetterView& WheelLetterView::Create(Node& parent)
{
    auto& node = parent.AddChild("WheelLetterView");
    node.Rect().Place({0.5f, 0.5f}, {CircleSize, CircleSize});

    auto& circle = node.AddChild("selectedObject");
    circle.Rect().Stretch();
    auto& face = circle.AddComponent<Image>();
    face.SetSprite(Theme::CircleSprite);
    face.SetRaycastTarget(false);
    circle.SetActive(false);

    // OnCreated finds the label by this name when the reference is unset, and Create does not set
    // it.
    auto& textNode = node.AddChild("text");
    textNode.Rect().Stretch();
    auto& label = textNode.AddComponent<Label>();
    label.SetRichText(false);
    label.SetWrap(false);
    label.SetFontSize(LetterSize);
    label.SetWeight(Theme::TitleWeight);
    label.SetColor(Theme::White);
    label.SetRaycastTarget(false);

    auto& view = node.AddComponent<WheelLetterView>();
    view.selectedObject = circle.Weak();
    return view;
}

void WheelLetterView::OnCreated()
{
    if (!text) {
        if (Node* found = GetNode().FindDeep("text")) {
            if (auto* label = found->GetComponent<Label>()) text = label->Weak<Label>();
        }
    }
    // Invisible until the drawer lets it in.
    if (auto* label = text.Get()) {
        label->SetColor(Theme::White.WithAlpha(0));
        label->GetNode().Rect().SetLocalScale(0);
    }
}

void WheelLetterView::SetLetter(char32_t value)
{
    letter = value;
    if (auto* label = text.Get()) label->SetText(EncodeUtf8(std::u32string(1, value)));
}

void WheelLetterView::SetAlpha(bool immediate)
{
    auto* label = text.Get();
    // Moves tween the node, while fade and growth tween the label and the label's node, so each
    // target is stopped by its own call; the immediate path has to stop all three or a running
    // tween would overwrite the final values.
    Tweens::Kill(&GetNode());
    if (immediate) {
        if (label) {
            Tweens::Kill(label);
            Tweens::Kill(&label->GetNode());
            label->SetColor(Theme::White);
            label->GetNode().Rect().SetLocalScale(1);
        }
        Rect().SetAnchoredPosition(targetPosition);
        return;
    }
    if (label) {
        Tweens::Fade(*label, 1, AppearSeconds);
        Tweens::Scale(label->GetNode(), 1, AppearSeconds);
    }
    Tweens::AnchorPos(GetNode(), targetPosition, ArriveSeconds);
}

void WheelLetterView::MovePosition(Vec2 position, Ease ease)
{
    targetPosition = position;
    // Stops a move under way but not the label's fade, so a letter still appearing goes on
    // appearing while it changes place.
    Tweens::Kill(&GetNode());
    Tweens::AnchorPos(GetNode(), position, MoveSeconds).SetEase(ease);
}

// A release plays its tone yet keeps no place: ShowSelection(false, 3) passes 3 to the audio
// service and ends with index 0, whereas an index of 0 stays silent.
void WheelLetterView::ShowSelection(bool isSelect, int index)
{
    selectionIndex = index;
    if (index != 0) PlaySound(isSelect, index, false);
    // A release resets every letter each idle frame: unchanged values are
    // left alone so that an idle board draws nothing, and a letter still
    // fading in keeps its fade.
    if (auto* label = text.Get(); label && !Tweens::IsTweening(label) && label->GetColor() != Theme::White)
        label->SetColor(Theme::White);
    if (auto* circle = selectedObject.Get()) {
        if (auto* face = circle->GetComponent<Image>(); face && face->GetColor() != selectionColor)
            face->SetColor(selectionColor);
        if (circle->ActiveSelf() != isSelect) circle->SetActive(isSelect);
    }
    if (!isSelect) selectionIndex = 0;
}

void WheelLetterView::PlaySound(bool isSelect, int index, bool clear)
{
    if (clear) return;
    if (auto* audio = Services::AudioService::Find()) audio->PlayLetterSound(index, isSelect);
}

void WheelLetterView::Destroy() { GetNode().Destroy(); }

} // namespace Tamarind::Gameplay
