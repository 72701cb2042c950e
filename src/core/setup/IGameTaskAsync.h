#pragma once
// The contract of a start-up task: an asynchronous part the loader waits for
// within a limit, and a frame-stepped part it runs to its end.

#include "engine/Routine.h"
#include "engine/Task.h"

namespace Tamarind {

enum class GameTaskResult { Success = 0, Error = 1, Retry = 2, StopExecutionNetworkError = 3 };

class IGameTaskAsync {
public:
    virtual ~IGameTaskAsync() = default;
    virtual float AllowedWaitTimeInSeconds() const = 0;
    virtual void SetAllowedWaitTimeInSeconds(float seconds) = 0;
    virtual Engine::Task<GameTaskResult> Run() = 0;
    // A new routine on each call.
    virtual Engine::Routine RunRoutine() = 0;
};

// The common shape: a limit field, an immediate asynchronous part and an
// empty frame-stepped part unless a task says otherwise.
class GameTaskBase : public IGameTaskAsync {
public:
    static constexpr float DefaultWaitSeconds = 4.9f;
    float AllowedWaitTimeInSeconds() const override { return allowedWait; }
    void SetAllowedWaitTimeInSeconds(float seconds) override { allowedWait = seconds; }
    Engine::Task<GameTaskResult> Run() override { return Engine::FromResult(GameTaskResult::Success); }
    Engine::Routine RunRoutine() override { co_return; }

protected:
    float allowedWait = DefaultWaitSeconds;
};

} // namespace Tamarind
