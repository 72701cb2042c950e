// The gem flights of the wallet: copies of a gem picture that turn, grow and
// fly into the coin icon one after another, before the "+N" of the gain.

#include "core/economy/Wallet.h"

#include "core/common/Common.h"
#include "core/ui/TweenShortcuts.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace Tamarind {

using namespace Engine;

// A gain of 3 gives 5 gems, 7 gives 7 and 500 gives 10. Zero or less still gives 5.
int Wallet::GemCount(int goldAmount) { return std::max(MinFlyingGems, std::min(goldAmount, MaxFlyingGems)); }

// Only shows a gain; EarnedGold has stored it already.
void Wallet::FlyingGemAnimation(int goldAmount)
{
    if (ScreenGem) StartRoutine(FlyingGems(goldAmount));
}

void Wallet::MovingGems(Node& gemObject, int goldAmount, float targetScale, std::function<void()> callback)
{
    // Stores the gain itself, unlike FlyingGemAnimation, so a caller that also used EarnedGold
    // would pay twice.
    WalletStore::AddGold(goldAmount);
    StartRoutine(MovingGemsRoutine(gemObject.Weak(), goldAmount, targetScale, std::move(callback)));
}

void Wallet::LaunchGem(Node& source, Vec3 startScale, float targetScale, std::function<void()> onArrive)
{
    auto* parent = UI.Get();
    auto* coin = CoinIconTransform.Get();
    // Without both a parent and a coin there is no path to fly: no copy is made, no sound is
    // requested and onArrive is not called.
    if (!parent || !coin) return;

    // This engine copies no nodes: a gem copy is the source's picture alone,
    // which is all a copy keeps once its children are gone.
    auto& copy = parent->AddChild(source.Name());
    copy.Rect().SetSizeDelta(source.Rect().SizeDelta());
    copy.Rect().SetLocalScale(startScale);
    copy.Rect().SetPosition(source.Rect().Position());
    float parentTurn = parent->Rect().WorldMatrix().RotationDegrees();
    // The copy's turn is relative to its new parent, so the parent's turn is taken off. A source
    // at 30 degrees under a parent at 10 needs 20 to look the same.
    copy.Rect().SetLocalRotationZ(source.Rect().WorldMatrix().RotationDegrees() - parentTurn);
    auto& picture = copy.AddComponent<Image>();
    // Keeps a flying picture from catching touches meant for what lies beneath it.
    picture.SetRaycastTarget(false);
    if (auto* sourcePicture = source.GetComponent<Image>()) {
        picture.SetSprite(sourcePicture->GetSprite());
        picture.SetColor(sourcePicture->GetColor());
    }

    Tweens::Rotate(copy, coin->Rect().WorldMatrix().RotationDegrees() - parentTurn, GemTurnSeconds);
    Tweens::Scale(copy, targetScale, GemTurnSeconds);
    // The gem stays hidden for 0.3 s, is fully visible at 0.9 s and then fades, while the move
    // that ends its life takes 1.0 s.
    auto alpha = Tweens::NewSequence();
    alpha.Append(TweenShortcuts::FadeTo(picture, 0, GemHiddenSeconds));
    alpha.Append(TweenShortcuts::FadeTo(picture, 0, GemStillHiddenSeconds));
    alpha.Append(TweenShortcuts::FadeTo(picture, 1, GemShowSeconds));
    alpha.Append(TweenShortcuts::FadeTo(picture, 0, GemFadeOutSeconds));
    Ref<Node> gem = copy.Weak();
    // The copy may already be gone by now, hence the weak reference; onArrive runs either way.
    Tweens::Move(copy, coin->Rect().Position(), GemMoveSeconds).OnComplete([gem, onArrive = std::move(onArrive)] {
        if (auto* node = gem.Get()) node->Destroy();
        if (onArrive) onArrive();
    });
    SoundRequested().Emit(GemSound);
}

Routine Wallet::FlyingGems(int goldAmount)
{
    auto* source = ScreenGem.Get();
    if (!source) co_return;
    // The flight keeps its own reference, so setting ScreenGem to another picture midway does not
    // change the gems still to come.
    Ref<Node> sourceRef = ScreenGem;
    for (int i = 0, n = GemCount(goldAmount); i < n; ++i) {
        if (auto* gem = sourceRef.Get()) {
            float copyWidth = gem->Rect().SizeDelta().x;
            float coinWidth = CoinIconTransform ? CoinIconTransform->Rect().SizeDelta().x : copyWidth;
            // Gems shrink or grow to the coin's width: a 120 wide gem and a 60 wide coin give 0.5.
            // The scale stays 1 when the gem has no width or there is no coin.
            float targetScale = copyWidth != 0 ? coinWidth / copyWidth : 1.0f;
            LaunchGem(*gem, Vec3{GemScale, GemScale, GemScale}, targetScale, {});
        }
        co_await Seconds{Common::Random().Range(MinGemGap, MaxGemGap)};
    }
    // Reset only after the loop, since each launch reads GemScale.
    ScreenGem.Reset();
    GemScale = 1;
    InsertedGoldAnimation(goldAmount);
}

Routine Wallet::MovingGemsRoutine(Ref<Node> gemObject, int goldAmount, float targetScale,
                                  std::function<void()> callback)
{
    for (int i = 0, n = GemCount(goldAmount); i < n; ++i) {
        if (auto* gem = gemObject.Get()) {
            bool last = i == n - 1;
            // Only the last copy carries the callback, so it cannot run once per gem. Copies start
            // at the source's own scale here, not at GemScale.
            LaunchGem(*gem, gem->Rect().LocalScale(), targetScale, last ? callback : std::function<void()>{});
        }
        co_await Seconds{Common::Random().Range(MinGemGap, MaxGemGap)};
    }
    InsertedGoldAnimation(goldAmount);
}

} // namespace Tamarind
