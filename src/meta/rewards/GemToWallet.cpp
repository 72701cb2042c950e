/*
 * Carries a reward gem from its idle bob to its end in the wallet. A small gem pops and bobs
 * without end once shown; Move kills both and drives x, y and scale with three tweens of equal
 * length. The scale tween's completion is the arrival: sparkles, destruction, then the caller's
 * callback.
 */
#include "meta/rewards/GemToWallet.h"

#include "core/ui/Theme.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ParticleEmitter.h"

namespace Tamarind {

using namespace Engine;

namespace {
constexpr float SparkleSize = 30;
} // namespace

void GemToWallet::OnShown()
{
    // A gem already in flight must not start a bob, which would fight the flight over its y.
    if (isMain || moving) return;
    auto& node = GetNode();
    Tweens::PunchScale(node, Vec3{PopPunch, PopPunch, PopPunch}, PopSeconds, 1, 1);
    Bob(node);
}

void GemToWallet::Bob(Node& gem)
{
    // 0.2 world units times 243.6 is a rise of about 48.7 canvas units, counted from where the gem
    // rests now.
    float up = BobUnits * CanvasUnitsPerWorldUnit;
    float y = gem.Rect().AnchoredPosition().y;
    Tweens::AnchorPosY(gem, y + up, BobSeconds).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
}

void GemToWallet::Move(Node& target, std::function<void()> arrived)
{
    auto& gem = GetNode();
    moving = true;
    Tweens::Kill(&gem); // the bob and the pop end where they are
    Vec2 to = target.Rect().Position();
    Ref<Node> ref = gem.Weak();
    Ref<Node> targetRef = target.Weak();
    // y eases in and x eases out, so the gem swings up in a curve.
    auto setX = [ref](float x) {
        if (auto* n = ref.Get()) n->Rect().SetPosition({x, n->Rect().Position().y});
    };
    auto setY = [ref](float y) {
        if (auto* n = ref.Get()) n->Rect().SetPosition({n->Rect().Position().x, y});
    };
    auto getX = [ref] { return ref ? ref->Rect().Position().x : 0.0f; };
    auto getY = [ref] { return ref ? ref->Rect().Position().y : 0.0f; };
    // Halfway, at 0.25 s, x has covered 75% of its way and y 25%. Each setter rereads the other
    // axis, so the two tweens share one position without undoing each other.
    Tweens::To(getX, setX, to.x, MoveSeconds).SetEase(Ease::OutQuad).SetLink(gem).SetTarget(&gem);
    Tweens::To(getY, setY, to.y, MoveSeconds).SetEase(Ease::InQuad).SetLink(gem).SetTarget(&gem);
    Tweens::Scale(gem, ArrivalScale, MoveSeconds).OnComplete([this, ref, arrived = std::move(arrived)] {
        auto* n = ref.Get();
        // A gem destroyed before it lands leaves no sparkles and arrived does not run.
        if (!n) return;
        Node* parent = effectParent ? effectParent.Get() : n->Parent();
        if (endFxParticle && parent) endFxParticle(*parent, n->Rect().Position());
        n->Destroy();
        if (arrived) arrived();
    });
}

void GemSparkles(Node& parent, Vec2 at)
{
    auto& node = parent.AddChild("gemSparkles");
    node.Rect().Place({0.5f, 0.5f}, {10, 10});
    node.Rect().SetPosition(at);
    auto& emitter = node.AddComponent<ParticleEmitter>();
    ParticleSettings burst;
    burst.sprite = Theme::CircleSprite;
    burst.lifetime = GemToWallet::SparkleSeconds;
    burst.lifetimeSpread = 0.15f;
    burst.speed = 380;
    burst.speedSpread = 160;
    burst.gravity = {0, -300};
    burst.startSize = SparkleSize;
    burst.endSize = 6;
    burst.startColor = Color::Rgb(0xFFF3B0);
    burst.endColor = Theme::Orange.WithAlpha(0);
    burst.maxParticles = GemToWallet::SparkleCount;
    emitter.SetSettings(burst);
    emitter.SetRaycastTarget(false);
    emitter.Burst(GemToWallet::SparkleCount);
    Ref<Node> ref = node.Weak();
    // 0.8 s in all: longer than a spark's 0.6 s even with the full 0.15 s spread added.
    Tweens::Delay(GemToWallet::SparkleSeconds + 0.2f).SetLink(node).OnComplete([ref] {
        if (auto* n = ref.Get()) n->Destroy();
    });
}

} // namespace Tamarind
