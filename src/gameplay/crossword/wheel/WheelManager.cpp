/*
 * Ties the wheel's letters to the showing and hiding of the board. Showing passes the broker to
 * the wheel before building, because the build reports its letters to that broker; without a wheel
 * or a broker nothing is built.
 */
#include "gameplay/crossword/wheel/WheelManager.h"

#include "engine/Node.h"
#include "gameplay/crossword/wheel/WheelView.h"

namespace Tamarind::Gameplay {

using namespace Engine;

WheelManager& WheelManager::Create(Node& parent, WheelView& wheel)
{
    auto& node = parent.AddChild("wheelManager");
    node.Rect().Place({0.5f, 0.5f}, {0, 0});
    auto& manager = node.AddComponent<WheelManager>();
    manager.wheelView = wheel.Weak<WheelView>();
    node.SetActive(false);
    return manager;
}

void WheelManager::OnShown()
{
    auto* wheel = wheelView.Get();
    auto* broker = gameBroker.Get();
    if (!wheel || !broker) return;
    wheel->Initialize(*broker);
    wheel->Create();
}

void WheelManager::OnHidden()
{
    if (auto* wheel = wheelView.Get()) wheel->Destroy();
}

} // namespace Tamarind::Gameplay
