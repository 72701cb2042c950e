#pragma once
// MenuView: the choreography of the main menu's parts — the logo, the sun,
// the menu character, the upper and lower groups, the notification area and
// carousel, the wheel and leaderboard buttons, the progress strip and the
// dark shade. Other screens and popups call it to put the menu away for a
// level, bring part of it back over the finished board, and restore it.
//
// Each part remembers the state last asked of it and ignores a request for
// the same state, so a second Gameplay() in a row changes nothing and a fade
// already under way is never restarted.

#include "core/component/TamSingleton.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

#include <functional>
#include <map>
#include <string>

namespace Tamarind::Engine {
class CanvasGroup;
class Node;
} // namespace Tamarind::Engine

namespace Tamarind::UI {

class SunAnimationView;

class MenuView : public TamSingleton<MenuView> {
public:
    static constexpr float StripReturnSeconds = 0.8f;
    static constexpr float ShadeAlpha = 0.5f;
    static constexpr float SunReturnSeconds = 0.5f;

    // Scene settings.
    Engine::Ref<Engine::Node> shade;
    Engine::Ref<Engine::CanvasGroup> lowerMenuVisibility;
    Engine::Ref<Engine::CanvasGroup> upperMenuVisibility;
    // The menu character's fade; the character itself stays active.
    Engine::Ref<Engine::CanvasGroup> mainCharAnimation;
    Engine::Ref<Engine::Node> logoVisibility;
    Engine::Ref<SunAnimationView> sunVisibility;
    Engine::Ref<Engine::CanvasGroup> stripVisibility;
    Engine::Ref<Engine::Node> notificationVisibility;
    Engine::Ref<Engine::CanvasGroup> carouselVisibility;
    Engine::Ref<Engine::Node> brillienceButtonVisibility;
    Engine::Ref<Engine::Node> luckyWheelButtonVisibilty;

    void OnCreated() override;
    void OnDestroyed() override;

    void MainMenu();
    void Gameplay();
    void HideAll();
    void EndGame();
    void MultiplayerSearch();
    void AfterReport();
    void ShowLogo();
    void CollectBrilliance(int brillianceReward);
    // The sun a popup borrowed goes back to its place under the holder.
    void ReturnSun();
    // The strip shows with the lower group.
    void ShowStrip(bool shown, float duration);
    Engine::Node* CurrentSun() const;
    void Shade();
    void Unshade();
    void LanguageChanged();
    void ConfigureUpperMenuVisibility(bool newState, bool immediate);
    void ConfigureLowerMenuVisibility(bool newState, bool immediate);

    // The state last asked of the part of that name; records the new one and
    // answers whether it differs (a part never asked always changes).
    bool ShouldChangeState(const std::string& name, bool newState);
    const std::map<std::string, bool>& CurrentStates() const { return currentStates; }

private:
    void Add(const Engine::Ref<Engine::Node>& node);
    void Remove(const Engine::Ref<Engine::Node>& node);
    void AddAlpha(const Engine::Ref<Engine::CanvasGroup>& group, bool immediate, float duration);
    void RemoveAlpha(const Engine::Ref<Engine::CanvasGroup>& group, bool immediate, float duration);
    void FadeCharacter(bool shown, bool immediate, float duration);
    void AddScale(const Engine::Ref<Engine::Node>& node, bool immediate, float duration);
    void RemoveScale(const Engine::Ref<Engine::Node>& node, bool immediate, float duration);

    std::map<std::string, bool> currentStates;
    Engine::ScopedConnection gameplayLook;
};

} // namespace Tamarind::UI
