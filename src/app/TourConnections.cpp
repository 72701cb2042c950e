/*
 * Points two hooks straight at SplashView's own functions, while two signals open the splash popup
 * through OpenSplash and then start the change on it. Without navigation or a splash, the request
 * is dropped.
 */
#include "app/TourConnections.h"

#include "core/navigation/UINavigation.h"
#include "meta/MetaHooks.h"
#include "meta/menu/strip/InGameProgressService.h"
#include "meta/tour/SplashView.h"

namespace Tamarind::App {

namespace {
UI::SplashView* OpenSplash()
{
    auto* nav = UI::UINavigation::Find();
    if (!nav) return nullptr;
    nav->OpenPopup<UI::SplashView>();
    // Looked up only after OpenPopup, so that a splash just opened can be found; callers check for
    // null.
    return UI::SplashView::Find();
}
} // namespace

void ConnectTour(std::vector<Engine::ScopedConnection>& connections)
{
    auto& hooks = UI::MetaHooks::Current();
    hooks.ShouldChangeCountry = &UI::SplashView::ShouldChangeCountry;
    hooks.ShouldChangeLocation = &UI::SplashView::ShouldChangeLocation;
    using UI::InGameProgressService;
    connections.push_back(InGameProgressService::ChangeCountryRequested.ConnectScoped([] {
        if (auto* splash = OpenSplash()) splash->ChangeCountry();
    }));
    connections.push_back(InGameProgressService::ChangeLocationRequested.ConnectScoped([] {
        if (auto* splash = OpenSplash()) splash->ChangeLocation();
    }));
}

} // namespace Tamarind::App
