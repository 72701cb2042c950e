#pragma once
// InGameNotificationService: feeds the menu's carousel, one card a feeding,
// in a random order drawn anew each time, until every card the player may see
// is there (the sign-in card only while no account is linked, the leaderboard
// card never); from then on each feeding turns the carousel one page on. The
// menu feeds it each time it is drawn and on its back action, the start-up on
// the very first launch, and each change of language.

#include "core/component/TamSingleton.h"
#include "engine/Ref.h"
#include "meta/carousel/InGameNotificationType.h"

#include <vector>

namespace Tamarind::UI {

class NotificationCarousel;

class InGameNotificationService : public TamSingleton<InGameNotificationService> {
public:
    // Scene settings.
    Engine::Ref<NotificationCarousel> notifications;

    // Feeds now when the game has loaded, else once it has (and a frame more).
    void Create();
    void Configure();
    // Empties the carousel and feeds it afresh.
    void Restart();

    // Whether a card of that type may be shown to this player now.
    static bool Allowed(InGameNotificationType type);

    const std::vector<InGameNotificationType>& Ordered() const { return ordered; }

private:
    Routine CreateWhenLoaded();
    void Shuffle();

    std::vector<InGameNotificationType> ordered;
    bool started = false;
};

} // namespace Tamarind::UI
