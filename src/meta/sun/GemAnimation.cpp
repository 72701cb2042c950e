/*
 * Runs the tweens of a reward picture's gem. A reveal makes a gem under this node and drives it
 * with one sequence; once the gem is grown, the sequence calls FlyToCounter, which sends a
 * separate copy off on tweens of its own while the first gem fades out in place. The callbacks
 * look their nodes up through weak references when they fire, so a node destroyed midway is
 * skipped. Both classes use the same sequence member, and a new reveal kills the run before it.
 */
#include "meta/sun/GemAnimation.h"

#include "core/economy/Wallet.h"
#include "core/state/Bootstrap.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"

namespace Tamarind::UI {

using namespace Engine;

void GemAnimation::ShakeGem()
{
    Tweens::ShakePosition(GetNode(), ShakeSeconds, ShakeStrength, ShakeVibrato, ShakeRandomness);
}

void GemAnimation::TinyBrilliance()
{
    if (Bootstrap::IsSinglePlayer()) return;
    if (auto* node = tinyBrilliance.Get()) node->Destroy();
}

void GemAnimation::GemRevealAnimation()
{
    // Without a template the whole reveal is skipped, so the sparkles stay as well.
    if (!gemTemplate) return;
    auto& gem = gemTemplate(GetNode());
    auto& gemNode = gem.GetNode();
    gemNode.Rect().SetLocalScale(0.0f);
    gem.SetAlpha(0);
    sequence.Kill();
    sequence = Tweens::NewSequence();
    // The fade-in is joined to the growth and ends inside it, at 0.8 of 1 s. The copy therefore
    // leaves at 1 s, and the gem and sparkles are destroyed at 2 s.
    sequence.Append(Tweens::Scale(gemNode, 1.0f, GrowSeconds).SetEase(Ease::OutBack))
        .Join(Tweens::Fade(gem, 1, GemFadeInSeconds))
        .AppendCallback([self = Weak<GemAnimation>()] {
            if (auto* view = self.Get()) view->FlyToCounter();
        })
        .Append(Tweens::Fade(gem, 0, GemFadeOutSeconds))
        .AppendCallback([sparkles = sparkles, gem = gemNode.Weak()] {
            if (auto* node = sparkles.Get()) node->Destroy();
            if (auto* node = gem.Get()) node->Destroy();
        });
    sequence.SetLink(GetNode());
}

void GemAnimation::FlyToCounter()
{
    auto* picture = gemImage.Get();
    auto* parent = GetNode().Parent();
    Node* grandparent = parent ? parent->Parent() : nullptr;
    Node* icon = nullptr;
    if (auto* wallet = Wallet::Find()) icon = wallet->CoinIconTransform.Get();
    // With no picture, grandparent or coin icon there is no flight, but the reveal's sequence
    // still finishes.
    if (!picture || !grandparent || !icon) return;

    // A copy of the gem's picture, where the gem is, flies into the counter.
    auto& copy = grandparent->AddChild("flyingGem");
    copy.Rect().Place({0.5f, 0.5f}, picture->GetNode().Rect().Size());
    copy.Rect().SetPosition(GetNode().Rect().Position());
    copy.Rect().SetLocalScale(1.0f);
    auto& image = copy.AddComponent<Image>();
    image.SetSprite(picture->GetSprite());
    image.SetColor(picture->GetColor());
    image.SetRaycastTarget(false);

    const float width = copy.Rect().Size().x;
    // Shrinks the copy to the icon's width: a 200 wide gem and a 50 wide icon give 0.25. A zero
    // width keeps scale 1 instead of dividing by zero.
    const float scale = width > 0 ? icon->Rect().Size().x / width : 1;
    auto blink = Tweens::NewSequence();
    // 0.2 + 0.3 + 0.2 s equals the 0.7 s flight, so the copy is transparent as it lands.
    blink.Append(Tweens::Fade(image, 0, BlinkOutSeconds))
        .Append(Tweens::Fade(image, 1, BlinkInSeconds))
        .Append(Tweens::Fade(image, 0, BlinkOutSeconds));
    blink.SetLink(copy);
    Tweens::Scale(copy, scale, FlightScaleSeconds).SetLink(copy);
    Tweens::Move(copy, icon->Rect().Position(), FlightSeconds).SetLink(copy).OnComplete([gem = copy.Weak()] {
        if (auto* node = gem.Get()) node->Destroy();
    });
}

void GemAnimationNoGem::GemRevealAnimation()
{
    sequence.Kill();
    sequence = Tweens::NewSequence();
    sequence.AppendInterval(SparklesSeconds).AppendCallback([sparkles = sparkles] {
        if (auto* node = sparkles.Get()) node->Destroy();
    });
    sequence.SetLink(GetNode());
}

} // namespace Tamarind::UI
