/*
 * Points the three hooks that ask for a refilled carousel at one function, passes on the picture
 * clean-up, and opens the registration popup when the sign-in card asks for it.
 */
#include "app/CarouselConnections.h"

#include "core/navigation/UINavigation.h"
#include "core/setup/GameLoader.h"
#include "core/state/CoreHooks.h"
#include "meta/MetaHooks.h"
#include "meta/carousel/InGameNotificationService.h"
#include "meta/carousel/NotificationCarouselItem.h"

namespace Tamarind::App {

namespace {
// Finds the service at each call, so the hooks may be set before it exists; until then they do
// nothing.
void Feed()
{
    if (auto* service = UI::InGameNotificationService::Find()) service->Create();
}
} // namespace

void ConnectCarousel(Setup::GameLoader& loader, std::function<void()> unloadUnusedPictures,
                     std::vector<Engine::ScopedConnection>& connections)
{
    loader.hooks.createNotifications = Feed;
    UI::MetaHooks::Current().InGameNotificationCreate = Feed;
    CoreHooks::Current().RebuildNotificationCarousel = Feed;
    UI::MetaHooks::Current().UnloadUnusedAssets = std::move(unloadUnusedPictures);
    // The sign-in screen, opened by its view id like the header's sign-in button.
    connections.push_back(UI::NotificationCarouselItem::SignInRequested.ConnectScoped([] {
        if (auto* nav = UI::UINavigation::Find()) nav->OpenPopupByName("RegisterPopupView", nullptr, false);
    }));
}

} // namespace Tamarind::App
