#pragma once
// AdminPopupView: the developers' panel, behind the menu's hidden taps. It
// shows the version, the A/B groups with the reminders that leaving the app
// would schedule, and a few device and levelset notes; it sets the campaign
// level and the gold as they are typed, cycles the target frame rate, draws
// a new levelset, and draws new A/B groups, which only a new start applies:
// the game then quits when the panel closes. For developers only, so its
// texts are not translated.

#include "core/navigation/GamePopupView.h"
#include "engine/Signal.h"

#include <array>
#include <string>
#include <vector>

namespace Tamarind::Engine {
class Button;
class InputField;
class Label;
} // namespace Tamarind::Engine

namespace Tamarind::Admin {

class AdminPopupView : public UI::GamePopupView<AdminPopupView> {
public:
    static constexpr int RelayoutFrames = 10;
    static constexpr float MainButtonRefreshDelay = 0.5f;
    static constexpr float FpsToastSeconds = 3;
    static constexpr int NoteCount = 4;
    // The target frame rates the frame-rate button cycles through; 0 stands
    // for the screen's refresh rate, -1 for the platform's default.
    static constexpr std::array<int, 6> FrameRates{15, 30, 45, 60, 0, -1};

    // Scene parts.
    Engine::Ref<Engine::Label> version;
    Engine::Ref<Engine::Label> abTestSummary;
    Engine::Ref<Engine::InputField> levelInputField;
    Engine::Ref<Engine::InputField> goldInputField;
    Engine::Ref<Engine::Node> md5InputView;
    Engine::Ref<Engine::Node> md5Header;
    Engine::Ref<Engine::Button> calculateMD5;
    Engine::Ref<Engine::Button> dynamicFPSTest;
    Engine::Ref<Engine::Button> changeLevelset;
    Engine::Ref<Engine::Button> resetAb;
    Engine::Ref<Engine::Node> layoutGroup;
    Engine::Ref<Engine::Node> layoutGroup2;
    std::vector<Engine::Ref<Engine::Label>> noteFields;

    // A text of the level or gold field as a positive number, or 0.
    static int PositiveNumber(const std::string& text);
    // "5 A/B lines, then the reminders" as the summary shows them.
    static std::string SummaryText(const std::string& abSummary, const std::vector<std::string>& reminders);

    void Build(Engine::Node& content);
    void OnOpenStart() override;
    void OnOpenEnd() override;
    void OnCloseEnd() override;

    void OnLevelChanged(const std::string& text);
    void OnGoldChanged(const std::string& text);
    void OnFrameRateClick();
    void OnResetAbClick();
    void OnMd5Click();
    bool ShuffledAB() const { return shuffledAB; }

private:
    void FillSummary();
    void FillNotes();
    Routine Relayout();
    Routine RefreshMainButton();
    Routine ChangeLevelset();

    int currentLevel = 0;
    bool shuffledAB = false;
    int fpsIdx = 0;
    std::vector<std::string> notes;
    std::vector<Engine::ScopedConnection> bindings;
    std::vector<RoutineHandle> routines;
};

} // namespace Tamarind::Admin
