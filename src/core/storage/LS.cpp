/*
 * Keeps flags, milestones and event counters by passing full names straight to
 * LocalStorageManager, which is why no key listener runs. Milestone and event names carry no
 * language or level part, so each is shared by all languages.
 */
#include "core/storage/LS.h"

#include <limits>

namespace Tamarind {

bool LS::HasFlag(const GameFlag& storageKey)
{
    return LocalStorageManager::Get<bool>(storageKey.Key(), storageKey.DefaultValue());
}

void LS::SetFlag(const GameFlag& storageKey, bool value) { LocalStorageManager::Set<bool>(storageKey.Key(), value); }

void LS::Milestone(Tamarind::Milestone milestone)
{
    auto key = MilestoneKey(milestone);
    // Writes only the first time, so reaching a milestone again costs no store write or save.
    if (!LocalStorageManager::Get<bool>(key, false)) LocalStorageManager::Set<bool>(key, true);
}

bool LS::HasMilestoneReached(Tamarind::Milestone milestone)
{
    return LocalStorageManager::Get<bool>(MilestoneKey(milestone), false);
}

void LS::AddEvent(GameEvent gameEvent)
{
    auto key = EventKey(gameEvent);
    // A missing counter reads 0, so the first event stores 1.
    auto count = LocalStorageManager::Get<std::int32_t>(key, 0);
    if (count < std::numeric_limits<std::int32_t>::max()) ++count; // a count stops at its top, never wraps
    LocalStorageManager::Set<std::int32_t>(key, count);
}

bool LS::HasEvent(GameEvent gameEvent) { return EventCount(gameEvent) > 0; }

int LS::EventCount(GameEvent gameEvent) { return LocalStorageManager::Get<std::int32_t>(EventKey(gameEvent), 0); }

} // namespace Tamarind
