/*
 * Shows short messages on a pill that is reused and never destroyed here. Create builds it
 * inactive; ShowMessage sets the text, activates the node, pops it in and starts HideLater, which
 * shrinks it and deactivates it again.
 */
#include "gameplay/crossword/messages/ToastMessageView.h"

#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameplay/crossword/CrosswordLayout.h"

namespace Tamarind::Gameplay {

using namespace Engine;

namespace {
constexpr Vec2 ToastSize{900, 140};
} // namespace

ToastMessageView& ToastMessageView::Create(Node& parent)
{
    auto& node = parent.AddChild("toastMessageView");
    node.Rect().Place({0.5f, 0}, ToastSize, {0, CrosswordLayout::GridBottom + 120});
    auto& background = node.AddComponent<Image>();
    background.SetSprite(Ui::SlicedSprite(Theme::PillSprite));
    background.SetType(ImageType::Sliced);
    background.SetColor(Theme::ToastBackground);
    background.SetRaycastTarget(false);
    auto& textNode = node.AddChild("messageText");
    textNode.Rect().Stretch(28);
    auto& label = textNode.AddComponent<Label>();
    label.SetRichText(false);
    label.SetWrap(false);
    label.SetFontSize(Theme::BodySize);
    label.SetColor(Theme::White);
    // Wrapping is off, so a long message is shrunk to fit, down to 70% of SmallSize.
    label.SetAutoSize(true, Theme::SmallSize * 0.7f, Theme::BodySize);
    label.SetRaycastTarget(false);
    auto& toast = node.AddComponent<ToastMessageView>();
    toast.messageText = label.Weak<Label>();
    toast.ribbon = background.Weak<Image>();
    node.SetActive(false);
    return toast;
}

void ToastMessageView::ShowMessage(const std::string& message)
{
    if (auto* label = messageText.Get()) label->SetText(message);
    auto& node = GetNode();
    // Active before the routine starts, since an inactive view keeps no routines running.
    node.SetActive(true);
    node.Rect().SetLocalScale(0);
    Tweens::Scale(node, 1, PopSeconds);
    // Each call starts its own routine. With toasts at 0 s and 1.5 s, the first routine shrinks
    // the view at 2 s and hides it at 2.1 s, which also ends the second routine.
    StartRoutine(HideLater());
}

Routine ToastMessageView::HideLater()
{
    co_await Seconds{ShowSeconds};
    auto& node = GetNode();
    // Waits for the shrink to finish; deactivating straight away would cut the pop-out off.
    co_await Tweens::Scale(node, 0, PopSeconds).WaitForCompletion();
    // Hiding ends every routine of the view, a later toast's too.
    node.SetActive(false);
}

} // namespace Tamarind::Gameplay
