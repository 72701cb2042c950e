/*
 * Builds a flying icon with three particle effects and runs its whole flight as one routine.
 * Create lays out the nodes, SetIcon gives the picture and remembers its path and size, and Copy
 * repeats both from those values. Play readies the button and the drawing order and starts
 * PlayRoutine, where tweens run on their own while the waits set the pace. Effects, icon and
 * target are looked up through weak references when they are needed, and destroying the node is
 * the last step.
 */
#include "meta/tutorials/TutorialIconAnimation.h"

#include "core/audio/AudioService.h"
#include "core/background/BackgroundView.h"
#include "core/background/CanvasService.h"
#include "core/ui/Theme.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEmitter.h"
#include "gameplay/buttons/IGameplayActionButton.h"

namespace Tamarind::Gameplay {

using namespace Engine;

namespace {
// The two axes ease differently, so the icon travels on a curve.
constexpr Ease AcrossEase = Ease::OutQuad;
constexpr Ease UpEase = Ease::InQuad;
constexpr int StarCount = 16;
constexpr int SpawnCount = 30;
constexpr float TrailRate = 90;
constexpr const char* StarSprite = "UI/Icons/star";
constexpr const char* NodeName = "animationItem";
constexpr const char* ImageName = "image";

void PlaySound(Audio id, float volume = 1)
{
    if (auto* audio = Services::AudioService::Find()) audio->PlaySound(id, volume);
}

// Tweens one coordinate of the position and leaves the other as it finds it, so two of these can
// run at once with different easing. The setter reads the position afresh; writing back a stored
// one would undo the other axis. Once the node is gone the getter answers 0 and the setter does
// nothing.
Tween MoveAxis(Node& node, int axis, float to, float seconds, Ease ease)
{
    Ref<Node> ref = node.Weak();
    auto get = [ref, axis] {
        auto* n = ref.Get();
        return n ? (axis == 0 ? n->Rect().Position().x : n->Rect().Position().y) : 0.0f;
    };
    auto set = [ref, axis](float value) {
        auto* n = ref.Get();
        if (!n) return;
        Vec2 at = n->Rect().Position();
        (axis == 0 ? at.x : at.y) = value;
        n->Rect().SetPosition(at);
    };
    return Tweens::To(get, set, to, seconds).SetEase(ease).SetLink(node).SetTarget(&node);
}

// Both axes to a canvas point.
void FlyTo(Node& node, Vec2 canvasPoint, float seconds)
{
    MoveAxis(node, 0, canvasPoint.x, seconds, AcrossEase);
    MoveAxis(node, 1, canvasPoint.y, seconds, UpEase);
}

// The effect node starts inactive and stays unseen until Show wakes it. Settings with an empty
// sprite name fall back to the circle.
ParticleEmitter& Effect(Node& item, const std::string& name, ParticleSettings settings)
{
    auto& node = item.AddChild(name);
    node.Rect().Place({0.5f, 0.5f}, {10, 10});
    node.SetActive(false);
    auto& emitter = node.AddComponent<ParticleEmitter>();
    if (settings.sprite.empty()) settings.sprite = Theme::CircleSprite;
    emitter.SetSettings(settings);
    emitter.SetRaycastTarget(false);
    return emitter;
}

// A positive burst throws that many particles at once; zero starts a steady stream that lasts
// until SetEmitting(false).
void Show(ParticleEmitter* emitter, int burst)
{
    if (!emitter) return;
    emitter->GetNode().SetActive(true);
    if (burst > 0) emitter->Burst(burst);
    else emitter->SetEmitting(true);
}
} // namespace

TutorialIconAnimation& TutorialIconAnimation::Create(Node& parent)
{
    auto& node = parent.AddChild(NodeName);
    node.Rect().Place({0.5f, 0.5f}, {});
    auto& item = node.AddComponent<TutorialIconAnimation>();

    // Behind the icon: a soft trail while it flies and gold stars while it rests.
    ParticleSettings trail;
    trail.lifetime = 0.35f;
    trail.speed = 140;
    trail.speedSpread = 60;
    trail.gravity = {};
    trail.startSize = 52;
    trail.endSize = 6;
    trail.startColor = Color::Rgb(0xFFF3B0);
    trail.endColor = Theme::Orange.WithAlpha(0);
    trail.rate = TrailRate;
    item.trail = Effect(node, "trail", trail).Weak<ParticleEmitter>();

    ParticleSettings stars;
    stars.sprite = StarSprite;
    stars.lifetime = 1.0f;
    stars.lifetimeSpread = 0.2f;
    stars.speed = 520;
    stars.speedSpread = 180;
    stars.gravity = {0, -420};
    stars.startSize = 76;
    stars.endSize = 20;
    stars.startColor = Theme::White;
    stars.endColor = Theme::White.WithAlpha(0);
    stars.spin = 180;
    item.stars = Effect(node, "stars", stars).Weak<ParticleEmitter>();

    // The canvas group sits on a node of its own, so the routine can fade and scale the picture
    // while the effects, which are its siblings, keep their size and alpha.
    auto& iconNode = node.AddChild("icon");
    iconNode.Rect().Stretch();
    auto& group = iconNode.AddComponent<CanvasGroup>();
    group.SetBlocksRaycasts(false);
    auto& image = iconNode.AddChild(ImageName);
    image.Rect().Place({0.5f, 0.5f}, {});
    auto& picture = image.AddComponent<Image>();
    picture.SetPreserveAspect(true);
    picture.SetRaycastTarget(false);
    item.icon = group.Weak<CanvasGroup>();
    item.picture = picture.Weak<Image>();

    // Where it lands: a ring of white sparks.
    ParticleSettings spawn;
    spawn.lifetime = 0.5f;
    spawn.speed = 620;
    spawn.speedSpread = 140;
    spawn.gravity = {};
    spawn.startSize = 56;
    spawn.endSize = 4;
    spawn.startColor = Theme::White;
    spawn.endColor = Color::Rgb(0xFFF3B0, 0);
    // Added after the icon, so the sparks are drawn over it.
    item.spawn = Effect(node, "spawn", spawn).Weak<ParticleEmitter>();
    return item;
}

// Path and size are stored as well as applied, because Copy builds its new item from them.
void TutorialIconAnimation::SetIcon(const std::string& path, Vec2 size)
{
    iconPath = path;
    iconSize = size;
    GetNode().Rect().SetSizeDelta(size);
    if (auto* image = picture.Get()) {
        image->Rect().SetSizeDelta(size);
        image->SetSprite(path);
    }
}

TutorialIconAnimation& TutorialIconAnimation::Copy(Node& parent) const
{
    auto& copy = Create(parent);
    copy.SetIcon(iconPath, iconSize);
    copy.GetNode().Rect().SetPosition(GetNode().Rect().Position());
    return copy;
}

Node* TutorialIconAnimation::IconNode() const { return icon ? &icon->GetNode() : nullptr; }

void TutorialIconAnimation::Play(Node& target, IGameplayActionButton* button)
{
    if (button) button->RemoveAmountIndicator();
    if (auto* t = trail.Get()) t->GetNode().SetActive(false);
    // Drawn above its siblings, so nothing under the same parent covers the flight.
    GetNode().SetAsLastSibling();
    StartRoutine(PlayRoutine(target.Weak(), button));
}

Routine TutorialIconAnimation::PlayRoutine(Ref<Node> target, IGameplayActionButton* button)
{
    auto& node = GetNode();
    // Up to the middle of the screen, growing.
    if (auto* group = icon.Get()) group->SetAlpha(1);
    FlyTo(node, CanvasService::WorldToCanvas(RestPoint), RiseSeconds);
    if (auto* iconNode = IconNode()) Tweens::Scale(*iconNode, RiseScale, RiseSeconds);
    // The rise takes 0.6 s of these 0.7 s, so the icon stands still for a moment before the stars
    // burst.
    co_await Seconds(RiseWait);

    // A moment of magic.
    PlaySound(Audio::MagicHappens);
    Show(stars.Get(), StarCount);
    if (auto* iconNode = IconNode())
        Tweens::PunchScale(*iconNode, Vec3{PunchAmount, PunchAmount, PunchAmount}, PunchSeconds, PunchVibrato,
                           PunchElasticity);
    // The punch uses 0.3 s of the 1.3 s; the rest gives the stars, which live about a second, time
    // to fade.
    co_await Seconds(SparkleWait);

    // Off to the button.
    Show(trail.Get(), 0);
    // If the target died during the waits, the icon stays where it is, but the steps below still
    // clear the background and remove the item.
    if (auto* to = target.Get()) FlyTo(node, to->Rect().Position(), FlySeconds);
    if (auto* iconNode = IconNode()) Tweens::Scale(*iconNode, ArrivalScale, FlySeconds);
    PlaySound(Audio::Air, AirVolume);
    co_await Seconds(FlySeconds);

    // It bursts into the button.
    if (auto* t = trail.Get()) t->SetEmitting(false);
    Show(spawn.Get(), SpawnCount);
    node.SetActive(true);
    // Only the icon turns transparent: the item has to stay, as it carries the sparks and this
    // routine.
    if (auto* group = icon.Get()) group->SetAlpha(0);
    if (auto* background = BackgroundView::Find()) background->Unblur();
    co_await Seconds(BurstWait);

    // The button was waiting under the icon; its badge comes a moment later.
    if (target && button) {
        // Reached 0.7 + 1.3 + 0.6 + 0.5 = 3.1 s after Play, which is the sum kept in ButtonDelay.
        button->SetEnabled(true);
        button->AddAlpha();
        button->RemoveAmountIndicator();
    }
    PlaySound(Audio::WaterGlass);
    co_await Seconds(ButtonShownWait);

    // The target is tested again because it may have gone during the last wait.
    if (target && button) button->ShowAmountIndicatior();
    co_await Seconds(BadgeWait);
    node.Destroy();
}

} // namespace Tamarind::Gameplay
