#pragma once
// The start-up tasks, in the loader's order. Each brings up one service and
// logs its app step; what lies in rooms above this one is reached through
// StartupHooks. A task that fails or runs over its limit only delays the
// start-up: the loader passes it and its effects land when it ends.

#include "core/setup/IGameTaskAsync.h"

namespace Tamarind::Setup {

// The version of this build: stored at install, set in the constants.
inline constexpr int ApplicationVersion = 46;

// The cloud platform's dependency check. Retry (and local persistence off)
// while the platform is unavailable; once found available, every later run
// answers at once.
class InitializeCloudServices : public GameTaskBase {
public:
    Engine::Task<GameTaskResult> Run() override;

private:
    bool initialized = false;
};

// Signs in; a successful sign-in (even after the loader's wait) sets
// AS::IsCloudReady. A failed one fails the task and leaves the flag clear.
class Authenticate : public GameTaskBase {
public:
    Engine::Task<GameTaskResult> Run() override;
};

// Reads the remote configuration and the device's ad ban. Error when the
// configuration could not be read; the game then runs on its defaults.
class InitializeRemoteConfig : public GameTaskBase {
public:
    Engine::Task<GameTaskResult> Run() override;
};

class InitializeAttribution : public GameTaskBase {
public:
    static constexpr const char* Step = "Attribution";
    Engine::Task<GameTaskResult> Run() override;
};

// Asks for ad consent when the remote switch is on, and waits: for the
// consent service's answer at most the task's limit, so a service that never
// answers cannot hold the start-up, and for the player without a limit once
// the form is on screen.
class ConsentTask : public GameTaskBase {
public:
    static constexpr float ConsentWaitSeconds = 5;
    static constexpr float PollSeconds = 0.01f;
    ConsentTask() { allowedWait = ConsentWaitSeconds; }
    Engine::Routine RunRoutine() override;
    bool ShouldContinue() const { return shouldContinue; }

private:
    // Only ever goes from false to true.
    bool shouldContinue = false;
};

// Chooses the levelset of a fresh player (status NotAsked, level 3 or below)
// and hands the stored language's levelset to the level server.
class SelectLevelset : public GameTaskBase {
public:
    static constexpr int LastLevelOfChoice = 3;
    Engine::Task<GameTaskResult> Run() override;
    // The choice without its gate (the admin panel's reset).
    Engine::Task<void> RunForce();

private:
    // Stores a good answer and answers whether it was good; fails with the
    // choice's error, storing nothing.
    static Engine::Task<bool> Choose();
    static void Handle();
};

// The first-install grant, once: version, date and the install gold.
class InstallGame : public GameTaskBase {
public:
    // Gold held back from the profile's install amount beside the welcome gift.
    static constexpr int InstallGoldHeldBack = 150;
    Engine::Task<GameTaskResult> Run() override;
};

class InitializeAds : public GameTaskBase {
public:
    Engine::Task<GameTaskResult> Run() override;
};

class InitializeApplicationConstants : public GameTaskBase {
public:
    Engine::Task<GameTaskResult> Run() override;
};

// Sets the application language to the stored one.
class InitializeApplicationState : public GameTaskBase {
public:
    Engine::Task<GameTaskResult> Run() override;
};

// A task of the same contract that nothing runs.
class GetCountry : public GameTaskBase {};

} // namespace Tamarind::Setup
