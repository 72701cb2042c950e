#pragma once
// ToastMessageService: one-off toasts at the top, middle or bottom of the
// screen. Each toast is a fresh view made by the toast template.

#include "core/component/TamSingleton.h"

#include <functional>
#include <string>

namespace Tamarind {

class ToastMessageGlobal;

enum class ToastPosition { Top = 0, Middle = 1, Bottom = 2 };

class ToastMessageService : public TamSingleton<ToastMessageService> {
public:
    static constexpr float EdgeFactor = 0.75f;

    // Builds a new toast view under the given parent (the UI canvas).
    std::function<ToastMessageGlobal&(Engine::Node& parent)> toastTemplate;
    Engine::Ref<Engine::Node> uiCanvas;

    void Show(std::string message, float messageDurationInSeconds, std::function<void()> action,
              ToastPosition position);
    // toastPosition is a world y (camera 10 units high).
    void ShowRaw(std::string message, float messageDurationInSeconds, std::function<void()> action,
                 float toastPosition);
};

} // namespace Tamarind
