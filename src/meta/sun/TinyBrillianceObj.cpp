/*
 * Makes a sparkle and, when it is absorbed, flies it to the active SunAnimationView, shrinks it
 * and destroys it.
 */
#include "meta/sun/TinyBrillianceObj.h"

#include "core/common/Common.h"
#include "core/ui/Theme.h"
#include "core/ui/Ui.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/tween/Tween.h"
#include "meta/sun/SunAnimationView.h"

namespace Tamarind::UI {

using namespace Engine;

TinyBrillianceObj& TinyBrillianceObj::Create(Node& parent)
{
    auto& node = parent.AddChild("TinyBrilliance");
    node.Rect().Place({0.5f, 0.5f}, {Size, Size});
    Ui::Icon(node, "sparkle", Theme::SparkleIcon, {Size, Size});
    return node.AddComponent<TinyBrillianceObj>();
}

void TinyBrillianceObj::AbsorbedBySun()
{
    // A particle hidden by itself or by a parent ignores the call.
    if (GetNode().ActiveInHierarchy()) StartRoutine(FlyToSun());
}

Routine TinyBrillianceObj::FlyToSun()
{
    co_await NextFrame{};
    auto* view = GetScene().FindActive<SunAnimationView>();
    if (!view) co_return;
    auto& node = GetNode();
    // Each particle draws its own time between 0.5 and 1 s, so a group lands spread out rather
    // than all at once.
    float flight = Common::Random().Range(MinFlightSeconds, MaxFlightSeconds);
    auto weak = node.Weak();
    auto sequence = Tweens::NewSequence();
    // The holder's position is read once, here; a holder that moves later is not followed.
    sequence.Append(Tweens::Move(node, view->GetNode().Rect().Position(), flight).SetEase(Ease::InOutBack))
        .Append(Tweens::Scale(node, 0.0f, ShrinkSeconds))
        .AppendCallback([weak] {
            if (weak) weak->Destroy();
        });
    sequence.SetLink(node);
}

} // namespace Tamarind::UI
