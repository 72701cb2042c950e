/*
 * Keeps a count and shows it on a badge, fed through SetAmount by the wallet or by a button.
 * Growth is drawn at once through StartItem, while a drop in a power-up's stock only changes the
 * stored amount, so that Used can animate the old figure into the new one. Callbacks hold weak
 * references because the badge may be gone when they run.
 */
#include "gameplay/buttons/AmountIndicatorView.h"

#include "core/economy/Wallet.h"
#include "engine/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"

#include <string>

namespace Tamarind::Gameplay {

using namespace Engine;

void AmountIndicatorView::OnShown()
{
    if (powerUpType == PowerUpTypeBlocks::None) return;
    if (auto* price = priceText.Get()) price->SetText(std::to_string(Wallet::PowerUpPrice(powerUpType)));
}

void AmountIndicatorView::OnStarted()
{
    if (powerUpType == PowerUpTypeBlocks::None) return;
    SetAmount(Wallet::PowerUpAmount(powerUpType));
    Ref<AmountIndicatorView> self = Weak<AmountIndicatorView>();
    listener = Wallet::AddPowerUpAmountListener(powerUpType, [self](int value) {
        if (auto* view = self.Get()) view->SetAmount(value);
    });
}

void AmountIndicatorView::OnDestroyed()
{
    // The listener was registered under powerUpType, so the type must not change between OnStarted
    // and here.
    if (listener) Wallet::RemovePowerUpAmountListener(powerUpType, *listener);
    listener.reset();
}

void AmountIndicatorView::StartItem()
{
    auto& node = GetNode();
    node.Rect().SetLocalScale(1);
    if (used) node.Rect().SetAnchoredPosition(startPosition.XY());
    if (auto* label = text.Get()) label->SetText(std::to_string(amount));
    if (auto* group = canvasGroup.Get()) group->SetAlpha(amount > 0 ? 1 : 0);
}

void AmountIndicatorView::SetAmount(int value)
{
    // Going from 3 to 2 leaves the label at 3 until Used writes 2; going from 2 to 3 redraws at
    // once. With type None a drop is redrawn too.
    bool redraw = value > amount || powerUpType == PowerUpTypeBlocks::None;
    amount = value;
    if (redraw) StartItem();
}

void AmountIndicatorView::Used()
{
    auto& node = GetNode();
    // Recorded once, before a fly-off moves the badge, so that StartItem can bring it back.
    if (!used) {
        auto at = node.Rect().AnchoredPosition();
        startPosition = {at.x, at.y, 0};
        used = true;
    }
    auto* group = canvasGroup.Get();
    if (group && group->Alpha() == 0) return;
    node.Rect().SetLocalScale(1);
    if (auto* label = text.Get()) label->GetNode().Rect().SetLocalScale(1);
    tween.Kill();
    if (amount != 0) {
        if (auto* label = text.Get()) {
            label->SetText(std::to_string(amount));
            tween = Tweens::PunchScale(label->GetNode(), Vec3{UsedPunch, UsedPunch, UsedPunch}, UsedPunchSeconds,
                                       UsedPunchVibrato, 1);
        }
        return;
    }
    // Spent to nothing: the badge swells, then drifts up and fades away.
    Ref<Node> ref = node.Weak();
    Ref<CanvasGroup> groupRef = group ? group->Weak<CanvasGroup>() : Ref<CanvasGroup>{};
    tween = Tweens::Scale(node, EmptyScale, EmptyScaleSeconds).SetEase(Ease::OutBack).OnComplete([ref, groupRef] {
        auto* n = ref.Get();
        if (!n) return;
        // The climb takes 3 seconds but the fade ends after 0.4, so the badge is invisible for the
        // rest of the way.
        Tweens::AnchorPosY(*n, n->Rect().AnchoredPosition().y + FlyOffHeight, FlyOffSeconds);
        if (auto* g = groupRef.Get()) Tweens::Fade(*g, 0, FlyOffFadeSeconds);
    });
}

} // namespace Tamarind::Gameplay
