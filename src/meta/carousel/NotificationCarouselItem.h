#pragma once
// NotificationCarouselItem: one tip card of the menu's carousel: a sentence
// in the game's language, perhaps with a phrase in the link style, and the
// feature a tap on it leads to (the lucky wheel, the album, the sign-in
// screen, the language choice) or none. Its text follows language changes.
// A tap does nothing while the menu is locked.

#include "core/component/TamBehaviour.h"
#include "core/localisation/TextNames.h"
#include "core/storage/KeyListeners.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "meta/carousel/InGameNotificationType.h"

#include <string>

namespace Tamarind::Engine {
class Button;
class Image;
class Label;
class Node;
} // namespace Tamarind::Engine

namespace Tamarind::UI {

class NotificationCarouselItem : public TamBehaviour {
public:
    static constexpr const char* LinkColor = "#12ACFA";

    // Scene parts.
    Engine::Ref<Engine::Label> textContent;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> icon;
    InGameNotificationType NotificationType = InGameNotificationType::SpinWheel;

    // The sign-in screen comes with the accounts; a sign-in card asks for it here.
    static inline Engine::Signal<> SignInRequested;

    // A card filling parent (the carousel's page size).
    static NotificationCarouselItem& Create(Engine::Node& parent);
    // The text key of a card type.
    static TextNames TextOf(InGameNotificationType type);
    // A text split at double quotes into exactly three parts shows its middle
    // part as a link (and its first part only when that has two characters
    // or more); any other text is shown as it stands.
    static std::string Linked(const std::string& text);

    void OnCreated() override;
    void OnDestroyed() override;

    void SetItem(InGameNotificationType type);
    void Act();

private:
    ListenerId languageListener = 0;
    Engine::ScopedConnection clicked;
};

} // namespace Tamarind::UI
