#pragma once
// ConsentService: the personalised-ads consent on the desktop, shaped like
// a phone's consent service. It first updates the consent information (is
// an answer still needed?), then shows the consent dialog when one is; the
// player's answer is kept, so once answered the dialog never comes back.
// The answer concerns personalised ads only: analytics go on either way.
// The "consent" fault makes it fail (fail, off) or never answer (hang).
//
// The start-up's consent step calls RequestConsent() and waits for it; the
// callback pair beneath it is there for callers that want each stage.

#include "core/component/TamSingleton.h"
#include "core/setup/ConsentError.h"
#include "engine/Signal.h"
#include "engine/Task.h"

#include <functional>
#include <optional>

namespace Tamarind::Services {

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };

class ConsentService : public TamSingleton<ConsentService> {
public:
    static constexpr float InfoUpdateSeconds = 0.2f;
    static inline const std::string AnswerKey = "consent_answer"; // 1 accepted, 0 declined

    using Done = std::function<void(std::optional<ConsentError>)>;

    // Asks whether consent is still needed; done hears no error, or why not.
    void RequestConsentInfoUpdate(bool tagForUnderAgeOfConsent, Done done);
    // Shows the dialog when an answer is needed; dismissed hears the end
    // (at once when no answer is needed).
    void LoadAndShowConsentFormIfRequired(Done dismissed);

    // Both of the above: completes when the dialog is dismissed or was not
    // needed; fails with ConsentError. Under the "hang" fault it never ends.
    Engine::Task<void> RequestConsent(bool tagForUnderAgeOfConsent = false);

    bool IsFormShowing() const { return formShowing; }
    ConsentStatus Status() const { return status; }
    // The kept answer: true accepted, false declined; none before the first.
    static std::optional<bool> Answer();

private:
    Routine AnswerInfoUpdate(bool tagForUnderAgeOfConsent, Done done);
    void OnAnswered(bool accepted);
    void OnAbandoned();

    ConsentStatus status = ConsentStatus::Unknown;
    bool formShowing = false;
    Done pendingDismissal;
    Engine::ScopedConnection formConnection;
    Engine::ScopedConnection abandonConnection;
};

} // namespace Tamarind::Services
