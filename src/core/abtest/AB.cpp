/*
 * Keeps the A/B tests in a list of class name and shared pointer; registering a name again
 * replaces its test, so a name has one entry.
 */
#include "core/abtest/AB.h"

#include "core/state/RunState.h"

#include <stdexcept>

namespace Tamarind {

namespace {
const RunState::Part tests{[] { AB::Clear(); }};
} // namespace

void AB::Register(const std::string& className, std::shared_ptr<ABTest> test)
{
    for (auto& entry : tests)
        if (entry.first == className) {
            entry.second = std::move(test);
            return;
        }
    tests.emplace_back(className, std::move(test));
}

ABTest& AB::Find(const std::string& className)
{
    // A name registered with a null test counts as not present.
    for (auto& entry : tests)
        if (entry.first == className && entry.second) return *entry.second;
    throw std::out_of_range("The given key '" + className + "' was not present in the A/B tests.");
}

} // namespace Tamarind
