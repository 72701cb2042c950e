/*
 * Decides whether the player still has to be asked for consent, shows the dialog if so and tells
 * the waiting callers when it is over. The information update sets status, and the form step acts
 * on it, so the update has to come first. While the dialog is open, pendingDismissal holds the
 * callers' callbacks, and either OnAnswered or OnAbandoned clears the state and calls them.
 * RequestConsent chains both steps into one task.
 */
#include "online/consent/ConsentService.h"

#include "core/navigation/UINavigation.h"
#include "core/storage/LS.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "online/consent/ConsentFormView.h"
#include "platform/FaultRegistry.h"
#include "platform/Services.h"

#include <memory>

namespace Tamarind::Services {

namespace {
// Looked up anew at each stage, so the update and the form can meet different faults. Without
// services or a fault registry there is no fault.
Platform::FaultMode ConsentFault()
{
    auto* services = Platform::Services::Current();
    return services && services->Faults ? services->Faults->Mode(Platform::FaultService::Consent)
                                        : Platform::FaultMode::None;
}

// The error a fault stands for at a stage; none for no fault or a hang.
std::optional<ConsentError> FaultError(Platform::FaultMode mode, const char* what, int failCode)
{
    // Fail carries the code of the caller's stage, while Off gives Unavailable at both stages.
    // Hang falls through to no error, so callers must test for it before they call this.
    if (mode == Platform::FaultMode::Fail) return ConsentError(std::string(what) + " failed", failCode);
    if (mode == Platform::FaultMode::Off)
        return ConsentError("The consent service is not available", ConsentError::Unavailable);
    return std::nullopt;
}
} // namespace

std::optional<bool> ConsentService::Answer()
{
    // The default -1 stands for no answer yet. A stored 1 reads as accepted and 0 as declined.
    int stored = LS::Get<int>(AnswerKey, -1);
    if (stored < 0) return std::nullopt;
    return stored == 1;
}

void ConsentService::RequestConsentInfoUpdate(bool tagForUnderAgeOfConsent, Done done)
{
    StartRoutine(AnswerInfoUpdate(tagForUnderAgeOfConsent, std::move(done)));
}

// The parameters are taken by value because the coroutine goes on after the caller has returned;
// references could dangle by then.
Routine ConsentService::AnswerInfoUpdate(bool tagForUnderAgeOfConsent, Done done)
{
    // Like a real service, the answer comes a moment later, never inside the call.
    co_await Engine::Seconds(InfoUpdateSeconds);
    auto fault = ConsentFault();
    // Ends without calling done, so whoever waits for it keeps waiting; status stays as it was.
    if (fault == Platform::FaultMode::Hang) co_return;
    if (auto error = FaultError(fault, "Updating the consent information", ConsentError::UpdateFailed)) {
        if (done) done(error);
        co_return;
    }
    // A child is never asked for consent to personalised ads.
    if (tagForUnderAgeOfConsent) status = ConsentStatus::NotRequired;
    else status = Answer() ? ConsentStatus::Obtained : ConsentStatus::Required;
    // Called after status is set, because the callback of RequestConsent goes straight on to
    // LoadAndShowConsentFormIfRequired, which reads it.
    if (done) done(std::nullopt);
}

void ConsentService::LoadAndShowConsentFormIfRequired(Done dismissed)
{
    if (status == ConsentStatus::Unknown) {
        if (dismissed)
            dismissed(ConsentError("The consent information was not updated first", ConsentError::NotRequested));
        return;
    }
    // NotRequired and Obtained end here at once and without an error, so a player who has answered
    // does not see the dialog.
    if (status != ConsentStatus::Required) {
        if (dismissed) dismissed(std::nullopt);
        return;
    }
    auto fault = ConsentFault();
    if (fault == Platform::FaultMode::Hang) return;
    if (auto error = FaultError(fault, "Loading the consent form", ConsentError::FormFailed)) {
        if (dismissed) dismissed(error);
        return;
    }
    auto* nav = Navigation();
    auto* form = nav ? nav->GetPopup<UI::ConsentFormView>() : nullptr;
    if (!form) {
        if (dismissed) dismissed(ConsentError("The consent form is not in the scene", ConsentError::FormFailed));
        return;
    }
    // With callers A, B and C, each new one wraps the callback before it, so they are called in
    // the order A, B, C. The popup is not opened again.
    if (formShowing) {
        // One dialog at a time; the later caller hears the same dismissal.
        auto first = std::move(pendingDismissal);
        pendingDismissal = [first, dismissed](std::optional<ConsentError> e) {
            if (first) first(e);
            if (dismissed) dismissed(e);
        };
        return;
    }
    // The callback, both connections and the flag are in place before the popup opens, so no
    // signal from it can come too early to be heard.
    pendingDismissal = std::move(dismissed);
    formConnection = form->Answered.ConnectScoped([this](bool accepted) { OnAnswered(accepted); });
    abandonConnection = form->Abandoned.ConnectScoped([this] { OnAbandoned(); });
    formShowing = true;
    nav->OpenPopup<UI::ConsentFormView>();
}

// The answer is stored and the state cleared before the callback runs, so a caller that asks again
// from inside it finds Obtained and no open form.
void ConsentService::OnAnswered(bool accepted)
{
    LS::Set<int>(AnswerKey, accepted ? 1 : 0);
    status = ConsentStatus::Obtained;
    formShowing = false;
    formConnection.Reset();
    abandonConnection.Reset();
    Engine::Log::Info("[ConsentService] Consent {}", accepted ? "given" : "refused");
    // Emptying pendingDismissal before the call keeps a callback that registers a new one from
    // having it wiped afterwards.
    if (auto dismissed = std::exchange(pendingDismissal, nullptr)) dismissed(std::nullopt);
}

void ConsentService::OnAbandoned()
{
    // No answer: it is asked again next time, but nobody waits for ever.
    formShowing = false;
    formConnection.Reset();
    abandonConnection.Reset();
    // Waiters hear no error, and status stays Required, so the next request shows the dialog
    // again. A completed RequestConsent therefore does not prove that there is an answer; Answer()
    // tells.
    if (auto dismissed = std::exchange(pendingDismissal, nullptr)) dismissed(std::nullopt);
}

Engine::Task<void> ConsentService::RequestConsent(bool tagForUnderAgeOfConsent)
{
    // Shared because finish is copied into std::function callbacks that outlive this call; the
    // last copy keeps the source alive.
    auto source = std::make_shared<Engine::TaskSource<void>>();
    auto finish = [source](std::optional<ConsentError> error) {
        if (error) source->SetException(*error);
        else source->SetResult();
    };
    // An error from the update ends the task without showing the form. Otherwise finish is handed
    // on and runs when the form step ends.
    RequestConsentInfoUpdate(tagForUnderAgeOfConsent, [this, finish](std::optional<ConsentError> error) {
        if (error) finish(error);
        else LoadAndShowConsentFormIfRequired(finish);
    });
    return source->GetTask();
}

} // namespace Tamarind::Services
