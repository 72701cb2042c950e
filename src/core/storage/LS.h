#pragma once
// Local storage as the rest of the game sees it: typed reads and writes
// through the catalogue's keys, their change listeners, one-way milestones,
// counted events and flags.
//
// A write through a key stores the value durably, then calls the key's
// listeners with the value passed in, in order of registration, on the
// calling thread, also when the value did not change. Writes under a
// ready-made name, flags, milestones and events call none. The language and
// level parts of a key's name come from the application state at the call.

#include "core/storage/GameFlag.h"
#include "core/storage/LocalStorageManager.h"
#include "core/storage/StorageKey.h"
#include "core/storage/catalogue/GameEvent.h"
#include "core/storage/catalogue/Milestone.h"

#include <functional>
#include <string>
#include <type_traits>

namespace Tamarind {

class LS {
public:
    template <class T>
    static T Get(const StorageKey<T>& storageKey)
    {
        return LocalStorageManager::Get<T>(storageKey.Key(), storageKey.DefaultValue());
    }
    template <class T>
    static T Get(const std::string& key, const T& defaultValue)
    {
        return LocalStorageManager::Get<T>(key, defaultValue);
    }
    template <class T>
    static T GetByLanguage(const StorageKey<T>& storageKey, Language language)
    {
        return LocalStorageManager::Get<T>(storageKey.KeyByLanguage(language), storageKey.DefaultValue());
    }

    template <class T>
    static void Set(const StorageKey<T>& storageKey, const std::type_identity_t<T>& value)
    {
        LocalStorageManager::Set<T>(storageKey.Key(), value);
        storageKey.InvokeListeners(value);
    }
    template <class T>
    static void Set(const std::string& key, const T& value)
    {
        LocalStorageManager::Set(key, value);
    }

    template <class T>
    static ListenerId RegisterListenerOn(StorageKey<T>& storageKey,
                                         std::type_identity_t<std::function<void(const T&)>> callback)
    {
        return storageKey.ValueListeners.Connect(std::move(callback));
    }
    template <class T>
    static void RemoveListenerOn(StorageKey<T>& storageKey, ListenerId id)
    {
        storageKey.ValueListeners.Disconnect(id);
    }

    // Runs writes so that everything they store lands as one: a quit at any
    // moment keeps all or none of it. Key listeners still hear each write as
    // it is made.
    static void WriteTogether(const std::function<void()>& writes)
    {
        LocalStorageManager::Store().WriteTogether(writes);
    }

    static bool HasFlag(const GameFlag& storageKey);
    static void SetFlag(const GameFlag& storageKey, bool value);

    static void Milestone(Tamarind::Milestone milestone);
    static bool HasMilestoneReached(Tamarind::Milestone milestone);
    static std::string MilestoneKey(Tamarind::Milestone milestone)
    {
        return "GameMilestone__" + MilestoneName(milestone);
    }

    static void AddEvent(GameEvent gameEvent);
    static bool HasEvent(GameEvent gameEvent);
    static int EventCount(GameEvent gameEvent);
    static std::string EventKey(GameEvent gameEvent) { return "GameEvent__" + GameEventName(gameEvent); }
};

} // namespace Tamarind
