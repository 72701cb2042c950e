#pragma once
// SafeArea and SafeAreaMin keep a panel inside the screen's safe area (the
// part no notch, rounded corner or system bar covers), by anchors, so the
// panel's parent must fill the screen. SafeArea fits all four edges, checks
// every frame, and applies the area once more 0.3 s after each activation,
// because a phone may report its final area only after a view appeared.
// SafeAreaMin only pulls the top and right edges in; its bottom and left
// anchors stay as placed.
//
// Areas are in screen pixels with the origin at the bottom left.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Signal.h"

namespace Tamarind::UI {

class SafeArea : public Engine::Component {
public:
    // Game-time seconds after an activation before the area is applied again.
    static constexpr float RefreshDelay = 0.3f;

    Engine::Node* Panel() const { return panel.Get(); }
    Engine::Rect LastSafeArea() const { return lastSafeArea; }
    // After every application, with the area applied.
    Engine::Signal<Engine::Rect> OnSafeAreaChanged;

    void OnCreated() override;
    void OnShown() override;
    void OnUpdate(float deltaTime) override;

    // Applies the screen's safe area when any of its four values changed.
    void Refresh();
    Engine::Rect GetSafeArea() const;
    void ApplySafeArea(Engine::Rect r);

private:
    Engine::Routine RefreshForce();

    Engine::Ref<Engine::Node> panel;
    Engine::Rect lastSafeArea{};
};

class SafeAreaMin : public Engine::Component {
public:
    Engine::Node* Panel() const { return panel.Get(); }
    Engine::Rect LastSafeArea() const { return lastSafeArea; }

    void OnCreated() override;
    void OnUpdate(float deltaTime) override;

    void Refresh();
    Engine::Rect GetSafeArea() const;
    void ApplySafeArea(Engine::Rect r);

private:
    Engine::Ref<Engine::Node> panel;
    Engine::Rect lastSafeArea{};
};

// The screen's safe area in pixels from the bottom left, and the screen's size in pixels.
Engine::Rect ScreenSafeArea(const Engine::Scene& scene);
Engine::Vec2 ScreenPixels(const Engine::Scene& scene);

} // namespace Tamarind::UI
