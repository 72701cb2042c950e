#pragma once
// The start-up tasks, in the loader's order. Each brings up one service; the
// services that are not part of the game yet complete at once.

#include "core/setup/IGameTaskAsync.h"

namespace Tamarind::Setup {

class InitializeCloudServices : public GameTaskBase {};
class Authenticate : public GameTaskBase {};
class InitializeRemoteConfig : public GameTaskBase {};
class InitializeAttribution : public GameTaskBase {};
class ConsentTask : public GameTaskBase {
public:
    static constexpr float ConsentWaitSeconds = 5;
    ConsentTask() { allowedWait = ConsentWaitSeconds; }
};
class SelectLevelset : public GameTaskBase {};
class InstallGame : public GameTaskBase {};
class InitializeAds : public GameTaskBase {};
class InitializeApplicationConstants : public GameTaskBase {};
class InitializeApplicationState : public GameTaskBase {};

} // namespace Tamarind::Setup
