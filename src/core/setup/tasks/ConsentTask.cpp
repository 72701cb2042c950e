/*
 * Asks for consent by polling two tasks from a frame-stepped routine: first the information
 * update, then the form. Ask turns each way of failing into a failed task, so the loop handles
 * errors in one place.
 */
#include "core/config/Config.h"
#include "core/setup/StartupHooks.h"
#include "core/setup/StartupTasks.h"
#include "core/storage/LS.h"
#include "engine/Log.h"
#include "engine/Scene.h"

#include <memory>

namespace Tamarind::Setup {

using Engine::Task;

namespace {
template <class Call, class... Args>
Task<void> Ask(const Call& call, Args&&... args)
{
    // An unconnected hook becomes a failed task with code 0 rather than a call on an empty
    // std::function, which would throw.
    if (!call) return Task<void>::FromException(ConsentError("no consent service is connected", 0));
    try {
        return call(std::forward<Args>(args)...);
    } catch (...) {
        return Task<void>::FromError(std::current_exception());
    }
}

void LogConsentError(const Task<void>& failed)
{
    // Stays 0 for an error that is not a ConsentError and so carries no code.
    int code = 0;
    try {
        std::rethrow_exception(failed.Error());
    } catch (const ConsentError& e) {
        code = e.Code();
    } catch (...) {}
    Engine::Log::Error("Message:{} ErrorCode:{}", failed.ErrorMessage(), code);
}

double Now()
{
    auto* scene = Engine::Scene::Current();
    return scene ? scene->GetClock().MonotonicSeconds() : 0;
}
} // namespace

Engine::Routine ConsentTask::RunRoutine()
{
    if (!Config::ConsentFormOn()) co_return;
    auto& hooks = StartupHooks::Current();
    Task<void> information = Ask(hooks.RequestConsentInfoUpdate, false);
    // Recorded without waiting for an answer; the loader's progress bar shows only once this
    // milestone is reached.
    LS::Milestone(Milestone::TermsAndConditionsAccepted);

    // Shared with the callback, which may still be called after this routine has given up and its
    // locals are gone.
    auto formShown = std::make_shared<bool>(false);
    Task<void> form;
    // One limit covers both steps: with 5 seconds, an update that takes 3 leaves 2 for the form to
    // appear.
    double deadline = Now() + allowedWait;
    while (!shouldContinue) {
        // The form is requested once, and only after the update succeeded; a failed update ends
        // the wait without a form.
        if (!form.IsValid() && information.IsDone()) {
            if (!information.IsCompleted()) {
                LogConsentError(information);
                shouldContinue = true;
                break;
            }
            form = Ask(hooks.LoadAndShowConsentForm, [formShown] { *formShown = true; });
        }
        if (form.IsValid() && form.IsDone()) {
            shouldContinue = true;
            if (form.IsCompleted()) Engine::Log::Info("Consent retrieved");
            else LogConsentError(form);
            break;
        }
        // The player decides at leisure; a silent service does not.
        if (!*formShown && Now() >= deadline) {
            Engine::Log::Warning("[ConsentTask] The consent service did not answer within {} s; the start-up goes on",
                                 allowedWait);
            // Leaves shouldContinue false, which tells a timeout apart from an answer or an error.
            break;
        }
        co_await Engine::Seconds{PollSeconds};
    }
}

} // namespace Tamarind::Setup
