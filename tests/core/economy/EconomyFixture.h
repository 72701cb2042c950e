/*
 * Supplies the two fixtures the economy tests build on. The first puts a controllable clock behind
 * the platform services and resets the economy values around each test; tests then move time with
 * At and AdvanceMinutes. The second adds a scene on that same clock, with popups registered by
 * name for navigation to open, and Run steps clock and scene together.
 */
#pragma once
// A fresh memory store, a virtual wall clock installed as the services'
// clock, built-in configuration values, and optionally a scene with
// navigation and the two free-gold offers, for the economy tests.

#include "../storage/StorageFixture.h"
#include "core/economy/EconomyValues.h"
#include "core/economy/FreeGoldConfig.h"
#include "core/navigation/GamePopupView.h"
#include "core/navigation/UINavigation.h"
#include "core/time/DateTime.h"
#include "engine/Clock.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ui/Graphic.h"
#include "platform/Services.h"

#include <chrono>
#include <string>

namespace EconomyTest {

using namespace Tamarind;
using namespace Tamarind::Engine;

// Text that does not parse records a test failure but does not stop the test.
inline WallTime Local(const std::string& text)
{
    WallTime t;
    EXPECT_TRUE(ParseLocalTime(text, t)) << text;
    return t;
}

class EconomyFixture : public Testing::StorageFixture {
protected:
    EconomyFixture()
    {
        services.Clock = &clock;
        Platform::Services::Install(&services);
        // The source is global, so it is cleared on both sides of a test; one set by a test would
        // otherwise supply values to the next.
        EconomyValues::SetSource(nullptr);
    }
    ~EconomyFixture() override
    {
        EconomyValues::SetSource(nullptr);
        // Uninstalling happens before the members are destroyed, so the platform is not left
        // pointing at a dead services object.
        Platform::Services::Install(nullptr);
    }

    void At(const std::string& localTime) { clock.SetWall(Local(localTime)); }
    DateTime Now() const { return DateTime::LocalNow(clock); }
    void AdvanceMinutes(int minutes) { clock.SetWall(clock.WallNow() + std::chrono::minutes(minutes)); }

    VirtualClock clock{Local("2026-06-10T12:00:00")};
    Platform::Services services;
};

// Stand-ins for the offers, registered under the offers' view ids.
class LuckyWheelPopupView : public UI::GamePopupView<LuckyWheelPopupView> {};
class HundoRewardedPopupView : public UI::GamePopupView<HundoRewardedPopupView> {};
class BonusWordsPopupView : public UI::GamePopupView<BonusWordsPopupView> {};
// A popup that is not an offer, for tests that need something else open.
class OtherPopupView : public UI::GamePopupView<OtherPopupView> {};

class EconomySceneFixture : public EconomyFixture {
protected:
    EconomySceneFixture()
    {
        game.Rect().Stretch();
        nav = &game.AddComponent<UI::UINavigation>();
        auto& popups = game.AddChild("Popups");
        popups.Rect().Stretch();
        AddPopup<LuckyWheelPopupView>(popups, "LuckyWheelPopupView");
        AddPopup<HundoRewardedPopupView>(popups, "HundoRewardedPopupView");
        AddPopup<BonusWordsPopupView>(popups, "BonusWordsPopupView");
        AddPopup<OtherPopupView>(popups, "OtherPopupView");
        nav->Initialize({&popups});
    }

    template <class T>
    void AddPopup(Node& root, const std::string& name)
    {
        auto& node = root.AddChild(name);
        // Switched off before the view component is added, so the popup starts closed.
        node.SetActive(false);
        node.Rect().Stretch();
        auto& content = node.AddChild("Content");
        content.Rect().Place({0.5f, 0.5f}, {600, 600});
        content.AddComponent<CanvasGroup>();
        node.AddComponent<T>();
    }

    // Frames of 1/60 s; the wall clock moves with them.
    void Run(float seconds)
    {
        // Adding a half rounds to the nearest frame: 0.6 s gives 36 frames, and 1/60 s gives one
        // frame even if the product falls just below 1.
        int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i) {
            // The clock moves first, so code run by the step already sees the new time.
            clock.Advance(std::chrono::microseconds(16667));
            scene.Step(1.0f / 60);
        }
    }

    Scene scene{clock};
    // Must be declared after the scene, because it is bound to a node the scene owns.
    Node& game = scene.Root().AddChild("Game");
    UI::UINavigation* nav = nullptr;
};

} // namespace EconomyTest
