#pragma once
// MenuActionUtility: what every menu button does, in one place, behind the
// menu's two locks. While MenuLocked is set every menu action is ignored (a
// reward is being paid, a gift is on screen); while BackLocked is set the
// back action is ignored too. It also keeps the hidden tap sequence that
// unlocks the developers' panel: a row of invisible buttons whose names begin
// with a digit, and the last seven taps spelling the build's admin code.
// Main thread only.

#include "core/component/TamSingleton.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tamarind::Engine {
class Button;
class Node;
} // namespace Tamarind::Engine

namespace Tamarind::UI {

class MenuActionUtility : public TamSingleton<MenuActionUtility> {
public:
    // Defined beside their reset (RunState).
    static bool MenuLocked;
    static bool BackLocked;

    // How many of the latest hidden taps spell the code.
    static constexpr std::size_t AdminCodeLength = 7;
    // A button's punch when it is tapped.
    static constexpr float PunchScale = -0.15f;
    static constexpr float PunchSeconds = 0.2f;

    // Scene settings. The header's buttons are taken from the header at start
    // when they are not set.
    std::vector<Engine::Ref<Engine::Button>> adminButtons;
    Engine::Ref<Engine::Button> backButton;
    Engine::Ref<Engine::Button> playButton;
    Engine::Ref<Engine::Button> progressButton;
    Engine::Ref<Engine::Button> signInButton;
    Engine::Ref<Engine::Button> settingsButton;
    Engine::Ref<Engine::Button> luckyWheelButton;
    Engine::Ref<Engine::Button> brillianceLeaderBoardButton;

    // The code the hidden taps must spell, set by the build.
    static std::string_view AdminCode();

    void OnStarted() override;

    void Back();
    void Progress();
    void ProgressPopup();
    void SettingsPopup();
    void SignInPopup();
    void LuckyWheelPopup();
    void BrillianceLeaderBoardPopup() {}
    void Play();
    void WordQuiz();
    void MiniGame();
    void PunchPlayButton();
    // One tap on a hidden button; tapped is the button's node (null: nothing selected).
    void Admin(Engine::Node* tapped);

    const std::vector<std::string>& ClickedAdminButtons() const { return clickedAdminButtons; }
    bool AdminUnlocked() const { return adminUnlocked; }

private:
    void Wire();
    void ClosePopupsAndOpen(const std::string& viewId);
    static void Punch(const Engine::Ref<Engine::Button>& button);

    std::vector<std::string> clickedAdminButtons;
    bool adminUnlocked = false;
    bool wired = false;
};

} // namespace Tamarind::UI
