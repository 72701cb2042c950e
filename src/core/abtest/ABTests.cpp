/*
 * Lets the remote configuration override a test's built-in default group, under DefaultPrefix plus
 * TestName().
 */
#include "core/abtest/ABTests.h"

#include "core/config/RemoteConfig.h"

namespace Tamarind {

int StandardABTest::RemoteDefault(int builtIn) const
{
    return Setup::RemoteConfig::GetValue<int>(DefaultPrefix + TestName(), builtIn);
}

} // namespace Tamarind
