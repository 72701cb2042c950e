#pragma once
// ReportMissingWordPopupView: a real word the level did not take, spelled on
// a small wheel of the level's letters and sent as a report. The popup stays
// open after a report; its other button switches to the invalid-word report.

#include "core/navigation/GamePopupView.h"
#include "engine/Routine.h"
#include "engine/Signal.h"

#include <optional>

namespace Tamarind::Engine {
class Button;
}

namespace Tamarind::Gameplay {

class ReportSelectedWordView;
class ReportWheel;

class ReportMissingWordPopupView : public UI::GamePopupView<ReportMissingWordPopupView> {
public:
    static inline const std::string ViewId = "ReportMissingWordPopupView";
    static constexpr float SwitchFadeSeconds = 0.2f;

    // Scene parts.
    Engine::Ref<Engine::Button> reportButton;
    Engine::Ref<Engine::Button> invalidOptionButton;
    Engine::Ref<ReportWheel> wheel;
    Engine::Ref<ReportSelectedWordView> selectedWordView;

    void Build(Engine::Node& content);
    void OnOpenStart() override;
    void OnCloseEnd() override;

    void InvalidWordPopup();
    void Report();
    // The last report's end, for the scene's observers (tests, the driver).
    bool Reporting() const { return reporting; }

private:
    Engine::ScopedConnection reportConnection;
    Engine::ScopedConnection invalidConnection;
    bool reporting = false;
};

} // namespace Tamarind::Gameplay
