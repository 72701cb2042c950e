/*
 * Passes the sleep setting on to the platform's screen-sleep service, doing nothing when there is
 * none, and builds a node's path by climbing its parents.
 */
#include "core/platform/PlatformCommon.h"

#include "engine/Node.h"
#include "platform/ScreenSleep.h"
#include "platform/Services.h"

#include <vector>

namespace Tamarind {

namespace {
void SetNeverSleep(bool never)
{
    auto* services = Platform::Services::Current();
    if (services && services->ScreenSleep) services->ScreenSleep->SetNeverSleep(never);
}
} // namespace

void PlatformCommon::ScreenNeverSleep() { SetNeverSleep(true); }
void PlatformCommon::ResetScreenSleepSetting() { SetNeverSleep(false); }

std::string PlatformCommon::GetFullPath(const Engine::Node& source)
{
    std::vector<const Engine::Node*> chain;
    // Stops at the node without a parent, so the scene root stays out; names are gathered leaf
    // first and joined in reverse.
    for (const auto* n = &source; n && n->Parent(); n = n->Parent()) chain.push_back(n);
    if (chain.empty()) return "/" + source.Name(); // the scene root itself
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) path += "/" + (*it)->Name();
    return path;
}

} // namespace Tamarind
