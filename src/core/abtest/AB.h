#pragma once
// AB: the started A/B tests by class, for whoever needs a group:
//     if (AB::IsOn<MainCharacter>()) ...
// Filled once a start by ABTestService::StartTests (before the menu opens).
// Asking for a class that is not registered throws std::out_of_range.

#include "core/abtest/ABTest.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Tamarind {

class AB {
public:
    // Registered tests by class name, in registration order.
    static const std::vector<std::pair<std::string, std::shared_ptr<ABTest>>>& Tests() { return tests; }
    // Replaces an earlier registration of that name.
    static void Register(const std::string& className, std::shared_ptr<ABTest> test);
    static void Clear() { tests.clear(); }

    static ABTest& Find(const std::string& className);

    template <class T>
    static int Value()
    {
        return Test<T>().Value();
    }
    template <class T>
    static bool IsOn()
    {
        return Test<T>().IsOn();
    }
    template <class T>
    static T& Test()
    {
        return static_cast<T&>(Find(T::ClassName));
    }

private:
    static inline std::vector<std::pair<std::string, std::shared_ptr<ABTest>>> tests;
};

} // namespace Tamarind
