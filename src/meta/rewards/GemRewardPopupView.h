#pragma once
// GemRewardPopupView: every gold reward the player sees fly as gems goes
// through here. GiveGemReward stores the gain as the flight starts, so the
// gold is the player's whatever happens to the popup; the counter shows the
// gain when the gems reach it. Closing the popup early, by the back action
// or by navigation closing it, keeps the gold, puts the counter on the new
// balance and runs the caller's completion once. While the gems fly, the
// amount shows under them and the header's counter is drawn above the shade. Opened bare by its view id
// it only plays the flight: no reward was given, so none is paid.

#include "core/navigation/GamePopupView.h"
#include "engine/Ref.h"

#include <functional>

namespace Tamarind::Engine {
class Graphic;
class Label;
} // namespace Tamarind::Engine

namespace Tamarind {
class GemCollect;
}

namespace Tamarind::UI {

class GemRewardPopupView : public GamePopupView<GemRewardPopupView> {
public:
    static constexpr int DefaultGemAmount = 50;
    static constexpr float ShadeAlpha = 0.7f;
    static constexpr float ShadeSeconds = 0.5f;

    // Scene parts.
    Engine::Ref<Engine::Graphic> background;
    std::function<GemCollect&(Engine::Node& parent)> flightTemplate;
    // Shown where the scene has no gem counter of its own, so the gems land somewhere.
    Engine::Ref<Engine::Node> goldBadge;
    Engine::Ref<Engine::Label> goldBadgeText;
    // "+N" under the gems while they fly.
    Engine::Ref<Engine::Label> gainText;

    // The current reward.
    bool spawn = false; // callers pass false; it changes nothing
    bool backgroundOn = false;
    int gemAmount = DefaultGemAmount;
    std::function<void()> onComplete;
    Engine::Ref<Engine::Node> startObject;
    float startScale = 1;
    Engine::Ref<GemCollect> current;

    // Pays gemAmount with the flight from startObject (its middle when none).
    static void GiveGemReward(int gemAmount, std::function<void()> onComplete, float startScale,
                              Engine::Node* startObject, bool backgroundOn, bool spawn);
    // The same flight for gold the caller has stored already (the bonus
    // cache credits its collection in the step that empties it).
    static void GiveStoredGemReward(int gemAmount, std::function<void()> onComplete, float startScale,
                                    Engine::Node* startObject, bool backgroundOn);

    void Build(Engine::Node& content);
    void OnBackClick() override;
    void OnCloseEnd() override;
    void OnOpenStart() override;
    void OnViewClose() override;
    void OpenningSound() override;
    void ClosingSound() override {}

    bool GainShown() const { return gainShown; }

private:
    static void Give(int amount, std::function<void()> callback, float scale, Engine::Node* start, bool shade,
                     bool stored);
    void ShowGain();
    void Complete();
    void Finish();

    bool rewardGiven = false; // opened through Give, not bare by its view id
    bool goldStored = false;  // the caller stored this reward's gold
    int credited = 0;         // what this flight paid
    bool gainShown = false;
    bool finished = true;
    Engine::Ref<Engine::Node> liftedCounter; // the header's counter, above the shade during the flight
    bool closeHidden = false;
};

} // namespace Tamarind::UI
