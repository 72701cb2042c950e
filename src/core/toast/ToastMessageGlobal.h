#pragma once
// Toast views: a picture with a message that fades in, stays and fades out.
// ToastMessageGlobal is one-off (it destroys itself when done);
// ToastMessageGlobal2 is kept by a view and shown again and again.

#include "core/component/TamBehaviour.h"
#include "engine/Math.h"

#include <functional>
#include <string>

namespace Tamarind::Engine {
class Graphic;
class Label;
} // namespace Tamarind::Engine

namespace Tamarind {

class ToastMessageGlobal : public TamBehaviour {
public:
    static constexpr float FadeDuration = 0.5f;

    Engine::Ref<Engine::Graphic> image;
    Engine::Ref<Engine::Label> text;

    // A toast in the middle of parent: a dark pill with a white message.
    static ToastMessageGlobal& Create(Engine::Node& parent);

    void Message(std::string message, float messageDurationInSeconds, std::function<void()> action);
    static Engine::Color SetAlphaToZero(Engine::Color c) { return c.WithAlpha(0); }

protected:
    virtual Routine ShowMessage(float duration, std::function<void()> action);
    void Prepare(const std::string& message);
    RoutineHandle current;
};

class ToastMessageGlobal2 : public ToastMessageGlobal {
public:
    static constexpr float ImageAlpha = 0.7f;

    // Like Message, but an error is logged and not passed on.
    void Show(std::string message, float messageDurationInSeconds, std::function<void()> action);
    void Kill();

protected:
    Routine ShowMessage(float duration, std::function<void()> action) override;
};

} // namespace Tamarind
