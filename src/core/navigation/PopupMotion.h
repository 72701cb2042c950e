#pragma once
// The tween work of an animated popup, kept out of the template so every
// popup shares one compiled copy.

#include "core/navigation/ViewContracts.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <string_view>

namespace Tamarind::Engine {
class Node;
class CanvasGroup;
} // namespace Tamarind::Engine

namespace Tamarind::UI {

class PopupMotion {
public:
    // A popup is a card of the medium size class, never drawn larger than
    // built; a popup that is not a card says so.
    struct Settings {
        PopupSize popupSize = PopupSize::Medium;
        float maxScale = 1;          // 0 or less: no cap
        bool disableFadeInOut = false;
        bool disableMoveUpDown = false;
        float openCloseDuration = 0; // seconds
    };

    // World position the content comes from and leaves to (above the screen).
    Engine::Vec3 upPosition{0, 10, 0};
    float upDownDuration = 0.5f;

    void Bind(Engine::Node& popup, const Settings& settings);
    float TargetScale() const { return targetScale; }
    Engine::Node* Content() const { return content.Get(); }

    void UpdateScale();
    Engine::CanvasGroup* CanvasGroup();
    void Open(std::function<void()> onOpenEnd);
    void Close(bool force, bool onlyPopup, std::function<void()> onCloseEnd);
    void Cover();
    void Uncover();
    void Kill();

    // Sound of the general open/close; connected to the audio service.
    static void PlaySound(std::string_view id);
    static Engine::Signal<std::string_view>& SoundRequested();

private:
    Engine::Vec2 UpCanvasPosition() const;
    const Settings* settings = nullptr;
    Engine::Ref<Engine::Node> content;
    Engine::Ref<Engine::CanvasGroup> group;
    bool groupLooked = false;
    Engine::Sequence sequence;
    Engine::Vec2 originalPosition{};
    bool originalPositionSet = false;
    float targetScale = 1;
};

} // namespace Tamarind::UI
