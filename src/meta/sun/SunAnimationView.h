#pragma once
// SunAnimationView: the brilliance score on the main menu, shown as a sun
// with its caption and the player's all-time brilliance. At the end of a
// campaign level the sun grows in, the level's brilliance flies into it and
// its number counts up.

#include "core/component/TamBehaviour.h"
#include "engine/Ref.h"

namespace Tamarind::Engine {
class Node;
}

namespace Tamarind::UI {

class Sun;

class SunAnimationView : public TamBehaviour {
public:
    // Builds the holder in parent (the menu's sun place) and returns it.
    static SunAnimationView& Create(Engine::Node& parent);

    Engine::Node* Current() const;

    void Show();
    void Hide();
    void HideImmediate();
    bool Create(float scale);
    void Appear();
    void AddBrilliance(int amount);
    // The level's brilliance flies in and is added to the score.
    void Collect(int reward);
    void LanguageChanged();
    Routine BrillianceAddition(int current, int amount);
};

} // namespace Tamarind::UI
