#pragma once
// Singleton components: one registered instance per concrete class.
//
// A singleton registers itself in its creation callback (the first time its
// object is active); the first registration wins and a later one only logs a
// warning and keeps running as an ordinary component. Instance() looks for
// the first active component of the class in the scene when none is
// registered, so a popup that still sits inactive is not found (navigation
// reaches those); Find() gives the registered one or null and never looks.
// Screens derive from SingletonComponent, popups and services from
// TamSingleton, which can also install a given object.

#include "core/component/TamBehaviour.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace Tamarind {

template <class T>
class SingletonComponent : public TamBehaviour {
public:
    static T* Instance()
    {
        if (!instance) {
            if (auto* scene = Engine::Scene::Current()) {
                if (auto* found = scene->template FindActive<T>()) instance = found->template Weak<T>();
            }
        }
        if (!instance) {
            Engine::Log::Warning("[SingletonComponent] Returning null instance for component of type {}.",
                                 FullTypeName(typeid(T)));
            return nullptr;
        }
        return instance.Get();
    }
    static bool Exists() { return static_cast<bool>(instance); }
    // The registered instance, or null without a word: for callers to whom
    // a missing one is normal (a service that this scene does not hold).
    static T* Find() { return instance.Get(); }

    void OnCreated() override { SetInstance(); }

    bool SetInstance()
    {
        T* self = GetComponent<T>();
        if (instance && instance.Get() != self) {
            Engine::Log::Warning("[SingletonComponent] Instance already set for type {}", FullTypeName(typeid(T)));
            return false;
        }
        if (self) instance = self->template Weak<T>();
        return true;
    }

protected:
    static inline Engine::Ref<T> instance;
};

template <class T>
class TamSingleton : public SingletonComponent<T> {
public:
    using SingletonComponent<T>::SetInstance;
    // Installs obj as the instance without any check or message.
    static void SetInstance(T* obj)
    {
        SingletonComponent<T>::instance = obj ? obj->template Weak<T>() : Engine::Ref<T>{};
    }
};

} // namespace Tamarind
