/*
 * Feeds the carousel by trying the permitted card types in a fresh random order and stopping at
 * the first one it takes. Create only decides when Configure runs; Configure does the work, and
 * Restart clears started so that the carousel is emptied first.
 */
#include "meta/carousel/InGameNotificationService.h"

#include "core/common/Common.h"
#include "core/state/AppState.h"
#include "core/storage/LSh.h"
#include "meta/carousel/NotificationCarousel.h"

#include <algorithm>
#include <utility>

namespace Tamarind::UI {

void InGameNotificationService::Create()
{
    if (AS::HasGameLoaded) Configure();
    else StartRoutine(CreateWhenLoaded());
}

Routine InGameNotificationService::CreateWhenLoaded()
{
    co_await WaitForGameLoad(0);
    co_await Engine::NextFrame{};
    Configure();
}

bool InGameNotificationService::Allowed(InGameNotificationType type)
{
    if (type == InGameNotificationType::Leader) return false;
    if (type == InGameNotificationType::Connect) return !LSh::IsRegisteredUser();
    // The enum names no 1, but a number cast to the type could still carry it.
    return static_cast<int>(type) != 1;
}

void InGameNotificationService::Shuffle()
{
    // Each type sorted by a fresh random key from the shared generator.
    std::vector<std::pair<double, InGameNotificationType>> keyed;
    for (auto type : AllNotificationTypes) keyed.emplace_back(Common::Random().NextDouble(), type);
    std::ranges::sort(keyed, {}, &std::pair<double, InGameNotificationType>::first);
    ordered.clear();
    for (const auto& [key, type] : keyed) ordered.push_back(type);
}

void InGameNotificationService::Configure()
{
    auto* carousel = notifications.Get();
    if (!carousel) carousel = NotificationCarousel::Find();
    // Returns before started is set, so the first feeding that does find a carousel still empties
    // it.
    if (!carousel) return;
    if (!started) {
        carousel->Restart();
        started = true;
    }
    Shuffle();
    // Add refuses a card that is already there, and the loop then goes on to the next type.
    for (auto type : ordered)
        if (Allowed(type) && carousel->Add(type)) return;
    // Every card this player may see is there: turn a page instead.
    carousel->Next();
}

void InGameNotificationService::Restart()
{
    started = false;
    Configure();
}

} // namespace Tamarind::UI
