/*
 * Creates the tests, starts them and shares them with AB; the restart and the summary then go
 * through AB and cover just the tests registered there.
 */
#include "core/abtest/ABTestService.h"

#include "core/abtest/AB.h"
#include "core/abtest/ABTests.h"

#include <fmt/format.h>

namespace Tamarind {

ABTestService::ABTestService()
{
    tests.emplace_back(Fake::ClassName, std::make_shared<Fake>());
    tests.emplace_back(MainCharacter::ClassName, std::make_shared<MainCharacter>());
    tests.emplace_back(GoldAmount::ClassName, std::make_shared<GoldAmount>());
}

void ABTestService::StartTests()
{
    for (auto& [className, test] : tests) {
        test->Start();
        // Registered after Start, so a group read through AB does not throw for a test that is not
        // started.
        AB::Register(className, test);
    }
}

void ABTestService::RestartABs()
{
    for (auto& entry : AB::Tests()) entry.second->Restart();
}

std::string ABTestService::Summary() const
{
    std::string summary;
    for (auto& entry : AB::Tests()) summary += fmt::format("{}: {}\n", entry.second->TestName(), entry.second->Value());
    return summary;
}

} // namespace Tamarind
