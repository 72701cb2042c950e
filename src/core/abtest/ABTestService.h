#pragma once
// ABTestService: owns the game's A/B tests and starts them once a start,
// right after the start-up tasks (the loader calls StartTests), so the draw
// sees the configuration read at start-up and the install date just stored.

#include "core/abtest/ABTest.h"
#include "core/component/TamSingleton.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamarind {

class ABTestService : public TamSingleton<ABTestService> {
public:
    ABTestService();

    // Starts each test in order and registers it in AB.
    void StartTests();
    // A new draw for every registered test (the admin panel's reset).
    void RestartABs();
    // "<TestName>: <group>\n" per registered test.
    std::string Summary() const;

private:
    std::vector<std::pair<std::string, std::shared_ptr<ABTest>>> tests;
};

} // namespace Tamarind
