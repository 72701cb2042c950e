/*
 * Builds and plays the marker laid over a cell that a targeted hint can reveal. Create assembles
 * the target, dart, arrow and particle children in their invisible starting state, OnShown grows
 * the target and fades the arrow in, and Shoot replaces that entrance with the flight, the star
 * burst and the fade-out. One sequence member drives both phases, so starting either phase kills
 * what the other left running. After Shoot the marker destroys its own node, and callers should
 * not keep a plain pointer to it.
 */
#include "gameplay/crossword/board/TargetedHintAnimation.h"

#include "core/ui/Theme.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEmitter.h"

namespace Tamarind::Gameplay {

using namespace Engine;

namespace {
// The arrow waits above and to the right of the target, pointing at it.
constexpr Vec2 ArrowStart{0.55f, 0.55f}; // of the marker's size, from its centre
constexpr float ArrowAngle = 45;
constexpr float ArrowLength = 0.55f;
constexpr float ArrowWidth = 0.14f;
constexpr float DartSize = 0.3f;
constexpr Color TargetColor = Theme::Orange.WithAlpha(0.45f);
constexpr int StarCount = 14;
constexpr int TrailRate = 40;

// Shared base for both emitters. The arrow's trail copies it and changes only speed, rate and
// start colour, so the StarCount particle limit holds for the trail too.
ParticleSettings Stars()
{
    ParticleSettings settings;
    settings.sprite = Theme::CircleSprite;
    settings.lifetime = 0.6f;
    settings.lifetimeSpread = 0.15f;
    settings.speed = 300;
    settings.speedSpread = 100;
    settings.startSize = 26;
    settings.endSize = 4;
    settings.startColor = Theme::SparkleGold;
    settings.endColor = Theme::White.WithAlpha(0);
    settings.maxParticles = StarCount;
    return settings;
}
} // namespace

TargetedHintAnimation& TargetedHintAnimation::Create(Node& parent)
{
    auto& node = parent.AddChild("targetAnimation");
    node.Rect().Stretch();
    // Scale 0 hides the whole marker, children included, until OnShown grows it to 1.
    node.Rect().SetLocalScale(0);
    auto& target = node.AddComponent<Image>();
    target.SetSprite(Theme::CircleSprite);
    target.SetColor(TargetColor);
    target.SetRaycastTarget(false);
    const Vec2 size = parent.Rect().Size();

    auto& dartNode = node.AddChild("dart");
    // Anchors at 0.5 ± 0.15 give 0.35 to 0.65, so with a zero size delta the dart covers the
    // middle 30% of the marker and follows its size.
    dartNode.Rect().SetAnchors({0.5f - DartSize / 2, 0.5f - DartSize / 2}, {0.5f + DartSize / 2, 0.5f + DartSize / 2});
    dartNode.Rect().SetSizeDelta({0, 0});
    auto& dartImage = dartNode.AddComponent<Image>();
    dartImage.SetSprite(Theme::CircleSprite);
    dartImage.SetColor(Theme::OrangeDeep.WithAlpha(0));
    dartImage.SetRaycastTarget(false);

    auto& arrow = node.AddChild("arrowObject");
    // Taken from the parent's size at creation: on a 100 x 100 cell the arrow is 55 long and 14
    // wide, centred 55 right of and 55 above the middle.
    arrow.Rect().Place({0.5f, 0.5f}, {size.x * ArrowLength, size.y * ArrowWidth},
                       {size.x * ArrowStart.x, size.y * ArrowStart.y});
    arrow.Rect().SetLocalRotationZ(ArrowAngle);
    auto& arrowBody = arrow.AddComponent<Image>();
    arrowBody.SetSprite(Theme::PillSprite);
    arrowBody.SetColor(Theme::Navy.WithAlpha(0));
    arrowBody.SetRaycastTarget(false);
    auto& trail = arrow.AddChild("arrowParticle").AddComponent<ParticleEmitter>();
    trail.GetNode().Rect().Stretch();
    trail.SetRaycastTarget(false);
    auto trailSettings = Stars();
    trailSettings.speed = 60;
    trailSettings.rate = TrailRate;
    trailSettings.startColor = Theme::Cream;
    trail.SetSettings(trailSettings);

    auto& stars = node.AddChild("starParticles");
    stars.Rect().Stretch();
    auto& burst = stars.AddComponent<ParticleEmitter>();
    burst.SetRaycastTarget(false);
    burst.SetSettings(Stars());
    stars.SetActive(false);

    auto& marker = node.AddComponent<TargetedHintAnimation>();
    // OnShown and Shoot reach the parts only through these refs. An empty one skips its part of
    // the animation, so they have to be filled before the marker is shown.
    marker.starParticles = stars.Weak();
    marker.arrowObject = arrow.Weak();
    marker.arrowParticle = trail.Weak<ParticleEmitter>();
    marker.dart = dartImage.Weak<Image>();
    return marker;
}

void TargetedHintAnimation::OnShown()
{
    targetImage = GetComponent<Image>() ? GetComponent<Image>()->Weak<Image>() : Ref<Image>{};
    auto* arrow = arrowObject.Get();
    arrowImage = arrow && arrow->GetComponent<Image>() ? arrow->GetComponent<Image>()->Weak<Image>() : Ref<Image>{};
    sequence.Kill();
    sequence = Tweens::NewSequence();
    sequence.Append(Tweens::Scale(GetNode(), 1, animationStartDuration).SetEase(Ease::InOutBack));
    // Appended, so the arrow starts fading in only when the target has grown: 0.7 s plus 0.25 s
    // makes it fully visible after 0.95 s with the default duration.
    if (auto* image = arrowImage.Get()) sequence.Append(Tweens::Fade(*image, 1, ArrowAppearSeconds));
}

void TargetedHintAnimation::OnHidden()
{
    if (auto* stars = starParticles.Get()) stars->SetActive(false);
}

void TargetedHintAnimation::Shoot(std::function<void()> callback)
{
    // Runs beside the sequence, not in it: the dart is opaque after 0.3 s, before the arrow lands
    // at 0.5 s.
    if (auto* image = dart.Get()) Tweens::Fade(*image, 1, DartAppearSeconds);
    if (auto* trail = arrowParticle.Get()) {
        trail->SetEmitting(false);
        trail->SetEmitting(true);
    }
    sequence.Kill();
    sequence = Tweens::NewSequence();
    // With no arrow an interval of the same length takes its place, so the burst and the callback
    // keep their timing.
    if (auto* arrow = arrowObject.Get())
        sequence.Append(Tweens::Move(*arrow, GetNode().Rect().Position(), arrowTravelDuration).SetEase(Ease::InQuad));
    else sequence.AppendInterval(arrowTravelDuration);
    Ref<Node> stars = starParticles;
    Ref<ParticleEmitter> trail = arrowParticle;
    sequence.AppendCallback([stars, trail] {
        if (auto* t = trail.Get()) t->SetEmitting(false);
        if (auto* s = stars.Get()) {
            s->SetActive(true);
            if (auto* burst = s->GetComponent<ParticleEmitter>()) burst->Burst(StarCount);
        }
    });
    // The arrow's fade ends the landing; the target fades beside it.
    Tween arrowFade = arrowImage ? Tweens::Fade(*arrowImage, 0, ArrowFadeSeconds) : Tweens::Delay(ArrowFadeSeconds);
    // Tied to the arrow's fade and not to the end of the sequence. With default durations and all
    // parts present the arrow lands at 0.5 s, the callback runs at 0.7 s, the target is gone at
    // 1.0 s and the node is destroyed at 1.5 s.
    arrowFade.OnComplete(std::move(callback));
    if (auto* image = targetImage.Get()) sequence.Append(Tweens::Fade(*image, 0, TargetFadeSeconds)).Join(arrowFade);
    else sequence.Append(arrowFade);
    Ref<Node> self = GetNode().Weak();
    sequence.AppendInterval(RemoveAfter).AppendCallback([self] {
        if (auto* n = self.Get()) n->Destroy();
    });
}

} // namespace Tamarind::Gameplay
