#pragma once
// ToastMessageView: a one-line toast kept on the gameplay screen (the
// opponent joined, the opponent left). It pops in, stays 2 s and pops out.
// A second toast shown meanwhile takes over the text but not the time: the
// view hides when the first toast's 2 s run out.

#include "core/component/TamBehaviour.h"
#include "engine/Ref.h"

#include <string>

namespace Tamarind::Engine {
class Image;
class Label;
class Node;
} // namespace Tamarind::Engine

namespace Tamarind::Gameplay {

class ToastMessageView : public TamBehaviour {
public:
    static constexpr float PopSeconds = 0.1f;
    static constexpr float ShowSeconds = 2;

    // A navy pill with a white line over the grid; hidden until shown.
    static ToastMessageView& Create(Engine::Node& parent);

    void ShowMessage(const std::string& message);

    // Scene settings.
    Engine::Ref<Engine::Label> messageText;
    Engine::Ref<Engine::Image> ribbon;

private:
    Routine HideLater();
};

} // namespace Tamarind::Gameplay
