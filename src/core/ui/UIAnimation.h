#pragma once
// UIAnimation: the app's own per-frame animation of one value of one UI
// object, beside the tween library. It drives an anchored x or
// y, a scale axis, the z rotation, a width or height, a colour or a
// canvas-group alpha from a start to an end value, stepped in its own update,
// with linear, cubic or curve easing, Repeat and Reverse loops, a start delay
// and finish handlers.
//
//     UIAnimation::PositionX(tile, 100, 0.5f).SetStyle(UIAnimation::Style::EaseOut).Play();
//
// The factories reuse the object's live animation of the same type (one per
// object and value) and mark it to be destroyed when it finishes; a new
// animation of a running type takes over its component and its run.
//
// Stop() also cancels a pending delayed start, and a second Play() during the
// delay restarts the wait, so the run starts once instead of twice.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/Signal.h"

#include <functional>
#include <string>
#include <vector>

namespace Tamarind::Engine {
class Graphic;
class CanvasGroup;
class Label;
class Node;
} // namespace Tamarind::Engine

namespace Tamarind::UI {

class UIAnimation : public Engine::Component {
public:
    enum class Type {
        PositionX = 0,
        PositionY = 1,
        ScaleX = 2,
        ScaleY = 3,
        RotationZ = 4,
        Width = 5,
        Height = 6,
        Color = 7,
        Alpha = 8
    };
    enum class LoopType { None = 0, Repeat = 1, Reverse = 2 };
    enum class Style { Linear = 0, EaseIn = 1, EaseOut = 2, Custom = 3 };

    // Factories: the animation to configure and then Play(); none plays.
    // The to-only forms start from the object's value when the run starts.
    static UIAnimation& PositionX(Engine::Node& target, float to, float duration);
    static UIAnimation& PositionX(Engine::Node& target, float from, float to, float duration);
    static UIAnimation& PositionY(Engine::Node& target, float to, float duration);
    static UIAnimation& PositionY(Engine::Node& target, float from, float to, float duration);
    static UIAnimation& ScaleX(Engine::Node& target, float to, float duration);
    static UIAnimation& ScaleX(Engine::Node& target, float from, float to, float duration);
    static UIAnimation& ScaleY(Engine::Node& target, float to, float duration);
    static UIAnimation& ScaleY(Engine::Node& target, float from, float to, float duration);
    static UIAnimation& RotationZ(Engine::Node& target, float to, float duration);
    static UIAnimation& RotationZ(Engine::Node& target, float from, float to, float duration);
    static UIAnimation& Width(Engine::Node& target, float to, float duration);
    static UIAnimation& Width(Engine::Node& target, float from, float to, float duration);
    static UIAnimation& Height(Engine::Node& target, float to, float duration);
    static UIAnimation& Height(Engine::Node& target, float from, float to, float duration);
    static UIAnimation& Alpha(Engine::Node& target, float to, float duration);
    static UIAnimation& Alpha(Engine::Node& target, float from, float to, float duration);
    static UIAnimation& Color(Engine::Graphic& graphic, Engine::Color to, float duration);
    static UIAnimation& Color(Engine::Graphic& graphic, Engine::Color from, Engine::Color to, float duration);

    // The first animation of that type on the object, or nullptr.
    static UIAnimation* GetAnimation(Engine::Node& target, Type type);
    static std::vector<UIAnimation*> GetAnimationsById(Engine::Node& target, const std::string& id);
    static void PlayAllById(Engine::Node& target, const std::string& animationId);
    static void StopAllById(Engine::Node& target, const std::string& animationId);
    // Ends every animation of the object at once, without handlers.
    static void DestroyAllAnimations(Engine::Node& target);
    // Cross-fades a label to a new text: out over half the time, in over the other.
    static void SwapText(Engine::Label& uiText, std::string text, float duration);
    // The same for any graphic, `change` running at the invisible middle.
    static void SwapGraphic(Engine::Graphic& graphic, std::function<void()> change, float duration);

    // Starts a run (after the start delay, when there is one).
    void Play();
    // Stops the run where it is (no handlers) and cancels a pending delayed start.
    void Stop();
    bool IsPlaying() const { return isPlaying; }
    // Called with the object when a run without loops finishes.
    Engine::Signal<Engine::Node&> OnAnimationFinished;

    // Settings (the editor's fields).
    UIAnimation& SetId(std::string value)
    {
        id = std::move(value);
        return *this;
    }
    UIAnimation& SetType(Type value)
    {
        type = value;
        return *this;
    }
    UIAnimation& SetLoopType(LoopType value)
    {
        loopType = value;
        return *this;
    }
    UIAnimation& SetStyle(Style value)
    {
        style = value;
        return *this;
    }
    UIAnimation& SetCurve(std::function<float(float)> curve)
    {
        animationCurve = std::move(curve);
        return *this;
    }
    UIAnimation& SetDuration(float seconds)
    {
        duration = seconds;
        return *this;
    }
    UIAnimation& SetStartDelay(float seconds)
    {
        startDelay = seconds;
        return *this;
    }
    UIAnimation& SetStartOnFirstFrame(bool on)
    {
        startOnFirstFrame = on;
        return *this;
    }
    UIAnimation& SetUseCurrentFrom(bool on)
    {
        useCurrentFrom = on;
        return *this;
    }
    UIAnimation& SetPlayOnStart(bool on)
    {
        playOnStart = on;
        return *this;
    }
    UIAnimation& SetDestroyOnFinish(bool on)
    {
        destroyOnFinish = on;
        return *this;
    }
    UIAnimation& SetFromValue(float v)
    {
        fromValue = v;
        return *this;
    }
    UIAnimation& SetToValue(float v)
    {
        toValue = v;
        return *this;
    }
    UIAnimation& SetFromColor(Engine::Color c)
    {
        fromColor = c;
        return *this;
    }
    UIAnimation& SetToColor(Engine::Color c)
    {
        toColor = c;
        return *this;
    }

    const std::string& Id() const { return id; }
    Type GetType() const { return type; }
    LoopType GetLoopType() const { return loopType; }
    Style GetStyle() const { return style; }
    float Duration() const { return duration; }
    float StartDelay() const { return startDelay; }
    float ElapsedTime() const { return elapsedTime; }
    float FromValue() const { return fromValue; }
    float ToValue() const { return toValue; }
    Engine::Color FromColor() const { return fromColor; }
    Engine::Color ToColor() const { return toColor; }
    bool DestroyOnFinish() const { return destroyOnFinish; }
    bool IsMarkedDestroyed() const { return isDestroyed; }

    static const char* TypeName(Type type);

    void OnStarted() override;
    void OnUpdate(float deltaTime) override;

private:
    static UIAnimation& GetUIAnimation(Engine::Node& target, Type type);
    static UIAnimation& To(Engine::Node& target, Type type, float to, float duration);
    static UIAnimation& FromTo(Engine::Node& target, Type type, float from, float to, float duration);

    bool Bind();
    float ReadValue() const;
    void Apply(float time);
    void Finish();
    void DestroyAnimation();
    Engine::Routine DelayedStart(float delay);

    std::string id;
    Type type = Type::PositionX;
    LoopType loopType = LoopType::None;
    Style style = Style::Linear;
    float duration = 0;
    float startDelay = 0;
    bool startOnFirstFrame = false;
    bool useCurrentFrom = false;
    bool playOnStart = false;
    std::function<float(float)> animationCurve;
    float elapsedTime = 0;
    float fromValue = 0, toValue = 0;
    Engine::Color fromColor = Engine::Color::White(), toColor = Engine::Color::White();
    bool isPlaying = false;
    bool destroyOnFinish = false;
    bool isDestroyed = false;
    bool reportedLostTarget = false;
    Engine::Ref<Engine::Graphic> graphic;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    bool canvasGroupAdded = false;
    Engine::RoutineHandle delayedStart;
};

} // namespace Tamarind::UI
